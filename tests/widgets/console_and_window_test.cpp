// The console program and the window on one simulated receiver: a window started while a console
// run holds the receiver waits for it and reads what it wrote, and the two write a change with
// the same requests. The console program runs as a user runs it; the window is the shell in this
// process, with a runtime folder of the test's own for the window's lock.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "app/window_lock.h"
#include "pc/pc_block.h"
#include "pc/pc_commands.h"
#include "platform/lock/user_lock.h"
#include "ps3/ps3_commands.h"
#include "settings_file/receiver_report.h"
#include "settings_file/settings_file.h"
#include "shell_rig.h"
#include "support/trace_lines.h"

namespace zx {
namespace {

using testing::ShellRig;
using Lines = std::vector<std::string>;

constexpr int kDpadUp = 15;
constexpr int kSelect = 7;

// What both write: two PC keys, and every PS3 setting changed.
ReceiverSettings Target() {
    ReceiverSettings settings;
    PcBlockBytes pc = DefaultPcBlock();
    pc[kDpadUp] = 0x41;
    pc[32 + kDpadUp] = kVkLControl;
    pc[kSelect] = kVkF1;
    settings.pc = pc;
    Ps3BlockBytes swapped = FactoryPs3Block;
    std::swap(swapped[7], swapped[11]);
    settings.ps3 = Ps3Values{swapped, kSensitivityHigh, FiringPeriods[0]};
    return settings;
}

struct ConsoleRig : ShellRig {
    ConsoleRig() {
        if (const char* before = std::getenv("XDG_RUNTIME_DIR")) runtimeBefore = before;
        const std::string runtime = dir.File("run");
        ::mkdir(runtime.c_str(), 0700);
        // The window's lock is looked for here, by this process and by the console program.
        ::setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
        console.setProgram(QStringLiteral(ZX_CLI_PATH));
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char* unset : {"ZEPHYRIX_SIM_CONTROL", "ZEPHYRIX_SIM_PLUGGED", "ZEPHYRIX_SIM_PAD"})
            env.remove(QString::fromLatin1(unset));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), QString::fromStdString(runtime));
        console.setProcessEnvironment(env);
    }
    ~ConsoleRig() {
        if (console.state() != QProcess::NotRunning) {
            console.kill();
            console.waitForFinished();
        }
        if (runtimeBefore) ::setenv("XDG_RUNTIME_DIR", runtimeBefore->c_str(), 1);
        else ::unsetenv("XDG_RUNTIME_DIR");
    }
    std::string Write(const std::string& name, const std::string& text) {
        const std::string path = dir.File(name);
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }
    // `zephyrix apply <file>` on the memory image `image`, tracing into `trace`; started only.
    void StartApply(const std::string& file, const std::string& image, const std::string& trace) {
        QProcessEnvironment env = console.processEnvironment();
        env.insert(QStringLiteral("ZEPHYRIX_SIM_STATE"), QString::fromStdString(image));
        env.insert(QStringLiteral("ZEPHYRIX_SIM_TRACE"), QString::fromStdString(trace));
        console.setProcessEnvironment(env);
        console.setArguments({QStringLiteral("apply"), QString::fromStdString(file)});
        console.start();
        ASSERT_TRUE(console.waitForStarted()) << console.errorString().toStdString();
    }
    bool ConsoleDone() {
        const bool ended = console.state() == QProcess::NotRunning || console.waitForFinished(60000);
        return ended && console.exitStatus() == QProcess::NormalExit;
    }
    std::string ConsoleErr() { return console.readAllStandardError().toStdString(); }
    // The console program run to its end with `args`, on the memory image `image`.
    CommandOutput RunConsole(const QStringList& args, const std::string& image) {
        QProcessEnvironment env = console.processEnvironment();
        env.insert(QStringLiteral("ZEPHYRIX_SIM_STATE"), QString::fromStdString(image));
        env.remove(QStringLiteral("ZEPHYRIX_SIM_TRACE"));
        console.setProcessEnvironment(env);
        console.setArguments(args);
        console.start();
        CommandOutput output;
        output.exitCode = -1;
        if (!console.waitForStarted() || !ConsoleDone()) return output;
        output.exitCode = console.exitCode();
        output.out = console.readAllStandardOutput().toStdString();
        output.err = ConsoleErr();
        return output;
    }

    QProcess console;
    std::optional<std::string> runtimeBefore;
};

