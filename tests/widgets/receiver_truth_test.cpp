// The window never says "no change" while the receiver holds something else, and no edit is lost
// to a load: what the receiver is known to hold moves only with a load or a verified save.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QDialog>
#include <QSignalSpy>
#include <QWindow>

#include <algorithm>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "pc/pc_block.h"
#include "pc/pc_commands.h"
#include "pc/profile_file.h"
#include "shell_rig.h"

namespace zx {
namespace {

using testing::Click;
using testing::Mid;
using testing::MoveTo;
using testing::PointAt;
using testing::Press;
using testing::Release;
using testing::ShellRig;
using Lines = std::vector<std::string>;

// Slots of the PC block: the same index picks the label in PcSlots and the key byte in the
// receiver's memory.
constexpr int kDpadDown = 0;
constexpr int kDpadRight = 14;
constexpr int kDpadUp = 15;
// On the PS3 page kR1 and kR3 serve both as icon codes and as the positions those icons have in
// the factory layout.
constexpr int kR1 = 7;
constexpr int kR3 = 13;
constexpr int kR2Position = 8;

// Works the pages by pointer and key events and reads the outcome from the simulated receiver's
// memory, so that a save counts only if the bytes arrived. A failed ASSERT inside a helper leaves
// that helper alone; the test goes on after it.
struct TruthRig : ShellRig {
    explicit TruthRig(bool plugged = true) : ShellRig(plugged) {}
    void Open() {
        Start();
        // Connected is not yet loaded: an edit made while the labels are still stale would meet
        // the incoming load, which is a case with a test of its own.
        if (sim.IsPlugged()) {
            ASSERT_TRUE(WaitConnected());
            ASSERT_TRUE(QTest::qWaitFor([&] { return !PcModel().PcLabelsStale(); }));
        }
        window = main->windowHandle();
        ASSERT_NE(window, nullptr);
        // Drops whatever was recorded during the start, so that tests can compare Shown() with a
        // complete list.
        boxes.Clear();
    }
    PcPage& Pc() { return main->PageOf<PcPage>(); }
    Ps3Page& Ps3() { return main->PageOf<Ps3Page>(); }

    void PcCommand(int index) {
        const QPoint at = Mid(pc::Commands[index].rect);
        PointAt(&Pc(), at);
        Click(&Pc(), at);
    }
    // A capture on the label by the pointer: the chord is left Ctrl held with `key`, or `key` alone.
    void Capture(int slot, Qt::Key key, bool ctrl) {
        const QPoint label = Mid(PcSlots[slot].labelRect);
        PointAt(&Pc(), label);
        Click(&Pc(), label);
        // The first click starts the capture and the second one, after the keys, ends it. The
        // assertions on both sides catch a click that missed the label.
        ASSERT_TRUE(Pc().CaptureActive());
        if (ctrl) QTest::keyPress(window, Qt::Key_Control);
        QTest::keyPress(window, key, ctrl ? Qt::ControlModifier : Qt::NoModifier);
        QTest::keyRelease(window, key, ctrl ? Qt::ControlModifier : Qt::NoModifier);
        if (ctrl) QTest::keyRelease(window, Qt::Key_Control);
        Click(&Pc(), label);
        ASSERT_FALSE(Pc().CaptureActive());
    }
    void Undo() { QTest::keyClick(window, Qt::Key_Z, Qt::ControlModifier); }
    // A drag with the pointer on the PS3 page.
    void Drag(const QPoint& from, const QPoint& to) {
        Press(&Ps3(), from.x(), from.y());
        MoveTo(&Ps3(), to.x(), to.y());
        Release(&Ps3(), to.x(), to.y());
    }

