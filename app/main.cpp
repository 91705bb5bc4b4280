#include "app/config_app.h"

int main(int argc, char** argv) {
    zx::CBtnConfigApp app;
    return app.InitInstance(argc, argv);
}
