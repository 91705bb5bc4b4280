// The application: one instance per user, the platform set up, the main window run until it ends.
#pragma once

namespace zx {

class CBtnConfigApp {
public:
    // Start-up: a running instance is brought forward and this start ends; otherwise the
    // receiver backend is chosen, the main window runs, and everything stops before return.
    int InitInstance(int& argc, char** argv);
};

}  // namespace zx
