// The application: one instance per user, the platform set up, the main window run until it ends.
#pragma once

#include <functional>

namespace zx {

class CMainDlg;
class InstanceClaim;

class CBtnConfigApp {
public:
    // Start-up: a running instance is brought forward and this start ends; otherwise the
    // receiver backend is chosen, the main window runs, and everything stops before return.
    int InitInstance(int& argc, char** argv);
    // Everything after the instance check, with the QApplication made: the skin's prefetch, the
    // receiver backend, the main window's run and the stop. `made` sees the window before its
    // initialisation. The window answers later starts through `claim` when given.
    static int RunMainWindow(const std::function<void(CMainDlg&)>& made = {}, InstanceClaim* claim = nullptr);
};

}  // namespace zx