    // A byte of the PC block as the receiver has it. The key of a slot is at the slot's index and
    // its modifier 32 bytes on: Ctrl+A on slot 15 is 0x41 at 15 and 0xA2 at 47.
    uint8_t Held(int offset) const { return sim.Memory()[mem::kPcBlock + offset]; }
    Ps3BlockBytes DevicePs3Block() const {
        // One local copy, so that the whole block comes from a single snapshot of the memory.
        const SimMemory m = sim.Memory();
        Ps3BlockBytes b{};
        std::copy_n(m.begin() + mem::kPs3Block, b.size(), b.begin());
        return b;
    }
    // `whileAway` runs while the receiver is unplugged (another receiver, or this one changed).
    void Replug(const std::function<void()>& whileAway = {}) {
        sim.Unplug();
        // The unplugging has to be noticed before the plug returns; otherwise WaitConnected could
        // be satisfied by the old connection.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !state.DeviceConnected.load(); }));
        if (whileAway) whileAway();
        sim.Plug();
        ASSERT_TRUE(WaitConnected());
        // With the PS3 page in front, only the connection is waited for, not the PC labels.
        if (Pc().isVisible()) {
            ASSERT_TRUE(QTest::qWaitFor([&] { return !PcModel().PcLabelsStale(); }));
        }
    }

