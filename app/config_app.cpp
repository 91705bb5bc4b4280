#include "app/config_app.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QStandardPaths>
#include <QTimer>

#include <cstdio>
#include <functional>
#include <future>
#include <memory>
#include <thread>


#include "device/report_transport.h"
#include "platform/fs/std_file_system.h"
#include "platform/receiver/make_receiver.h"
#include "platform/receiver/sim/sim_control.h"
#include "platform/receiver/sim/sim_receiver.h"
#include "platform/ui/front_window.h"
#include "platform/ui/qt/qt_device_watch.h"
#include "platform/ui/qt/qt_file_dialogs.h"
#include "platform/ui/qt/qt_message_boxes.h"
#include "platform/ui/qt/qt_ui_dispatcher.h"
#include "app/languages.h"
#include "app/main_window.h"
#include "app/single_instance.h"
#include "app/page_table.h"
#include "app/startup_warmup.h"
#include "app/window_lock.h"
#include "ui/skin/page_accessible.h"

// Last: its macros would rename names in the headers above.
#if defined(Q_OS_WIN)
#include <windows.h>
#include <shellapi.h>
#endif


namespace zx {

namespace {

// The simulated receiver stands in for the dongle here; its memory image keeps the settings
// between runs as the receiver's own memory would.
std::unique_ptr<SimReceiver> MakeSimulatedReceiver(SimEnvironment& env) {
    const QString dataDir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir().mkpath(dataDir);
    env = ReadSimEnvironment((dataDir + QStringLiteral("/receiver.bin")).toStdString());
    if (!env.problems.empty()) std::fputs(env.problems.c_str(), stderr);
    std::fprintf(stderr, "Zephyrix_Config: using the simulated receiver; memory image %s\n",
                 env.options.statePath.c_str());
    auto sim = std::make_unique<SimReceiver>(env.options);
    if (env.pad) sim->SetPadQuality(env.pad);
    return sim;
}

// The program's arguments as the system has them, before any application object exists: on
// Windows in UTF-16 from the command line, elsewhere in the locale's encoding.
QStringList ProgramArguments(int argc, char** argv) {
    QStringList arguments;
#if defined(Q_OS_WIN)
    (void)argc;
    (void)argv;
    int count = 0;
    if (LPWSTR* wide = ::CommandLineToArgvW(::GetCommandLineW(), &count)) {
        for (int i = 0; i < count; ++i) arguments << QString::fromWCharArray(wide[i]);
        ::LocalFree(wide);
    }
#else
    for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
#endif
    return arguments;
}

// A thread that is waited for when it goes out of scope.
class JoinedThread {
public:
    explicit JoinedThread(std::function<void()> work) : thread_(std::move(work)) {}
    ~JoinedThread() { thread_.join(); }
    JoinedThread(const JoinedThread&) = delete;
    JoinedThread& operator=(const JoinedThread&) = delete;

private:
    std::thread thread_;
};

}  // namespace

QString ProfileArgument(const QStringList& arguments) {
    // Qt's own options that take the next argument as their value (QGuiApplication's, the X11
    // platform's, QApplication's); Qt reads each with one dash or two.
    static const QStringList kQtOptionsWithValue = {
        QStringLiteral("platform"),  QStringLiteral("platformpluginpath"), QStringLiteral("platformtheme"),
        QStringLiteral("plugin"),    QStringLiteral("qwindowgeometry"),    QStringLiteral("geometry"),
        QStringLiteral("qwindowtitle"), QStringLiteral("title"),           QStringLiteral("qwindowicon"),
        QStringLiteral("icon"),      QStringLiteral("session"),            QStringLiteral("display"),
        QStringLiteral("name"),      QStringLiteral("visual"),             QStringLiteral("style"),
        QStringLiteral("stylesheet")};
    // Whatever is no option is the file, the last one if there are several, whatever its name:
    // the window says so when it is none it can read.
    QString file;
    for (int i = 1; i < arguments.size(); ++i) {
        const QString& a = arguments[i];
        if (!a.startsWith(QLatin1Char('-'))) {
            file = a;
            continue;
        }
        const QString option = a.mid(a.startsWith(QLatin1String("--")) ? 2 : 1);
        if (kQtOptionsWithValue.contains(option)) ++i;
    }
    if (file.isEmpty()) return {};
    return QFileInfo(file).absoluteFilePath();
}

int ConfigApp::InitInstance(int& argc, char** argv) {
    const QStringList arguments = ProgramArguments(argc, argv);
    const QString openPath = ProfileArgument(arguments);
    // Started at sign-in: into the tray where following keeps the program there.
    const bool intoTray = arguments.contains(QStringLiteral("--tray"));
    // The first start to claim the name is the instance; any other asks it to come forward (and
    // open the file) and ends with nothing of its own made.
    InstanceClaim claim = InstanceClaim::Take(InstanceServerName(), 30000, openPath);
    if (!claim.IsInstance()) return 0;
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zephyrix_Config"));
    // Console runs refuse while a window holds this; one already talking to the receiver is
    // waited for, however long it takes, with the window up and the worker not yet started.
    WindowLock windowLock;
    const bool receiverFree = windowLock.TakeOrWait();
    return RunMainWindow(
        [&windowLock, receiverFree, intoTray](MainWindow& main) {
            // Closed once shown: a page that keeps the program running keeps it in the tray.
            if (intoTray) QTimer::singleShot(0, &main, [&main] { (void)main.HideWhereKeptRunning(); });
            if (receiverFree) return;
            std::fputs("Zephyrix_Config: a zephyrix command is using the receiver; waiting for it to finish\n", stderr);
            main.WaitForConsoleRun();
            QObject::connect(&windowLock, &WindowLock::taken, &main, &MainWindow::ConsoleRunEnded);
        },
        &claim, openPath);
}

int ConfigApp::RunMainWindow(const std::function<void(MainWindow&)>& made, InstanceClaim* claim,
                                 const QString& openPath) {
    InstallPageAccessibility();
    // The pictures are decoded beside the rest of start-up, the first page's first; the main
    // window resumes the decoding after its first paint.
    SkinSource skin;
    const std::vector<PageKind> pages = ProgramPages();
    skin.Prefetch(PicturesFrom(pages, true), PicturesFrom(pages, false));
    // The user's own settings: the language chosen, the folder the file dialogs last used.
    QSettings userSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Zephyrix"),
                           QStringLiteral("Zephyrix Config"));
    // Before any text is looked up.
    (void)UseLanguage(ChosenLanguage(userSettings));
    // Qt reads the system's fonts into its font database (most of what text costs start-up) on a
    // thread of its own while this one builds the window, and draws the first page's words there
    // at the screen's ratio; the page font comes from it before the window shows.
    std::promise<WordImages> firstWords;
    std::future<WordImages> firstWordsDrawn = firstWords.get_future();
    const qreal ratio = QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->devicePixelRatio() : 1;
    const JoinedThread fonts([&firstWords, words = pages.front().words(), ratio] {
        (void)QFontDatabase::families();
        firstWords.set_value(WordImages(words, ratio));
    });

