// Measures the processor time of the window following the game while nothing happens: the X11
// source on a private Xvfb (started here; the fake source where Xvfb is missing), a rule, another
// program's window active, no receiver. Runs the given seconds (10 by default); the goal is at
// most 0.2% of one core.
//   zx_following_idle_cpu [seconds]
#include <sys/resource.h>

#include <xcb/xcb.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "platform/ui/qt/x11_front_window.h"
#include "profiles/page/profile_following.h"
#include "support/fake_front_window.h"
#include "support/quiet_shell.h"

namespace {

// Sums user and system time over all threads of this process. Xvfb is a separate process, so its
// own work is not counted.
double ProcessCpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// Ends the server with the measure.
struct Server : QProcess {
    // Asks the server to end and waits for it, so that QProcess is not destroyed with its program
    // still running.
    ~Server() override {
        if (state() == QProcess::NotRunning) return;
        terminate();
        waitForFinished();
    }
};

// Xvfb on a display it picks itself; empty where it cannot run.
QString StartXvfb(QProcess& server) {
    const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    if (xvfb.isEmpty()) return {};
    // With -displayfd 1 the server writes the display number it chose to its standard output, and
    // -noreset keeps it from resetting when its last client leaves.
    server.start(xvfb, {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-noreset"),
                        QStringLiteral("-nolisten"), QStringLiteral("tcp"), QStringLiteral("-screen"),
                        QStringLiteral("0"), QStringLiteral("320x240x24")});
    if (!server.waitForStarted()) return {};
    // The number may arrive in pieces, so only the newline ends the reading: "7" and a newline
    // become ":7". A server that ends or stays silent for 30 s gives an empty name.
    QByteArray named;
    while (!named.contains('\n') && server.waitForReadyRead(30000)) named += server.readAllStandardOutput();
    return named.contains('\n') ? QLatin1Char(':') + QString::fromLatin1(named.trimmed()) : QString();
}

// The window manager's part: it keeps the active window, and one of `instance` is active.
bool ActivateWindowOf(xcb_connection_t* c, const std::string& instance) {
    if (xcb_connection_has_error(c)) return false;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    const auto atom = [c](const char* name) {
        // The 0 has the server create an atom that does not exist yet, needed on a fresh display
        // where no window manager has made these names. A failed request gives XCB_ATOM_NONE.
        xcb_intern_atom_reply_t* reply =
            xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr);
        const xcb_atom_t found = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
        std::free(reply);
        return found;
    };
    const xcb_atom_t active = atom("_NET_ACTIVE_WINDOW");
    // Lists _NET_ACTIVE_WINDOW as supported on the root window, which is how a window manager
    // announces that it keeps that property.
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, root, atom("_NET_SUPPORTED"), XCB_ATOM_ATOM, 32, 1, &active);
    const xcb_window_t window = xcb_generate_id(c);
    xcb_create_window(c, XCB_COPY_FROM_PARENT, window, root, 0, 0, 10, 10, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                      XCB_COPY_FROM_PARENT, 0, nullptr);
    // WM_CLASS holds two strings, instance and class, each ended by a zero byte: "editor" makes 14
    // bytes.
    const std::string wmClass = instance + '\0' + instance + '\0';
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, 8,
                        static_cast<uint32_t>(wmClass.size()), wmClass.data());
    xcb_map_window(c, window);
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, root, active, XCB_ATOM_WINDOW, 32, 1, &window);
    // xcb queues requests. Waiting for any reply sends them and returns once the server has
    // handled those before it, so the active window is set before the source connects. The reply
    // itself is not used.
    std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
    return !xcb_connection_has_error(c);
}

}  // namespace

int main(int argc, char** argv) {
    // Must be set before QApplication is made, which picks its platform then. A value given from
    // outside is kept.
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    const int seconds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10;

    Server server;
    const QString display = StartXvfb(server);
    // This connection stays open for the whole run, because the server destroys a client's windows
    // when it disconnects. Being declared after the server, it is closed before the server is
    // stopped.
    std::unique_ptr<xcb_connection_t, void (*)(xcb_connection_t*)> wm(
        display.isEmpty() ? nullptr : xcb_connect(display.toLocal8Bit().constData(), nullptr),
        [](xcb_connection_t* c) { xcb_disconnect(c); });
    std::unique_ptr<zx::FrontWindowSource> source;
    const char* kind = "the X11 source on a private Xvfb";
    if (wm && ActivateWindowOf(wm.get(), "editor")) {
        source = zx::MakeX11FrontWindowSource(display.toStdString());
    } else {
        kind = "the fake source (Xvfb cannot run here)";
        auto fake = std::make_unique<zx::testing::FakeFrontWindowSource>();
        // The same program name as on Xvfb, so the wait below serves both sources.
        fake->Bring({"/usr/bin/editor", "editor", "editor", false});
        source = std::move(fake);
    }
    std::string why;
    if (!source->Available(&why)) {
        std::fprintf(stderr, "following idle: the source is not available: %s\n", why.c_str());
        return 1;
    }

    zx::bench::QuietShell shell;
    zx::ProfileFollowing following(source.get(), shell.profiles.filePath(QStringLiteral("following")).toStdString());
    zx::RuleSet rules;
    // The rule names a program other than the active one, so it does not match during the measure.
    rules.rules.push_back({zx::ProgramRule::Kind::Program, "game", {}, "Desk"});
    if (!following.SetRules(rules, &why)) {
        std::fprintf(stderr, "following idle: %s\n", why.c_str());
        return 1;
    }
    following.Attach(*shell.main);
    // Following has heard of the window in front before the measure starts.
    QElapsedTimer waited;
    waited.start();
    // The source's news needs the event loop, so events are handled in short turns until the
    // editor is reported. If following stops, or 30 s pass, the run fails instead of measuring the
    // wrong state.
    while (!(following.FrontNow() && following.FrontNow()->executableName == "editor")) {
        if (waited.elapsed() > 30000 || !following.Following()) {
            std::fputs("following idle: following never heard which window is active\n", stderr);
            return 1;
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }

    // Lets work still pending from the start finish before the first reading, so that it is not
    // counted as idle cost.
    QEventLoop settle;
    QTimer::singleShot(200, &settle, &QEventLoop::quit);
    settle.exec();
    const double before = ProcessCpuSeconds();
    const auto start = std::chrono::steady_clock::now();
    // A real event loop sleeps between events. Turning processEvents in a loop, as the wait above
    // does, would add its own processor time to the figure.
    QEventLoop idle;
    QTimer::singleShot(seconds * 1000, &idle, &QEventLoop::quit);
    idle.exec();
    const double cpu = ProcessCpuSeconds() - before;
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // Divided by the time measured, not the time asked for, since the timer may fire late. Over 10
    // s the goal leaves 20 ms of processor time.
    const double percent = 100.0 * cpu / wall;
    std::printf("following idle CPU, %s: %.3f%% of one core over %d s\n", kind, percent, seconds);
    const bool ok = percent <= 0.2;
    std::printf("%s (goal: at most 0.2%%)\n", ok ? "within goal" : "OVER GOAL");
    // A missed goal ends with 1, as a failed setup does; the printed text tells them apart.
    return ok ? 0 : 1;
}