    // Takes the key events, which Qt then passes to the focused widget. Null until Open has run.
    QWindow* window = nullptr;
};

// Indexes into pc::Commands; EXIT, index 2, is used as a plain number below.
constexpr int kSave = 0, kReset = 1, kLoadProfile = 3;

// Undo brings the page back to the factory key while the receiver still has Ctrl+A. Compared with
// the factory block, that would look like no change; compared with what was last saved, it is one.
TEST(ReceiverTruth, SaveAfterUndoingBackToTheFactoryKeyWritesIt) {
    TruthRig rig;
    rig.Open();
    rig.Capture(kDpadUp, Qt::Key_A, true);
    rig.PcCommand(kSave);
    ASSERT_EQ(rig.boxes.Shown(), Lines{PcSavedText});
    ASSERT_EQ(rig.Held(kDpadUp), 0x41);
    ASSERT_EQ(rig.Held(32 + kDpadUp), 0xA2);

    rig.Capture(kDpadUp, Qt::Key_B, true);
    rig.Undo();
    // Saving keeps the history: the first undo goes from Ctrl+B to Ctrl+A, the second past the
    // save to the factory "1".
    rig.Undo();
    ASSERT_EQ(rig.Pc().LabelText(kDpadUp), "1");
    EXPECT_EQ(rig.PcModel().PcBlockSaved()[kDpadUp], 0x41) << "undo never changes what the receiver holds";
    EXPECT_TRUE(rig.PcModel().Changed());

    rig.boxes.Clear();
    rig.PcCommand(kSave);
    EXPECT_EQ(rig.boxes.Shown(), Lines{PcSavedText});
    EXPECT_EQ(rig.Held(kDpadUp), 0x31);
    // The factory key has no modifier, so the save must also clear the 0xA2 written earlier.
    EXPECT_EQ(rig.Held(32 + kDpadUp), 0);

    // Nothing is left unsaved, so EXIT asks nothing.
    QSignalSpy ended(rig.main.get(), &MainWindow::ended);
    rig.PcCommand(2);
    EXPECT_TRUE(rig.boxes.Asked().empty());
    EXPECT_EQ(ended.count(), 1);
}

TEST(ReceiverTruth, AProfileLoadedTwiceIsStillToBeSaved) {
    TruthRig rig;
    rig.Open();
    PcBlockBytes file = DefaultPcBlock();
    file[kDpadUp] = 0x58;  // X
    const std::string path = rig.dir.File("keys.map");
    {
        // The profile is the bare block, with no header. The inner scope closes the stream, so the
        // bytes are written out before the load reads them.
        std::ofstream out(path, std::ios::binary);
        out.write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
    }
    rig.dialogs.nextOpen = path;
    rig.PcCommand(kLoadProfile);
    // The second load brings what the page already shows. If loading a file moved the saved block,
    // SAVE would now find nothing to write.
    rig.PcCommand(kLoadProfile);
    ASSERT_EQ(rig.Pc().LabelText(kDpadUp), "X");
    EXPECT_EQ(rig.PcModel().PcBlockSaved(), DefaultPcBlock());

    rig.PcCommand(kSave);
    EXPECT_EQ(rig.boxes.Shown(), Lines{PcSavedText});
    EXPECT_EQ(rig.Held(kDpadUp), 0x58);
}

TEST(ReceiverTruth, ResetAfterUndoingASaveIsStillToBeSaved) {
    TruthRig rig;
    rig.Open();
    rig.Capture(kDpadUp, Qt::Key_A, true);
    rig.PcCommand(kSave);
    ASSERT_EQ(rig.Held(kDpadUp), 0x41);
    rig.Undo();
    // The undo has already put the factory block on the page, so RESET has nothing to alter there,
    // yet the receiver still holds Ctrl+A and the save must go through.
    rig.PcCommand(kReset);
    ASSERT_EQ(rig.PcModel().PcBlock(), DefaultPcBlock());

    rig.boxes.Clear();
    rig.PcCommand(kSave);
    EXPECT_EQ(rig.boxes.Shown(), Lines{PcSavedText});
    EXPECT_EQ(rig.Held(kDpadUp), 0x31);

    // And once the receiver holds the defaults, RESET and SAVE is rightly no change.
    rig.boxes.Clear();
    rig.PcCommand(kReset);
    rig.PcCommand(kSave);
    // A list of exactly one text also shows that RESET opens no message of its own here.
    EXPECT_EQ(rig.boxes.Shown(), Lines{pc::NoChangeText});
}

TEST(ReceiverTruth, Ps3SaveAfterUndoReachesTheReceiver) {
    TruthRig rig;
    rig.Open();
    rig.main->ShowPage(MainWindow::kPs3Page);
    Ps3Page& page = rig.Ps3();
    // R1 onto Square's position (Square goes home), Square onto R1's: a swap, saved.
    rig.Drag(Mid(PositionRects[kR1]), Mid(PositionRects[9]));
    // The PS3 block is indexed by position and holds icon codes: after both drags, entry 9 is 7
    // (R1) and entry 7 is 9 (Square).
    rig.Drag(Mid(HomeRects[9]), Mid(PositionRects[kR1]));
    page.SaveToDevice();
    ASSERT_EQ(rig.DevicePs3Block()[9], kR1);

    // Each drag is a step of its own, so the swap takes two undos.
    for (int i = 0; i < 2; ++i) ASSERT_TRUE(page.Undo());
    ASSERT_EQ(page.Model().Ps3Block(), FactoryPs3Block);
    EXPECT_EQ(page.Model().Ps3BlockSaved()[9], kR1) << "undo never changes what the receiver holds";
    EXPECT_TRUE(page.Model().Ps3HasChanges());
    rig.boxes.Clear();
    page.SaveToDevice();
    EXPECT_EQ(rig.boxes.Shown(), Lines{Ps3SavedText});
    EXPECT_EQ(rig.DevicePs3Block(), FactoryPs3Block);

    // Redo and Default do not move it either.
    ASSERT_TRUE(page.Redo());
    // The redo has put R1 on position 9 again and sent Square home. The defaults take that back on
    // the page, while the saved block stays as the last save left it.
    page.RestoreDefaults();
    EXPECT_EQ(page.Model().Ps3BlockSaved(), FactoryPs3Block);
    EXPECT_FALSE(page.Model().Ps3HasChanges());
}

TEST(ReceiverTruth, AnEditMadeBeforeTheReceiverCameIsKept) {
    TruthRig rig(false);
    rig.Open();
    // The receiver holds F6 on Dpad Down: an unedited slot takes it.
    const uint8_t f6 = 0x75;
    // Written straight into the memory while unplugged, so the tool first learns of it from the
    // load after Plug().
    rig.sim.WriteMemoryDirect(mem::kPcBlock + kDpadDown, &f6, 1);
    rig.Capture(kDpadUp, Qt::Key_X, false);
    ASSERT_EQ(rig.Pc().LabelText(kDpadUp), "X");

    rig.sim.Plug();
    ASSERT_TRUE(rig.WaitConnected());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !rig.PcModel().PcLabelsStale(); }));
    EXPECT_EQ(rig.Pc().LabelText(kDpadUp), "X");
    EXPECT_EQ(rig.Pc().LabelText(kDpadDown), "F6");
    EXPECT_TRUE(rig.PcModel().Changed());
    // The load merges the receiver's keys without adding an undo step; the single entry is the
    // capture of X.
    ASSERT_EQ(rig.Pc().History().count(), 1);
    rig.PcCommand(kSave);
    EXPECT_EQ(rig.boxes.Shown(), Lines{PcSavedText});
    EXPECT_EQ(rig.Held(kDpadUp), 0x58);
    EXPECT_EQ(rig.Held(kDpadDown), f6);
}