// The console's trace is a pipe nobody reads yet: its first request waits there, and the run
// holds the receiver meanwhile, as one held up on a slow disk would.
TEST(ConsoleAndWindow, AWindowStartedDuringAConsoleRunWaitsForItAndReadsWhatItWrote) {
    ConsoleRig rig;
    const ReceiverSettings target = Target();
    const std::string file = rig.Write("settings.json", WriteSettingsFile(target));
    const std::string pipe = rig.dir.File("console-trace");
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    // The window's receiver and the console's are one: the same memory image.
    rig.StartApply(file, rig.dir.File("receiver.bin"), pipe);
    ASSERT_TRUE(QTest::qWaitFor(
        [] { return UserLock::Take(kWindowLockName, UserLock::Mode::Shared).Result() == UserLock::Outcome::Busy; },
        30000))
        << "the console run took the receiver";

    // As the program starts its window.
    WindowLock lock(kWindowLockName, std::chrono::milliseconds(10));
    ASSERT_FALSE(lock.TakeOrWait());
    rig.main->WaitForConsoleRun();
    QObject::connect(&lock, &WindowLock::taken, rig.main.get(), &MainWindow::ConsoleRunEnded);
    rig.Start();
    EXPECT_EQ(rig.main->ReceiverStatusText(), ConsoleRunWaitText);
    EXPECT_EQ(rig.main->findChild<QLabel*>(QStringLiteral("receiverStatus"))->text(), ConsoleRunWaitText);
    // Several tries at the lock later, the window has not looked for the receiver.
    ASSERT_TRUE(QTest::qWaitFor([&] { return lock.Tries() >= 5; }));
    EXPECT_EQ(rig.sim.Served().deviceSets, 0u);
    EXPECT_FALSE(rig.state.DeviceConnected);

    // The pipe is read: the run goes on and ends.
    const int reader = ::open(pipe.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
    ASSERT_GE(reader, 0);
    std::string consoleTrace;
    const auto drain = [&] {
        char buffer[4096];
        for (ssize_t n; (n = ::read(reader, buffer, sizeof buffer)) > 0;) consoleTrace.append(buffer, n);
    };
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            drain();
            return rig.console.state() == QProcess::NotRunning;
        },
        60000));
    drain();
    ::close(reader);
    ASSERT_TRUE(rig.ConsoleDone());
    EXPECT_EQ(rig.console.exitCode(), 0) << rig.ConsoleErr();
    EXPECT_NE(consoleTrace.find("SET value=03EE index=003E"), std::string::npos) << "the console wrote the PC block";

    // The window reads the receiver after the run: what the console wrote.
    ASSERT_TRUE(rig.WaitConnected(30000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !rig.PcModel().PcLabelsStale() && rig.main->PageOf<Ps3Page>().Model().Loaded(); }));
    EXPECT_TRUE(lock.Held());
    EXPECT_EQ(rig.PcModel().PcBlock(), *target.pc);
    EXPECT_EQ(rig.PcModel().PcBlockSaved(), *target.pc);
    EXPECT_EQ(rig.main->PageOf<PcPage>().LabelText(kDpadUp), "Ctrl(left) + A");
    EXPECT_EQ(rig.main->PageOf<Ps3Page>().Model().Current(), *target.ps3);
    EXPECT_FALSE(rig.main->HasUnsavedChanges());
    EXPECT_EQ(rig.main->ReceiverStatusText().left(18), QStringLiteral("Receiver connected"));
}

