// What the pages show is what the receiver gets: the user's choices made before a receiver came
// (a profile, a settings file, RESET, an icon placed) stay exactly as shown across the connection,
// and nothing loads or is pressed behind the user's back.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "pc/pc_block.h"
#include "pc/pc_layout.h"
#include "pc/profile_file.h"
#include "ps3/ps3_commands.h"
#include "settings_file/settings_file.h"
#include "shell_rig.h"

namespace zx {
namespace {

using testing::Click;
using testing::Mid;
using testing::MoveTo;
using testing::Press;
using testing::Release;
using testing::ShellRig;
using Lines = std::vector<std::string>;

constexpr int kDpadUp = 15;

// A block unlike the factory one in every slot, hidden ones included.
PcBlockBytes ReceiverPcBlock() {
    PcBlockBytes b{};
    for (std::size_t i = 0; i < b.size(); ++i) b[i] = static_cast<uint8_t>(0x41 + i % 26);
    return b;
}
const Ps3BlockBytes kReceiverPs3{7, 8, 0, 1, 2, 3, 4, 5, 6, 9, 10, 11, 12, 13};

// The receiver, unplugged, holding settings other than the factory ones.
void FillReceiver(ShellRig& rig) {
    const PcBlockBytes pc = ReceiverPcBlock();
    rig.sim.WriteMemoryDirect(mem::kPcBlock, pc.data(), pc.size());
    rig.sim.WriteMemoryDirect(mem::kPs3Block, kReceiverPs3.data(), kReceiverPs3.size());
    const uint8_t high = kSensitivityHigh, fast = FiringPeriods[8];
    rig.sim.WriteMemoryDirect(mem::kSensitivity, &high, 1);
    rig.sim.WriteMemoryDirect(mem::kFiringPeriod, &fast, 1);
}

PcBlockBytes HeldPcBlock(const ShellRig& rig) { return testing::HeldPcBlock(rig.sim); }
Ps3BlockBytes HeldPs3Block(const ShellRig& rig) { return testing::HeldPs3Block(rig.sim); }

void Write(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

std::string ProfileBytes(const PcBlockBytes& block) { return std::string(block.begin(), block.end()); }

void PlugAndWait(ShellRig& rig) {
    rig.sim.Plug();
    ASSERT_TRUE(rig.WaitConnected());
    // A hidden PC page catches up with the connection only when it is shown again.
    if (rig.main->PageOf<PcPage>().isVisible()) {
        ASSERT_TRUE(QTest::qWaitFor([&] { return !rig.PcModel().PcLabelsStale(); }));
    }
}

// A whole-block choice made before the receiver came is kept whole, however much of it equals
// the factory block, and SAVE writes exactly it.
TEST(ShownIsSaved, AWholePcBlockChosenBeforeTheReceiverCameIsKeptWhole) {
    PcBlockBytes profile = DefaultPcBlock();
    profile[kDpadUp] = 0x42;  // B; every other slot, hidden ones too, as the factory has it
    const struct {
        const char* what;
        std::function<void(ShellRig&)> choose;
        PcBlockBytes shown;
    } cases[] = {
        {"a profile",
         [&](ShellRig& rig) {
             Write(rig.dir.File("keys.map"), ProfileBytes(profile));
             rig.main->OpenProfile(QString::fromStdString(rig.dir.File("keys.map")));
         },
         profile},
        {"a settings file's PC section",
         [&](ShellRig& rig) {
             ReceiverSettings settings;
             settings.pc = profile;
             Write(rig.dir.File("all.json"), WriteSettingsFile(settings));
             rig.main->OpenProfile(QString::fromStdString(rig.dir.File("all.json")));
         },
         profile},
        {"RESET", [](ShellRig& rig) { rig.main->PageOf<PcPage>().ResetToDefaults(); }, DefaultPcBlock()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ShellRig rig(false);
        FillReceiver(rig);
        rig.Start();
        c.choose(rig);
        ASSERT_EQ(rig.PcModel().PcBlock(), c.shown);

        PlugAndWait(rig);
        EXPECT_EQ(rig.PcModel().PcBlock(), c.shown) << "every slot as the page showed it";
        EXPECT_EQ(rig.PcModel().PcBlockSaved(), ReceiverPcBlock());
        EXPECT_EQ(rig.main->PageOf<PcPage>().LabelText(kDpadUp), QString::fromStdString(rig.PcModel().LabelText(kDpadUp)));
        rig.boxes.Clear();
        rig.main->PageOf<PcPage>().SaveToDevice();
        EXPECT_EQ(rig.boxes.Shown(), Lines{PcSavedText});
        EXPECT_EQ(HeldPcBlock(rig), c.shown);
    }
}

TEST(ShownIsSaved, APs3SectionChosenBeforeTheReceiverCameIsKeptEvenWhereItIsTheFactorys) {
    ShellRig rig(false);
    FillReceiver(rig);
    rig.Start();
    ReceiverSettings settings;
    settings.ps3 = Ps3Values{FactoryPs3Block, kFactorySensitivity, kFactoryFiringPeriod};
    Write(rig.dir.File("ps3.json"), WriteSettingsFile(settings));
    rig.main->OpenProfile(QString::fromStdString(rig.dir.File("ps3.json")));

    PlugAndWait(rig);
    const Ps3Settings& model = rig.main->PageOf<Ps3Page>().Model();
    EXPECT_EQ(model.Current(), (Ps3Values{FactoryPs3Block, kFactorySensitivity, kFactoryFiringPeriod}));
    EXPECT_EQ(model.IconRects(), PlacedIcons(FactoryPs3Block));
    rig.boxes.Clear();
    rig.main->PageOf<Ps3Page>().SaveToDevice();
    EXPECT_EQ(rig.boxes.Shown(), Lines{Ps3SavedText});
    EXPECT_EQ(HeldPs3Block(rig), FactoryPs3Block);
    EXPECT_EQ(rig.sim.Memory()[mem::kSensitivity], kFactorySensitivity);
    EXPECT_EQ(rig.sim.Memory()[mem::kFiringPeriod], kFactoryFiringPeriod);
}

// Before any receiver nothing stands on a key position; one icon placed then is what the page
// keeps, and neither Save nor Export writes the twelve positions it never showed.
TEST(ShownIsSaved, AnIconPlacedBeforeTheReceiverCameIsTheWholeMapping) {
    ShellRig rig(false);
    FillReceiver(rig);
    rig.Start();
    rig.main->ShowPage(MainWindow::kPs3Page);
    Ps3Page& page = rig.main->PageOf<Ps3Page>();
    for (std::size_t p = 0; p < kPs3PositionCount; ++p) {
        const PageItem item = page.Item(page.ItemOfPosition(static_cast<int>(p)));
        EXPECT_TRUE(item.name.endsWith(QStringLiteral(": none"))) << item.name.toStdString();
    }
    EXPECT_FALSE(page.Model().Ps3HasChanges());

    const QPoint square = Mid(HomeRects[9]), to = Mid(PositionRects[3]);
    Press(&page, square.x(), square.y());
    MoveTo(&page, to.x(), to.y());
    Release(&page, to.x(), to.y());
    Ps3BlockBytes shown = EmptyPs3Block;
    shown[3] = 9;
    ASSERT_EQ(page.Model().Ps3Block(), shown);

    PlugAndWait(rig);
    EXPECT_EQ(page.Model().Ps3Block(), shown);
    EXPECT_EQ(page.Model().IconRects(), PlacedIcons(shown));
    EXPECT_EQ(page.Model().Sensitivity(), kSensitivityHigh) << "not touched: the receiver's";

    rig.boxes.Clear();
    page.SaveToDevice();
    EXPECT_EQ(rig.boxes.Shown(), Lines{Ps3IncompleteText});
    EXPECT_EQ(HeldPs3Block(rig), kReceiverPs3);
    rig.boxes.Clear();
    rig.main->ExportAllSettings();
    ASSERT_EQ(rig.boxes.Shown().size(), 1u);
    EXPECT_EQ(rig.boxes.Shown()[0].rfind("Nothing exported:\r\n", 0), 0u);

    // An untouched page takes the receiver's mapping and shows it.
    ShellRig untouched(false);
    FillReceiver(untouched);
    untouched.Start();
    PlugAndWait(untouched);
    EXPECT_EQ(untouched.main->PageOf<Ps3Page>().Model().Ps3Block(), kReceiverPs3);
    EXPECT_EQ(untouched.main->PageOf<Ps3Page>().Model().IconRects(), PlacedIcons(kReceiverPs3));
}

// Undo walks back a whole-block choice with its marks: what is undone is the receiver's again.
TEST(ShownIsSaved, UndoTakesTheMarksBackWithTheKeys) {
    ShellRig rig(false);
    FillReceiver(rig);
    rig.Start();
    PcPage& pc = rig.main->PageOf<PcPage>();
    testing::PointAt(&pc, Mid(pc::Commands[1].rect));
    Click(&pc, Mid(pc::Commands[1].rect));  // RESET, on the factory block the page starts with
    PlugAndWait(rig);
    EXPECT_EQ(rig.PcModel().PcBlock(), DefaultPcBlock()) << "RESET chose every slot";
    ASSERT_TRUE(pc.Undo());
    EXPECT_EQ(rig.PcModel().PcBlock(), ReceiverPcBlock());
    EXPECT_TRUE(rig.PcModel().Edited().none());
    EXPECT_FALSE(rig.PcModel().Changed());
    EXPECT_EQ(pc.LabelText(kDpadUp), QString::fromStdString(rig.PcModel().LabelText(kDpadUp)));
}

// A file handed over while a question stands open waits for it; an exit that ends the window
// meanwhile loads nothing, and its save writes what the user saw.
TEST(ShownIsSaved, AFileHandedOverDuringTheExitQuestionIsNotLoadedBehindIt) {
    ShellRig rig;
    rig.Start();
    ASSERT_TRUE(rig.WaitConnected());
    PcBlockBytes first = DefaultPcBlock(), second = DefaultPcBlock();
    first[kDpadUp] = 0x42;   // B
    second[kDpadUp] = 0x43;  // C
    Write(rig.dir.File("first.map"), ProfileBytes(first));
    Write(rig.dir.File("second.map"), ProfileBytes(second));
    // Something unsaved, so that the exit asks; a later start hands a file over meanwhile.
    ASSERT_TRUE(rig.PcModel().AssignSlot(7, 0x70, 0));
    const struct {
        BoxAnswer answer;
        const char* handed;
        PcBlockBytes after;
    } rounds[] = {
        {BoxAnswer::Cancel, "first.map", first},  // the question gone, the file loads
        {BoxAnswer::Yes, "second.map", first},    // the window ends: nothing loads, first is saved
    };
    for (const auto& r : rounds) {
        SCOPED_TRACE(r.handed);
        const PcBlockBytes before = rig.PcModel().PcBlock();
        rig.boxes.QueueAnswer(r.answer);
        rig.boxes.whileAsking = [&](const std::string&) {
            rig.main->OpenProfile(QString::fromStdString(rig.dir.File(r.handed)));
            EXPECT_EQ(rig.PcModel().PcBlock(), before) << "nothing loads under the question";
        };
        rig.main->RequestExit();
        rig.boxes.whileAsking = nullptr;
        EXPECT_EQ(rig.PcModel().PcBlock(), r.after);
    }
    EXPECT_TRUE(rig.main->isHidden()) << "the window ended";
    EXPECT_EQ(HeldPcBlock(rig), first) << "what the page showed when Yes was pressed";
}

TEST(ShownIsSaved, AFileHandedOverUnderAnOpenBoxLoadsWhenTheBoxCloses) {
    ShellRig rig;
    rig.Start();
    ASSERT_TRUE(rig.WaitConnected());
    PcBlockBytes fileBlock = DefaultPcBlock();
    fileBlock[kDpadUp] = 0x42;
    const std::string path = rig.dir.File("later.map");
    Write(path, ProfileBytes(fileBlock));

    bool loadedUnderTheBox = true;
    QTimer::singleShot(0, rig.main.get(), [&] {
        QWidget* box = QApplication::activeModalWidget();
        ASSERT_NE(box, nullptr);
        rig.main->OpenProfile(QString::fromStdString(path));
        loadedUnderTheBox = rig.PcModel().PcBlock() == fileBlock;
        static_cast<QMessageBox*>(box)->accept();
    });
    rig.main->ShowKeyboardHelp();
    EXPECT_FALSE(loadedUnderTheBox);
    EXPECT_TRUE(QTest::qWaitFor([&] { return rig.PcModel().PcBlock() == fileBlock; }));
    EXPECT_EQ(rig.main->PageOf<PcPage>().LabelText(kDpadUp), "B");
}

// A connection whose PS3 load fails still shows the PC block it read.
TEST(ShownIsSaved, PcLabelsFollowAConnectionWhosePs3LoadFails) {
    ShellRig rig(false);
    FillReceiver(rig);
    rig.Start();
    rig.sim.FailRequest(0x03EE, mem::kSensitivity, 1000, err::kGenFailure);
    rig.sim.Plug();
    ASSERT_TRUE(QTest::qWaitFor([&] {
        const Lines shown = rig.boxes.Shown();
        return std::find(shown.begin(), shown.end(), Ps3FailureText) != shown.end();
    }));
    PcPage& pc = rig.main->PageOf<PcPage>();
    EXPECT_EQ(rig.PcModel().PcBlock(), ReceiverPcBlock());
    for (int slot = 0; slot < kPcSlotCount; ++slot) {
        if (PcSlotHasLabel(slot)) {
            EXPECT_EQ(pc.LabelText(slot), QString::fromStdString(rig.PcModel().LabelText(slot))) << slot;
        }
    }
}

// Without a receiver the gauge shows no value, as at a start without one.
TEST(ShownIsSaved, TheGaugeLetsGoOfItsValueWhenTheReceiverGoes) {
    ShellRig rig;
    rig.Start();
    ASSERT_TRUE(rig.WaitConnected());
    PcPage& pc = rig.main->PageOf<PcPage>();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !pc.Meter().MeterText.empty(); }));
    rig.sim.Unplug();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !rig.state.DeviceConnected.load(); }));
    EXPECT_TRUE(QTest::qWaitFor([&] { return pc.Meter().MeterText.empty(); }));
    EXPECT_EQ(pc.Meter().MeterValue, 0);
    EXPECT_EQ(rig.main->PageOf<Ps3Page>().Meter().MeterValue, 0);
    EXPECT_EQ(rig.main->ReceiverStatusText().left(21), QStringLiteral("No receiver connected"));
}

}  // namespace
}  // namespace zx