TEST(ReceiverTruth, ADifferentReceiverKeepsItsOwnKeysBesideTheEditedSlot) {
    TruthRig rig;
    rig.Open();
    rig.Capture(kDpadUp, Qt::Key_X, false);
    // Another receiver: other keys on Dpad Down and Dpad Right.
    const uint8_t f6 = 0x75, f7 = 0x76;
    rig.Replug([&] {
        rig.sim.WriteMemoryDirect(mem::kPcBlock + kDpadDown, &f6, 1);
        rig.sim.WriteMemoryDirect(mem::kPcBlock + kDpadRight, &f7, 1);
    });

    // The save sends the merged block: X on the edited slot, the second receiver's keys elsewhere.
    // Had the first receiver's keys stayed in the model, this would overwrite F6 and F7.
    rig.PcCommand(kSave);
    EXPECT_EQ(rig.boxes.Shown(), Lines{PcSavedText});
    EXPECT_EQ(rig.Held(kDpadUp), 0x58);
    EXPECT_EQ(rig.Held(kDpadDown), f6) << "the first receiver's key is not carried over";
    EXPECT_EQ(rig.Held(kDpadRight), f7);
}

// The factory block is in ascending order with each code once, so any rearrangement of it sorts
// back to it. A code used twice or a position left empty does not.
bool IsPermutation(const Ps3BlockBytes& block) {
    Ps3BlockBytes sorted = block;
    std::sort(sorted.begin(), sorted.end());
    return sorted == FactoryPs3Block;
}

// Every icon the block names stands on its position, and the rest in the palette.
void ExpectIconsFollowTheBlock(const Ps3Settings& model) {
    for (int code = 0; code < static_cast<int>(kPs3ButtonCount); ++code) {
        // Negative when the icon stands on no position, which makes its palette place the expected
        // one.
        const int at = model.PositionOf(code);
        EXPECT_EQ(model.IconRects()[code], at >= 0 ? PositionRects[at] : HomeRects[code]) << "icon " << code;
    }
}

