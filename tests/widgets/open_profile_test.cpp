// A .map file given to the program (as double-clicking one does): loaded by the window, or handed
// to the running instance, as Load Profile would load it.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QSignalSpy>

#include <sys/stat.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "app/config_app.h"
#include "app/single_instance.h"
#include "pc/pc_block.h"
#include "pc/profile_file.h"
#include "shell_rig.h"

namespace zx {
namespace {

using testing::ShellRig;
using Lines = std::vector<std::string>;

// Follows a profile path from the command line to the PC page. ProfileArgument picks the path out
// of the argument list, InstanceClaim::Take either becomes the instance or hands the path to the
// one already running, and the window's OpenProfile loads the file or shows a message. Each stage
// is driven on its own, so the handover test checks only the marker's signals and the window tests
// call OpenProfile directly. In the window tests DefaultPcBlock is the state before a load, after
// Undo and after a failed load. The constant here is a byte index into the block.
constexpr int kDpadUp = 15;

// The file is the bare block with no header, so its size is the block's size. The stream closes on
// return, so the bytes are written out before OpenProfile reads them.
void WriteProfile(const std::string& path, const PcBlockBytes& block) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(block.data()), static_cast<std::streamsize>(block.size()));
}

TEST(OpenProfile, TheLastArgumentThatIsNoQtOptionIsTheFileMadeAbsolute) {
    // Relative arguments are expected under the current directory, so the cases hold wherever the
    // test is started.
    const QString here = QDir::currentPath();
    const struct {
        QStringList arguments;
        QString file;
    } cases[] = {
        {{"Zephyrix_Config"}, {}},
        {{"Zephyrix_Config", "keys.map"}, here + "/keys.map"},
        {{"Zephyrix_Config", "-platform", "offscreen", "sets/KEYS.MAP"}, here + "/sets/KEYS.MAP"},
        {{"Zephyrix_Config", "all.map", "backup.JSON"}, here + "/backup.JSON"},
        {{"Zephyrix_Config", "-style=x.map"}, {}},
        {{"keys.map"}, {}},  // the program's own name is never the file
        // Whatever its name: the window says what it cannot read.
        {{"Zephyrix_Config", "/dev/zero"}, "/dev/zero"},
        {{"Zephyrix_Config", "/tmp/a.map", "notes.txt"}, here + "/notes.txt"},
        {{"Zephyrix_Config", "keys"}, here + "/keys"},
        // Qt's options and their values are not.
        {{"Zephyrix_Config", "-platform", "offscreen"}, {}},
        {{"Zephyrix_Config", "/dev/null", "-style", "fusion"}, "/dev/null"},
        {{"Zephyrix_Config", "--platform", "xcb", "-display", ":1", "-qwindowgeometry", "800x600", "a.map"},
         here + "/a.map"},
        {{"Zephyrix_Config", "-reverse", "b.map"}, here + "/b.map"},
        {{"Zephyrix_Config", "-qwindowtitle", "Keys", "-stylesheet", "look.qss"}, {}},
    };
    for (const auto& c : cases) EXPECT_EQ(ProfileArgument(c.arguments), c.file) << c.arguments.join(' ').toStdString();
}

TEST(OpenProfile, ALaterStartHandsItsFileToTheInstance) {
    // The process id keeps test runs going on at the same time from claiming each other's name.
    const QString name = QStringLiteral("Zephyrix Pro-open-test-%1").arg(QCoreApplication::applicationPid());
    InstanceClaim first = InstanceClaim::Take(name, 1000);
    ASSERT_TRUE(first.IsInstance());
    InstanceMarker marker;
    // Both spies are connected before Adopt, so they count from the first signal the marker can
    // send.
    QSignalSpy shown(&marker, &InstanceMarker::showRequested);
    QSignalSpy opened(&marker, &InstanceMarker::openRequested);
    ASSERT_TRUE(marker.Adopt(std::move(first)));

    // The space and the non-ASCII letter show that the path arrives unchanged.
    const QString file = QStringLiteral("/tmp/Zephyrix keys \u00e4.map");
    // -1 means the later start is still running, 0 that it handed over, 1 that it became the
    // instance itself. It is atomic because one thread writes it while the other polls it.
    std::atomic<int> later{-1};
    // The marker lives on this thread, so the later start runs on another one while qWaitFor keeps
    // this thread's event loop turning.
    std::thread start([&] { later = InstanceClaim::Take(name, 20000, file).IsInstance() ? 1 : 0; });
    EXPECT_TRUE(QTest::qWaitFor([&] { return later.load() != -1; }, 20000));
    // Joining is also needed before start is assigned again below: assigning to a std::thread that
    // is still joinable ends the program.
    start.join();
    EXPECT_EQ(later.load(), 0) << "the later start handed over and ends";
    EXPECT_EQ(shown.count(), 1);
    ASSERT_EQ(opened.count(), 1);
    EXPECT_EQ(opened.front().front().toString(), file);

    // A start without a file only brings the window forward.
    later = -1;
    start = std::thread([&] { later = InstanceClaim::Take(name, 20000).IsInstance() ? 1 : 0; });
    EXPECT_TRUE(QTest::qWaitFor([&] { return later.load() != -1; }, 20000));
    start.join();
    // The spies keep counting across both starts: shown goes from 1 to 2, opened stays at 1.
    EXPECT_EQ(shown.count(), 2);
    EXPECT_EQ(opened.count(), 1);
}

