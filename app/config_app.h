// The application: one instance per user, the platform set up, the main window run until it ends.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace zx {

class MainWindow;
class InstanceClaim;

class ConfigApp {
public:
    // Start-up: a running instance is brought forward and this start ends; otherwise the
    // receiver backend is chosen, the main window runs, and everything stops before return.
    int InitInstance(int& argc, char** argv);
    // Everything after the instance check, with the QApplication made: the skin's prefetch, the
    // receiver backend, the main window's run and the stop. `made` sees the window before its
    // initialisation. The window answers later starts through `claim` when given.
    // `openPath`: a profile to load once the window is up.
    static int RunMainWindow(const std::function<void(MainWindow&)>& made = {}, InstanceClaim* claim = nullptr,
                             const QString& openPath = {});
};

// The file a start was given to open (a .map profile, as double-clicking one passes it, a
// settings file, or anything else named that the window then reports as unreadable): the last
// argument that is neither one of Qt's options nor an option's value, made absolute, so that an
// instance in another folder finds it; empty for none. `arguments` are the program's, its own
// name first.
QString ProfileArgument(const QStringList& arguments);

}  // namespace zx