TEST(ReceiverTruth, APointerCarryCutByAReplugLeavesNothingFloatingToUndo) {
    TruthRig rig;
    rig.Open();
    rig.main->ShowPage(MainWindow::kPs3Page);
    Ps3Page& page = rig.Ps3();
    // One swap first, so that the history has a step of its own below the carry.
    rig.Drag(Mid(PositionRects[kR1]), Mid(PositionRects[9]));
    const Ps3BlockBytes edited = page.Model().Ps3Block();

    const QPoint r3 = Mid(PositionRects[kR3]);
    Press(&page, r3.x(), r3.y());
    // DragIcon is the code of the icon being carried, or -1 when there is none.
    ASSERT_EQ(page.Drag().DragIcon, kR3);
    MoveTo(&page, 150, 200);
    rig.Replug();
    EXPECT_EQ(page.Drag().DragIcon, -1) << "the load ended the carry as Esc would";
    EXPECT_EQ(page.Model().Ps3Block(), edited);

    const QPoint to = Mid(PositionRects[kR2Position]);
    // The rest of the gesture still arrives after the carry was cut. It must neither drop R3 here
    // nor add a step, or the undo below would take back that step instead of the swap.
    MoveTo(&page, to.x(), to.y());
    Release(&page, to.x(), to.y());
    QTest::keyClick(rig.window, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(page.Model().Ps3Block(), FactoryPs3Block) << "the swap made before the replug undone";
    ExpectIconsFollowTheBlock(page.Model());
    rig.boxes.Clear();
    page.SaveToDevice();
    // The page is back on the factory block, yet the PS3 save still reports success rather than a
    // "no change" text as the PC page does.
    EXPECT_EQ(rig.boxes.Shown(), Lines{Ps3SavedText});
    EXPECT_TRUE(IsPermutation(rig.DevicePs3Block()));
}

TEST(ReceiverTruth, AKeyboardCarryCutByALoadPutsTheIconBack) {
    TruthRig rig;
    rig.Open();
    QTest::keyClick(rig.window, Qt::Key_Tab, Qt::ControlModifier);
    Ps3Page& page = rig.Ps3();
    ASSERT_TRUE(page.isVisible());
    ASSERT_TRUE(QTest::qWaitFor([&] { return page.hasFocus(); }));
    // R1 stands on its key position: that position's item is its Tab stop.
    const auto focusedIsR1 = [&] {
        return page.FocusedItem() >= 0 && page.Item(page.FocusedItem()).name == "Mouse lower front button: R1";
    };
    // At most one press more than there are items, so a missing R1 item ends in the assertion
    // below and not in an endless loop.
    for (int i = 0; i <= page.ItemCount() && !focusedIsR1(); ++i) QTest::keyClick(rig.window, Qt::Key_Tab);
    ASSERT_TRUE(focusedIsR1());
    // Space picks the icon up and Right moves it, so it is off its position when the load comes.
    QTest::keyClick(rig.window, Qt::Key_Space);
    QTest::keyClick(rig.window, Qt::Key_Right);
    ASSERT_TRUE(page.KeyCarry());

    rig.Replug();
    EXPECT_FALSE(page.KeyCarry());
    EXPECT_EQ(page.Drag().DragIcon, -1);
    EXPECT_EQ(page.Model().Ps3Block(), FactoryPs3Block);
    EXPECT_EQ(page.Model().IconRects()[kR1], PositionRects[kR1]) << "back where it was picked up";
    // Esc would normally end a carry; with none left it must change nothing.
    QTest::keyClick(rig.window, Qt::Key_Escape);
    EXPECT_EQ(page.Model().IconRects()[kR1], PositionRects[kR1]);
    EXPECT_TRUE(page.Model().Ps3MappingComplete());
    EXPECT_FALSE(page.Model().Ps3HasChanges());
}

TEST(ReceiverTruth, APressFromAReaderBehindAnOpenBoxDoesNothing) {
    TruthRig rig;
    rig.Open();
    PcPage& pc = rig.Pc();
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&pc);
    ASSERT_NE(iface, nullptr);
    int saveItem = -1;
    for (int i = 0; i < iface->childCount(); ++i)
        if (iface->child(i)->text(QAccessible::Name) == "SAVE") saveItem = i;
    ASSERT_GE(saveItem, 0);
    QAccessibleActionInterface* action = iface->child(saveItem)->actionInterface();
    ASSERT_NE(action, nullptr);
    // A press is carried out later; a queued marker after it tells when it has been.
    const auto pressAndSettle = [&] {
        action->doAction(QAccessibleActionInterface::pressAction());
        bool settled = false;
        // Queued calls to the same object run in the order they were posted, so once the marker
        // has run, a press queued before it has run too.
        QMetaObject::invokeMethod(&pc, [&] { settled = true; }, Qt::QueuedConnection);
        ASSERT_TRUE(QTest::qWaitFor([&] { return settled; }));
    };

    QDialog box(rig.main.get());
    box.setWindowModality(Qt::ApplicationModal);
    // Shown with show() and not exec(), which would block here until the box closed.
    box.show();
    ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activeModalWidget() != nullptr; }));
    pressAndSettle();
    EXPECT_TRUE(rig.boxes.Shown().empty()) << "SAVE ran behind the box";

    box.hide();
    ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activeModalWidget() == nullptr; }));
    pressAndSettle();
    // The same press now gets through, which shows that the silence before came from the box and
    // not from a dead action. Nothing was edited, hence the "no change" text.
    EXPECT_EQ(rig.boxes.Shown(), Lines{pc::NoChangeText});
}

}  // namespace
}  // namespace zx
