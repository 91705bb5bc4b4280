// A receiver that goes away and comes back while the user is working: what the pages keep, and
// what reaches the receiver afterwards.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "pc/pc_block.h"
#include "ui/skin/page_geometry.h"
#include "shell_rig.h"

namespace zx {
namespace {

using testing::MoveTo;
using testing::Click;
using testing::PointAt;
using testing::Mid;
using testing::Press;
using testing::Release;
using testing::ShellRig;
using Lines = std::vector<std::string>;

constexpr int kDpadUp = 15;
constexpr QPoint kDpadUpPoint{69, 146};
constexpr QPoint kPcSave{551, 561};




// Unplugs the receiver, waits until the program has seen it go, plugs it in again and waits for
// the new connection's loads.
void Replug(ShellRig& rig) {
    rig.sim.Unplug();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !rig.state.DeviceConnected.load(); }));
    rig.sim.Plug();
    ASSERT_TRUE(rig.WaitConnected());
    // A hidden PC page catches up with the connection only when it is shown again.
    if (rig.main->PageOf<PcPage>().isVisible()) {
        ASSERT_TRUE(QTest::qWaitFor([&] { return !rig.PcModel().PcLabelsStale(); }));
    }
}

Ps3BlockBytes DeviceBlock(const ShellRig& rig) { return testing::HeldPs3Block(rig.sim); }

bool IsPermutation(const Ps3BlockBytes& block) {
    Ps3BlockBytes sorted = block;
    std::sort(sorted.begin(), sorted.end());
    return sorted == FactoryPs3Block;
}

TEST(Replug, ADragAcrossAReplugNeverSavesARepeatedOrMissingCode) {
    ShellRig rig;
    rig.Start();
    ASSERT_TRUE(rig.WaitConnected());
    rig.main->ShowPage(MainWindow::kPs3Page);
    Ps3Page& page = rig.main->PageOf<Ps3Page>();

    // R3 carried off its position; the receiver comes and goes before the release.
    const QPoint r3 = Mid(PositionRects[13]);
    Press(&page, r3.x(), r3.y());
    ASSERT_EQ(page.Drag().DragIcon, 13);
    MoveTo(&page, 150, 200);
    Replug(rig);
    const QPoint to = Mid(PositionRects[8]);
    MoveTo(&page, to.x(), to.y());
    Release(&page, to.x(), to.y());
    rig.boxes.Clear();
    page.SaveToDevice();

    // The load put R3 back as Esc would, so the release drops nothing: the screen and the block
    // agree, and the receiver keeps a full mapping.
    const Ps3Settings& model = page.Model();
    for (std::size_t p = 0; p < kPs3PositionCount; ++p) {
        const uint8_t code = model.Ps3Block()[p];
        if (IsPs3ButtonCode(code)) {
            EXPECT_EQ(model.IconRects()[code], PositionRects[p]) << "position " << p;
        }
    }
    EXPECT_EQ(model.Ps3Block(), FactoryPs3Block);
    EXPECT_EQ(rig.boxes.Shown(), Lines{Ps3SavedText});
    EXPECT_EQ(DeviceBlock(rig), FactoryPs3Block);
    EXPECT_TRUE(IsPermutation(DeviceBlock(rig)));
}

TEST(Replug, AConnectionThatPlacesTheCarriedIconEndsTheCarry) {
    ShellRig rig(false);
    rig.Start();
    rig.main->ShowPage(MainWindow::kPs3Page);
    Ps3Page& page = rig.main->PageOf<Ps3Page>();
    // Never loaded: every icon in the palette. Cross is picked up there.
    const QPoint cross = Mid(HomeRects[10]);
    Press(&page, cross.x(), cross.y());
    ASSERT_EQ(page.Drag().DragIcon, 10);
    MoveTo(&page, 150, 200);

    rig.sim.Plug();
    ASSERT_TRUE(rig.WaitConnected());
    EXPECT_EQ(page.Drag().DragIcon, -1);
    EXPECT_EQ(page.Drag().HoverOverlay, -1);
    EXPECT_EQ(page.Model().IconRects()[10], PositionRects[10]) << "the icon goes to its loaded place";

    const QPoint to = Mid(PositionRects[3]);
    MoveTo(&page, to.x(), to.y());
    Release(&page, to.x(), to.y());
    EXPECT_EQ(page.Model().Ps3Block(), FactoryPs3Block) << "the ended carry drops nothing";
    EXPECT_FALSE(page.Model().Ps3HasChanges());
}