TEST(OpenProfile, TheWindowLoadsItAsLoadProfileWouldAndUndoTakesItBack) {
    ShellRig rig;
    rig.Start();
    ASSERT_TRUE(rig.WaitConnected());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !rig.PcModel().PcLabelsStale(); }));
    // Another page is in front first, so the PC page being visible later proves that OpenProfile
    // switched to it.
    rig.main->ShowPage(MainWindow::kPs3Page);
    PcBlockBytes file = DefaultPcBlock();
    file[kDpadUp] = 0x42;  // B
    const std::string path = rig.dir.File("keys.map");
    WriteProfile(path, file);

    rig.main->OpenProfile(QString::fromStdString(path));
    PcPage& pc = rig.main->PageOf<PcPage>();
    EXPECT_TRUE(pc.isVisible()) << "the PC page shows what was loaded";
    EXPECT_EQ(rig.PcModel().PcBlock(), file);
    EXPECT_EQ(pc.LabelText(kDpadUp), "B");
    EXPECT_EQ(rig.PcModel().PcBlockSaved(), DefaultPcBlock()) << "a file is not what the receiver holds";
    EXPECT_TRUE(rig.main->isWindowModified());
    EXPECT_TRUE(rig.boxes.Shown().empty());
    // One Undo brings back the whole block, so a load counts as a single edit.
    EXPECT_TRUE(pc.Undo());
    EXPECT_EQ(rig.PcModel().PcBlock(), DefaultPcBlock());

    // The same messages as Load Profile.
    const std::string shortFile = rig.dir.File("short.map");
    // The temporary stream is destroyed at the end of the statement, which closes the file before
    // it is opened below.
    std::ofstream(shortFile, std::ios::binary) << "too short";
    rig.main->OpenProfile(QString::fromStdString(shortFile));
    rig.main->OpenProfile(QString::fromStdString(rig.dir.File("missing.map")));
    // The boxes add up in call order: corrupt for the short file, then the open error for the one
    // that was never created.
    EXPECT_EQ(rig.boxes.Shown(), (Lines{ProfileCorruptText, ProfileOpenErrorText}));
    EXPECT_EQ(rig.PcModel().PcBlock(), DefaultPcBlock());
}

TEST(OpenProfile, EveryFileTheWindowCannotReadGetsItsMessageAndNothingHangs) {
    ShellRig rig;
    rig.Start();
    ASSERT_TRUE(rig.WaitConnected());
    const std::string folder = rig.dir.File("folder.map");
    std::filesystem::create_directory(folder);
    const std::string pipe = rig.dir.File("pipe.map");
    // Nobody writes to this pipe, so a plain blocking open for reading would wait forever.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    // F12 on the first control and a byte too many: a damaged profile, not a settings file.
    const std::string damaged = rig.dir.File("damaged.map");
    // '{' is 0x7B, the virtual-key code of F12, and also how a JSON object starts. With the 64
    // digits the file has 65 bytes.
    std::ofstream(damaged, std::ios::binary) << '{' << std::string(64, '1');
    // /dev/zero never ends and /dev/null gives no bytes at all, so neither can be judged by
    // reading to the end.
    const struct {
        std::string path;
        const char* message;
    } cases[] = {
        {"/dev/zero", ProfileOpenErrorText}, {"/dev/null", ProfileOpenErrorText}, {folder, ProfileOpenErrorText},
        {pipe, ProfileOpenErrorText},        {damaged, ProfileCorruptText},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        // Without this, the messages of earlier cases would still be in the list, which must hold
        // exactly one.
        rig.boxes.Clear();
        rig.main->OpenProfile(QString::fromStdString(c.path));
        EXPECT_EQ(rig.boxes.Shown(), Lines{c.message});
        EXPECT_EQ(rig.PcModel().PcBlock(), DefaultPcBlock());
    }
}

}  // namespace
}  // namespace zx