    DeviceState state;
    QtUiDispatcher ui;
    QtMessageBoxes boxes(ui);
    QtFileDialogs dialogs(userSettings);
    StdFileSystem files;
    SimEnvironment env;
    // The receiver's own driver where this build has one, unless the simulator is asked for.
    std::unique_ptr<ReceiverPort> driver;
    if (ChooseReceiverBackend() == ReceiverBackend::Driver) driver = MakeDriverReceiver();
    std::unique_ptr<SimReceiver> sim = driver ? nullptr : MakeSimulatedReceiver(env);
    // Save As Profile and Export never write over the memory the simulated receiver runs on.
    if (sim) files.Reserve(env.options.statePath, "Is the memory image the simulated receiver runs on");
    ReceiverPort& port = driver ? *driver : *sim;
    ReportTransport transport(port, state);
    // Which program is in front, for following the game (none where the desktop does not say).
    const std::unique_ptr<FrontWindowSource> front = MakeFrontWindowSource();
    PageContext context{state, port, transport, boxes, dialogs, files, ui, skin, front.get(), {}, &userSettings};

    SimControlPipe control;
    if (!env.controlPath.empty()) {
        std::string error;
        const bool opened = control.Open(
            env.controlPath,
            [&ui, &sim](const std::string& line) {
                // Commands act on the interface thread, where the window hears plug and unplug.
                ui.Post([&sim, line] {
                    std::string why;
                    if (!ApplySimCommand(*sim, line, why)) std::fprintf(stderr, "Zephyrix_Config: %s\n", why.c_str());
                });
            },
            error);
        if (!opened) std::fprintf(stderr, "Zephyrix_Config: control pipe not available: %s\n", error.c_str());
    }

    {
        MainWindow main(context);
        // The driver's arrivals and removals come to the main window as the system's own messages.
        std::unique_ptr<QtDeviceWatch> deviceWatch;
        if (driver) {
            deviceWatch = WatchDeviceInterfaces(main, boxes, [&main](DeviceChange change, const std::string& name) {
                main.OnDeviceChange(change, name);
            });
        }
        // The dialog's result is not used: the program ends the same whichever way it ended.
        QObject::connect(&main, &MainWindow::ended, qApp, [] { QApplication::quit(); });
        if (sim) main.SetMemoryImage(env.options.statePath);
        if (made) made(main);
        main.SetUp();
        main.TakeFirstPageWords(firstWordsDrawn.get());
        LoadPageFont();
        main.show();
        main.raise();
        main.activateWindow();
        if (claim) main.AnswerLaterStarts(std::move(*claim));
        // Once the window has shown itself, as a later start's file would be.
        if (!openPath.isEmpty()) QTimer::singleShot(0, &main, [&main, openPath] { main.OpenProfile(openPath); });
        QApplication::exec();
        control.Close();
    }
    return 0;
}

}  // namespace zx