TEST(Replug, UnsavedPs3EditsSurviveAReplugAndTheNextSaveWritesThem) {
    ShellRig rig;
    rig.Start();
    ASSERT_TRUE(rig.WaitConnected());
    rig.main->ShowPage(MainWindow::kPs3Page);
    Ps3Page& page = rig.main->PageOf<Ps3Page>();

    // R1 onto Square's position, Square home; sensitivity High.
    const QPoint from = Mid(PositionRects[7]), to = Mid(PositionRects[9]);
    Press(&page, from.x(), from.y());
    MoveTo(&page, to.x(), to.y());
    Release(&page, to.x(), to.y());
    const QPoint square = Mid(HomeRects[9]);
    Press(&page, square.x(), square.y());
    MoveTo(&page, from.x(), from.y());
    Release(&page, from.x(), from.y());
    Click(&page, Mid(ps3::SensitivityRects[2]));
    const Ps3BlockBytes edited = page.Model().Ps3Block();
    ASSERT_NE(edited, FactoryPs3Block);
    ASSERT_EQ(page.Model().Sensitivity(), kSensitivityHigh);

    Replug(rig);
    EXPECT_EQ(page.Model().Ps3Block(), edited);
    EXPECT_EQ(page.Model().IconRects()[7], PositionRects[9]);
    EXPECT_EQ(page.Model().Sensitivity(), kSensitivityHigh);
    EXPECT_EQ(page.Model().FiringPeriod(), page.Model().FiringPeriodSaved()) << "an unedited setting is the device's";
    EXPECT_TRUE(page.Model().Ps3HasChanges());

    rig.boxes.Clear();
    page.SaveToDevice();
    EXPECT_EQ(rig.boxes.Shown(), Lines{Ps3SavedText});
    EXPECT_EQ(DeviceBlock(rig), edited);
    EXPECT_EQ(rig.sim.Memory()[mem::kSensitivity], kSensitivityHigh);
}

TEST(Replug, UnsavedPcEditsSurviveAReplugAndTheNextSaveWritesThem) {
    ShellRig rig;
    rig.Start();
    ASSERT_TRUE(rig.WaitConnected());
    PcPage& pc = rig.main->PageOf<PcPage>();
    QWindow* window = rig.main->windowHandle();
    ASSERT_NE(window, nullptr);

    PointAt(&pc, kDpadUpPoint);
    Click(&pc, kDpadUpPoint);
    ASSERT_TRUE(pc.CaptureActive());
    QTest::keyClick(window, Qt::Key_F5);
    Click(&pc, kDpadUpPoint);
    ASSERT_EQ(rig.PcModel().PcBlock()[kDpadUp], 0x74);

    Replug(rig);
    EXPECT_EQ(rig.PcModel().PcBlock()[kDpadUp], 0x74);
    EXPECT_EQ(pc.LabelText(kDpadUp), "F5");
    EXPECT_EQ(rig.PcModel().PcBlockSaved(), DefaultPcBlock()) << "the saved copy is what the receiver holds";
    EXPECT_TRUE(rig.PcModel().Changed());

    rig.boxes.Clear();
    PointAt(&pc, kPcSave);
    Click(&pc, kPcSave);
    EXPECT_EQ(rig.boxes.Shown(), Lines{PcSavedText});
    EXPECT_EQ(rig.sim.Memory()[mem::kPcBlock + kDpadUp], 0x74);
}

TEST(Replug, WithoutEditsAReplugShowsWhatTheReceiverHolds) {
    ShellRig rig;
    rig.Start();
    ASSERT_TRUE(rig.WaitConnected());
    rig.sim.Unplug();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !rig.state.DeviceConnected.load(); }));
    // Changed elsewhere while it was away.
    const uint8_t f6 = 0x75;
    rig.sim.WriteMemoryDirect(mem::kPcBlock + kDpadUp, &f6, 1);
    const Ps3BlockBytes other{0x07, 0x08, 0x00, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x09, 0x0A, 0x0B, 0x0C, 0x0D};
    rig.sim.WriteMemoryDirect(mem::kPs3Block, other.data(), other.size());
    rig.sim.Plug();
    ASSERT_TRUE(rig.WaitConnected());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !rig.PcModel().PcLabelsStale(); }));

    EXPECT_EQ(rig.PcModel().PcBlock()[kDpadUp], f6);
    EXPECT_EQ(rig.main->PageOf<PcPage>().LabelText(kDpadUp), "F6");
    EXPECT_FALSE(rig.PcModel().Changed());
    EXPECT_EQ(rig.main->PageOf<Ps3Page>().Model().Ps3Block(), other);
    EXPECT_FALSE(rig.main->PageOf<Ps3Page>().Model().Ps3HasChanges());
}

}  // namespace
}  // namespace zx
