/*
 * Hands the command line to the application and returns its result.
 */
#include "app/config_app.h"

int main(int argc, char** argv) {
    zx::ConfigApp app;
    return app.InitInstance(argc, argv);
}
