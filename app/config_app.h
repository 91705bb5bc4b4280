// The application: one instance per user, the platform set up, the main window run until it ends.
#pragma once

#include <functional>

namespace zx {

class CMainDlg;
class InstanceClaim;
class StartupWarmup;

class CBtnConfigApp {
public:
    // Start-up: a running instance is brought forward and this start ends; otherwise the
    // receiver backend is chosen, the main window runs, and everything stops before return.
    int InitInstance(int& argc, char** argv);
    // Everything after the instance check, with the QApplication made: the receiver backend,
    // the main window's run and the stop. `started` sees the window once it is shown; a warm-up
    // begun before the QApplication is used when given, else one starts here. The window
    // answers later starts through `claim` when given.
    static int RunMainWindow(const std::function<void(CMainDlg&)>& started = {},
                             StartupWarmup* warmup = nullptr, InstanceClaim* claim = nullptr);
};

}  // namespace zx