// The change made once by `zephyrix apply` and once by each page's SAVE, on two receivers that
// start alike: the receiver is asked the same, line for line, data included.
TEST(ConsoleAndWindow, ApplyAsksTheReceiverWhatEachPagesSaveAsks) {
    ConsoleRig rig;
    const ReceiverSettings target = Target();
    const std::string file = rig.Write("settings.json", WriteSettingsFile(target));
    const std::string consoleTrace = rig.dir.File("console-trace.txt");
    rig.StartApply(file, rig.dir.File("console.bin"), consoleTrace);
    ASSERT_TRUE(rig.ConsoleDone());
    ASSERT_EQ(rig.console.exitCode(), 0) << rig.ConsoleErr();

    rig.Start();
    ASSERT_TRUE(rig.WaitConnected());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !rig.PcModel().PcLabelsStale() && rig.main->PageOf<Ps3Page>().Model().Loaded(); }));
    // The window's connection is the console's (both run the one connect sequence).
    const std::string windowTrace = rig.dir.File("trace.txt");
    const Lines connection = testing::TraceLines(windowTrace);
    ASSERT_FALSE(connection.empty());
    rig.dialogs.nextOpen = file;
    rig.main->PageOf<PcPage>().LoadProfile();
    rig.main->PageOf<PcPage>().SaveToDevice();
    rig.main->ShowPage(MainWindow::kPs3Page);
    rig.main->PageOf<Ps3Page>().SaveToDevice();
    EXPECT_EQ(rig.boxes.Shown(), (Lines{PcSavedText, Ps3SavedText}));

    const Lines window = testing::TraceLines(windowTrace);
    EXPECT_GT(window.size(), connection.size() + 4) << "both pages wrote";
    EXPECT_EQ(window, testing::TraceLines(consoleTrace));
    EXPECT_EQ(rig.sim.Memory(), [&] {
        std::ifstream in(rig.dir.File("console.bin"), std::ios::binary);
        SimMemory held{};
        in.read(reinterpret_cast<char*>(held.data()), held.size());
        return held;
    }());
}

// What the window answers a console run's status and show with is what the console program prints
// for the same receiver, read by itself, with a line saying who answered.
TEST(ConsoleAndWindow, TheWindowAnswersStatusAndShowAsTheConsoleReadsThem) {
    ConsoleRig rig;
    const std::string image = rig.dir.File("receiver.bin");
    const CommandOutput applied = rig.RunConsole(
        {QStringLiteral("apply"), QString::fromStdString(rig.Write("settings.json", WriteSettingsFile(Target())))},
        image);
    ASSERT_EQ(applied.exitCode, 0) << applied.err;

    rig.main->SetMemoryImage(image);
    rig.Start();
    ASSERT_TRUE(rig.WaitConnected());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !rig.PcModel().PcLabelsStale() && rig.main->PageOf<Ps3Page>().Model().Loaded(); }));
    struct Case {
        QStringList args;
        WindowQuery query;
    };
    const Case cases[] = {
        {{QStringLiteral("status")}, {WindowQueryCommand::Status, false}},
        {{QStringLiteral("status"), QStringLiteral("--json")}, {WindowQueryCommand::Status, true}},
        {{QStringLiteral("show")}, {WindowQueryCommand::Show, false}},
        {{QStringLiteral("show"), QStringLiteral("--json")}, {WindowQueryCommand::Show, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.join(QLatin1Char(' ')).toStdString());
        const CommandOutput read = rig.RunConsole(c.args, image);
        ASSERT_EQ(read.exitCode, 0) << read.err;
        const CommandOutput answer = rig.main->AnswerQuery(c.query);
        EXPECT_EQ(answer.exitCode, 0);
        EXPECT_EQ(answer.out, read.out);
        EXPECT_EQ(answer.err, "zephyrix: answered by the open window\n");
    }
    EXPECT_EQ(rig.main->AnswerQuery({WindowQueryCommand::Show, true}).out, WriteSettingsFile(Target()));

    // Without a receiver, as the console program finds none.
    rig.sim.Unplug();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return rig.main->ReceiverStatusText().startsWith(QStringLiteral("No receiver connected")); }));
    const CommandOutput status = rig.main->AnswerQuery({WindowQueryCommand::Status, false});
    EXPECT_EQ(status.exitCode, 3);
    EXPECT_EQ(status.out.rfind("receiver: not connected\n", 0), 0u) << status.out;
    EXPECT_EQ(rig.main->AnswerQuery({WindowQueryCommand::Show, false}).err,
              "zephyrix: answered by the open window\nzephyrix: " + OneLine(pc::DeviceNotFoundText) + "\n");
}

}  // namespace
}  // namespace zx
