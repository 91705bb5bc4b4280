// Both pages used with the keyboard alone, and their undo histories; key events go through the
// window as the window system delivers them, so the PC page's keyboard filter sees them first.
#include <gtest/gtest.h>

#include <QWindow>

#include <string>
#include <vector>

#include "pc/key_capture.h"
#include "pc/pc_block.h"
#include "pc/pc_commands.h"
#include "shell_rig.h"
#include "support/trace_lines.h"

namespace zx {
namespace {

using testing::Click;
using testing::MarkPixels;
using testing::Mid;
using testing::PointAt;
using testing::ShellRig;
using Lines = std::vector<std::string>;

// The slot number is also an offset into the receiver's PC block: the slot's key is the byte at
// 15, and the key held with it the byte at 32 + 15 = 47.
constexpr int kDpadUp = 15;
constexpr int kR1 = 7;  // button code, and the key position it stands on at the factory

// A press and a release, so no key stays down between calls. Chords that need a key held across
// another are sent with QTest::keyPress and keyRelease instead.
void Key(QWindow* window, Qt::Key key, Qt::KeyboardModifiers mods = {}) { QTest::keyClick(window, key, mods); }

// Tabs until the focused item's name begins with `name`; false after a whole round without it.
bool TabTo(QWindow* window, const SkinPage& page, const QString& name) {
    // With N items this makes N + 1 checks: one of the focus as it stands, before any key is sent,
    // and one after each of N Tabs. An item already focused therefore costs no Tab.
    for (int i = 0; i <= page.ItemCount(); ++i) {
        // A negative FocusedItem() means nothing has the focus, so it is tested before it is used
        // as an index. Only the start of the name is compared because the rest changes with the
        // assignment, as in "Dpad UP: Ctrl(left) + A".
        if (page.FocusedItem() >= 0 && page.Item(page.FocusedItem()).name.startsWith(name)) return true;
        Key(window, Qt::Key_Tab);
    }
    // The focus has moved by then, so callers assert on the result before they send a key meant
    // for the item.
    return false;
}

// A Qt key event and the keyboard filter's virtual key come to the same page key through the one
// translation.
TEST(PageKeys, AQtKeyEventAndItsVirtualKeyGiveTheSamePageKey) {
    // One row feeds both translations. ctrl and shift serve twice: they are arguments to the
    // virtual key's translation and the result expected of both.
    struct Case {
        Qt::Key qtKey;
        Qt::KeyboardModifiers mods;
        uint8_t virtualKey;
        PageKey key;
        bool ctrl;
        bool shift;
    };
    // Backtab carries Shift in the key itself, so it must give shift even without the modifier.
    // Return and the keypad's Enter fall together. Keys the pages have no use for give Other but
    // keep their modifiers, as Ctrl+X does; X is 23 letters after A.
    const Case cases[] = {
        {Qt::Key_Tab, Qt::NoModifier, kVkTab, PageKey::Tab, false, false},
        {Qt::Key_Backtab, Qt::NoModifier, kVkTab, PageKey::Tab, false, true},
        {Qt::Key_Tab, Qt::ControlModifier | Qt::ShiftModifier, kVkTab, PageKey::Tab, true, true},
        {Qt::Key_Return, Qt::NoModifier, kVkEnter, PageKey::Enter, false, false},
        {Qt::Key_Enter, Qt::KeypadModifier, kVkEnter, PageKey::Enter, false, false},
        {Qt::Key_Space, Qt::NoModifier, kVkSpace, PageKey::Space, false, false},
        {Qt::Key_Z, Qt::ControlModifier, kVkZ, PageKey::Z, true, false},
        {Qt::Key_Y, Qt::ControlModifier, kVkY, PageKey::Y, true, false},
        {Qt::Key_F1, Qt::NoModifier, kVkF1, PageKey::F1, false, false},
        {Qt::Key_F10, Qt::ShiftModifier, kVkF10, PageKey::F10, false, true},
        {Qt::Key_Menu, Qt::NoModifier, kVkApps, PageKey::Menu, false, false},
        {Qt::Key_X, Qt::ControlModifier, kVkA + 23, PageKey::Other, true, false},
        {Qt::Key_Escape, Qt::NoModifier, kVkEscape, PageKey::Other, false, false},
    };
    for (const Case& c : cases) {
        const QKeyEvent event(QEvent::KeyPress, c.qtKey, c.mods);
        const PageKeyPress fromQt = PageKeyOf(event);
        const PageKeyPress fromHook = PageKeyOf(c.virtualKey, c.ctrl, c.shift, false);
        for (const PageKeyPress& press : {fromQt, fromHook}) {
            EXPECT_EQ(press.key, c.key) << c.qtKey;
            EXPECT_EQ(press.ctrl, c.ctrl) << c.qtKey;
            EXPECT_EQ(press.shift, c.shift) << c.qtKey;
            EXPECT_FALSE(press.repeat) << c.qtKey;
        }
    }
    // The constructor's last argument marks an auto-repeated press; the virtual key's translation
    // takes the same fact as its fourth argument. The table above covers only first presses.
    const QKeyEvent repeated(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QString(), true);
    EXPECT_TRUE(PageKeyOf(repeated).repeat);
    EXPECT_TRUE(PageKeyOf(kVkSpace, false, false, true).repeat);
}

// Open comes first in each test: until it has run, window is null and there is nothing to send
// keys to. The window belongs to main, and the rig only points at it.
struct KeyboardRig : ShellRig {
    // Returns void because gtest's ASSERT macros leave the function they stand in with a plain
    // return.
    void Open() {
        Start();
        ASSERT_TRUE(WaitConnected());
        // Being connected is not enough: the labels must also have caught up with the receiver's
        // block. From here on, a change or a history step comes from the test's own input.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !PcModel().PcLabelsStale() && !PcModel().Changed(); }));
        window = main->windowHandle();
        ASSERT_NE(window, nullptr);
        // Drops whatever was shown while starting, so that a test can compare Shown() with exactly
        // the boxes it caused.
        boxes.Clear();
    }
    PcPage& Pc() { return main->PageOf<PcPage>(); }
    Ps3Page& Ps3() { return main->PageOf<Ps3Page>(); }
    // Left Ctrl held while A is pressed, both released: the chord the capture records.
    void CtrlA() {
        // Ctrl goes down first and comes up last, so it is held for the whole of A. That order
        // makes A the slot's key and Ctrl the key held with it.
        QTest::keyPress(window, Qt::Key_Control);
        QTest::keyPress(window, Qt::Key_A, Qt::ControlModifier);
        QTest::keyRelease(window, Qt::Key_A, Qt::ControlModifier);
        QTest::keyRelease(window, Qt::Key_Control);
    }
    // Reads the simulated receiver's memory and not the page's model, so a match after SAVE shows
    // that the bytes arrived.
    Ps3BlockBytes DeviceBlock() const {
        const SimMemory m = sim.Memory();
        Ps3BlockBytes b{};
        std::copy_n(m.begin() + mem::kPs3Block, b.size(), b.begin());
        return b;
    }
    QWindow* window = nullptr;
};

TEST(KeyboardUse, PcAssignmentAndSaveWithKeysAlone) {
    KeyboardRig rig;
    rig.Open();
    auto& pc = rig.Pc();
    // The state before any key: no mark and no mark pixels at the label. The pixels counted after
    // the Tabs can then only come from the focus.
    EXPECT_FALSE(pc.FocusMarkShown());
    EXPECT_EQ(MarkPixels(pc.ComposedPicture(), PcSlots[kDpadUp].labelRect), 0);

    ASSERT_TRUE(TabTo(rig.window, pc, QStringLiteral("Dpad UP:")));
    EXPECT_TRUE(pc.FocusMarkShown());
    EXPECT_EQ(pc.SelectedSlot(), kDpadUp) << "focus selects the label as the pointer would";
    EXPECT_EQ(pc.HintText(), SelectHintText);
    EXPECT_GT(MarkPixels(pc.ComposedPicture(), PcSlots[kDpadUp].labelRect), 20) << "the mark is drawn round the label";

    Key(rig.window, Qt::Key_Return);
    ASSERT_TRUE(pc.CaptureActive());
    EXPECT_EQ(pc.HintText(), CaptureHintText);
    rig.CtrlA();
    EXPECT_EQ(pc.LabelText(kDpadUp), "Ctrl(left) + A");
    // Return ends the capture and is not recorded as a key: the label still reads Ctrl(left) + A
    // afterwards.
    Key(rig.window, Qt::Key_Return);
    EXPECT_FALSE(pc.CaptureActive());
    EXPECT_EQ(pc.SelectedSlot(), kDpadUp) << "the focused label stays selected";
    EXPECT_EQ(pc.Item(pc.FocusedItem()).name, "Dpad UP: Ctrl(left) + A");

    ASSERT_TRUE(TabTo(rig.window, pc, QStringLiteral("SAVE")));
    EXPECT_EQ(pc.HintText(), QString::fromLatin1(pc::Commands[pc::kSaveCommand].hint));
    Key(rig.window, Qt::Key_Space);
    EXPECT_EQ(rig.boxes.Shown(), Lines{PcSavedText});
    const SimMemory memory = rig.sim.Memory();
    // A is 0x41 at offset 15, and the left Ctrl held with it is 0xA2 at offset 47.
    EXPECT_EQ(memory[mem::kPcBlock + kDpadUp], 0x41);
    EXPECT_EQ(memory[mem::kPcBlock + 32 + kDpadUp], 0xA2);
    EXPECT_FALSE(rig.PcModel().Changed());
}

TEST(KeyboardUse, ShiftTabGoesBackAndFocusWrapsRoundThePage) {
    KeyboardRig rig;
    rig.Open();
    auto& pc = rig.Pc();
    // Nothing has the focus yet, so the first Tab lands on the first item. Going back from there
    // must wrap to the last one that takes focus.
    Key(rig.window, Qt::Key_Tab);
    EXPECT_EQ(pc.Item(pc.FocusedItem()).name.left(7), "Select:");
    Key(rig.window, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(pc.Item(pc.FocusedItem()).name, "EXIT") << "the gauge is skipped: it takes no focus";
    Key(rig.window, Qt::Key_Tab);
    EXPECT_EQ(pc.Item(pc.FocusedItem()).name.left(7), "Select:");
    // Every focusable item is reached once in a round.
    std::vector<QString> seen;
    // One press for each item, though the gauge takes no focus, so the walk runs past a full round
    // and seen has an entry at index focusable.
    for (int i = 0; i < pc.ItemCount(); ++i) {
        seen.push_back(pc.Item(pc.FocusedItem()).name);
        Key(rig.window, Qt::Key_Tab);
    }
    int focusable = 0;
    for (int i = 0; i < pc.ItemCount(); ++i) focusable += pc.Item(i).focusable ? 1 : 0;
    // With 22 + 5 = 27 focusable items, seen[27] is the first item again, and seen[22] is the
    // first of the last five, which run from Load Profile to EXIT.
    EXPECT_EQ(focusable, 22 + 5);
    EXPECT_EQ(seen[0], seen[focusable]);
    EXPECT_EQ(seen[focusable - 5], "Load Profile");
}

TEST(KeyboardUse, PcUndoAndRedoFollowTheModelAndLeaveNothingToSave) {
    KeyboardRig rig;
    rig.Open();
    auto& pc = rig.Pc();
    const QString before = pc.LabelText(kDpadUp);
    ASSERT_TRUE(TabTo(rig.window, pc, QStringLiteral("Dpad UP:")));
    Key(rig.window, Qt::Key_Space);
    rig.CtrlA();
    // Ctrl+Z during a capture is a key like any other.
    QTest::keyPress(rig.window, Qt::Key_Control);
    QTest::keyPress(rig.window, Qt::Key_Z, Qt::ControlModifier);
    QTest::keyRelease(rig.window, Qt::Key_Z, Qt::ControlModifier);
    QTest::keyRelease(rig.window, Qt::Key_Control);
    // The second chord replaces the first; the capture stays open until Return.
    EXPECT_EQ(pc.LabelText(kDpadUp), "Ctrl(left) + Z");
    Key(rig.window, Qt::Key_Return);
    ASSERT_TRUE(rig.PcModel().Changed());
    // Two chords in one capture make one step, so a single undo later goes back past both to the
    // label as it was loaded.
    EXPECT_EQ(pc.History().count(), 1);

    ASSERT_TRUE(TabTo(rig.window, pc, QStringLiteral("RESET")));
    Key(rig.window, Qt::Key_Space);
    EXPECT_EQ(rig.PcModel().PcBlock(), DefaultPcBlock());
    EXPECT_EQ(pc.History().count(), 2);

    Key(rig.window, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(pc.LabelText(kDpadUp), "Ctrl(left) + Z") << "RESET undone";
    EXPECT_EQ(pc.Item(pc.ItemOfSlot(kDpadUp)).name, "Dpad UP: Ctrl(left) + Z");
    Key(rig.window, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(pc.LabelText(kDpadUp), before) << "the capture undone";
    EXPECT_FALSE(rig.PcModel().Changed()) << "every change undone leaves nothing to save";
    EXPECT_FALSE(pc.Undo()) << "nothing before the load";

    // Both redo chords are used: Ctrl+Y brings the capture back, then Ctrl+Shift+Z brings RESET
    // back.
    Key(rig.window, Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(pc.LabelText(kDpadUp), "Ctrl(left) + Z");
    Key(rig.window, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(rig.PcModel().PcBlock(), DefaultPcBlock());
    // Changed() compares the block with what the receiver holds and does not count edits: RESET is
    // in force again, yet there is nothing to save.
    EXPECT_FALSE(rig.PcModel().Changed()) << "the receiver holds the factory keys";
    EXPECT_EQ(rig.PcModel().PcBlockSaved(), DefaultPcBlock()) << "undo and redo never change what it holds";

    // An undo never talks to the receiver, and EXIT asks only while something differs.
    std::remove(rig.dir.File("trace.txt").c_str());
    // The trace file has just been deleted, so a line in it after these two undos would have been
    // written by them.
    Key(rig.window, Qt::Key_Z, Qt::ControlModifier);
    Key(rig.window, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(testing::TraceLines(rig.dir.File("trace.txt")).empty());
    // An answer is ready in case EXIT asks, so a wrong question would show up in Asked().
    rig.boxes.QueueAnswer(BoxAnswer::Cancel);
    pc.ExitWithPrompt();
    EXPECT_TRUE(rig.boxes.Asked().empty());
}

TEST(KeyboardUse, ANewConnectionKeepsTheStepsOfTheEditsItKept) {
    KeyboardRig rig;
    rig.Open();
    auto& pc = rig.Pc();
    // A definition by the pointer is recorded as well.
    const QPoint label = Mid(PcSlots[kDpadUp].labelRect);
    // The mouse route to the same capture: the first click on the label opens it and the second
    // closes it, as Return does from the keyboard.
    PointAt(&pc, label);
    Click(&pc, label);
    Key(rig.window, Qt::Key_F5);
    Click(&pc, label);
    ASSERT_EQ(pc.History().count(), 1);
    const PcBlockBytes edited = rig.PcModel().PcBlock();

    rig.sim.Unplug();
    // The loss must be noticed before the receiver is plugged in again; otherwise the wait for a
    // connection could be met by the old one.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !rig.state.DeviceConnected; }));
    // Meanwhile the receiver was given another key for Dpad Down elsewhere.
    const uint8_t f6 = 0x75;
    // Written straight into the simulated memory, past the program, which can learn of it only by
    // reading the block again.
    rig.sim.WriteMemoryDirect(mem::kPcBlock + 0, &f6, 1);
    rig.sim.Plug();
    ASSERT_TRUE(rig.WaitConnected());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !rig.PcModel().PcLabelsStale(); }));
    // The merge goes byte by byte: slot 15 keeps the unsaved F5, while byte 0, which the page had
    // not edited, takes the receiver's new 0x75.
    PcBlockBytes expected = edited;
    expected[0] = f6;
    EXPECT_EQ(rig.PcModel().PcBlock(), expected) << "the connection kept the unsaved edit, and took the rest";
    ASSERT_EQ(pc.History().count(), 1);

    // Undo walks the kept edit back to what the receiver holds, and never changes what it holds.
    const PcBlockBytes held = rig.PcModel().PcBlockSaved();
    EXPECT_TRUE(pc.Undo());
    EXPECT_EQ(rig.PcModel().PcBlock(), held);
    // The undone step must touch only the slot it edited. Putting back the whole block as it was
    // before the edit would lose the F6 that arrived with the new connection.
    EXPECT_EQ(pc.LabelText(0), "F6");
    EXPECT_FALSE(rig.PcModel().Changed());
    EXPECT_EQ(rig.PcModel().PcBlockSaved(), held);
    EXPECT_FALSE(pc.Undo());
    EXPECT_TRUE(pc.Redo());
    EXPECT_EQ(rig.PcModel().PcBlock(), expected);
    // Each page has its own history, so the PC page's steps do not appear here.
    EXPECT_EQ(rig.Ps3().History().count(), 0);
}

TEST(KeyboardUse, Ps3MoveWithKeysAloneThenUndoAndRedoEachStep) {
    KeyboardRig rig;
    rig.Open();
    Key(rig.window, Qt::Key_Tab, Qt::ControlModifier);
    auto& ps3 = rig.Ps3();
    ASSERT_TRUE(ps3.isVisible()) << "Ctrl+Tab switches as the tab does";
    // Keys sent to the window go to the widget with the focus, so the Tabs below must wait until
    // the page has it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return ps3.hasFocus(); }));

    // R1 stands on its key position; the position's item (one Tab stop with the icon on it)
    // picks it up from there.
    ASSERT_TRUE(TabTo(rig.window, ps3, QStringLiteral("Mouse lower front button")));
    EXPECT_EQ(ps3.Item(ps3.FocusedItem()).name, "Mouse lower front button: R1");
    Key(rig.window, Qt::Key_Space);
    ASSERT_TRUE(ps3.KeyCarry());
    // DragIcon is a button code and HoverOverlay a key position. Both are 7 here only because R1
    // is still on its factory position.
    EXPECT_EQ(ps3.Drag().DragIcon, kR1);
    EXPECT_EQ(ps3.Drag().HoverOverlay, kR1) << "the target starts where the icon stood";
    EXPECT_EQ(ps3.HintText(), ps3::KeyCarryHint);

    // Esc puts it back: nothing changed, nothing recorded.
    Key(rig.window, Qt::Key_Escape);
    EXPECT_FALSE(ps3.KeyCarry());
    EXPECT_EQ(ps3.Model().Ps3Block(), FactoryPs3Block);
    EXPECT_EQ(ps3.Model().IconRects()[kR1], PositionRects[kR1]);
    EXPECT_EQ(ps3.History().count(), 0);
    ASSERT_TRUE(rig.main->isVisible()) << "Esc never ends the window";

    // Picked up again and moved one key position on: the highlight follows, the drop swaps.
    Key(rig.window, Qt::Key_Space);
    Key(rig.window, Qt::Key_Right);
    // Which position lies to the right depends on the layout, so it is read from the drag. It must
    // be a real position, since it is used as an index below.
    const int target = ps3.Drag().HoverOverlay;
    ASSERT_GE(target, 0);
    ASSERT_NE(target, kR1);
    EXPECT_EQ(ps3.Model().IconRects()[kR1], PositionRects[target]);
    Key(rig.window, Qt::Key_Space);
    EXPECT_FALSE(ps3.KeyCarry());
    // The block is indexed by position and holds button codes. After the drop the target holds R1
    // and position 7 is empty, because the displaced button goes to its place in the palette and
    // not to R1's old position.
    EXPECT_EQ(ps3.Model().Ps3Block()[target], kR1);
    EXPECT_EQ(ps3.Model().Ps3Block()[kR1], kPs3NoButton);
    EXPECT_EQ(ps3.Model().IconRects()[target], HomeRects[target]) << "the icon standing there went to the palette";
    EXPECT_EQ(ps3.Item(ps3.FocusedItem()).name,
              QString::fromLatin1(PositionNames[target]) + QStringLiteral(": R1"));

    // Complete the mapping again: the displaced button onto R1's old position, by the same keys.
    ASSERT_TRUE(TabTo(rig.window, ps3, QString::fromLatin1(Ps3ButtonNames[target])));
    Key(rig.window, Qt::Key_Space);
    // During a carry, Tab moves the target and not the focus. The limit makes a position that is
    // never reached fail at the next assertion instead of looping for ever.
    for (int i = 0; i < 14 && ps3.Drag().HoverOverlay != kR1; ++i) Key(rig.window, Qt::Key_Tab);
    ASSERT_EQ(ps3.Drag().HoverOverlay, kR1);
    Key(rig.window, Qt::Key_Return);
    Ps3BlockBytes swapped = FactoryPs3Block;
    std::swap(swapped[kR1], swapped[target]);
    ASSERT_EQ(ps3.Model().Ps3Block(), swapped);

    ASSERT_TRUE(TabTo(rig.window, ps3, QStringLiteral("SAVE")));
    Key(rig.window, Qt::Key_Space);
    EXPECT_EQ(rig.boxes.Shown(), Lines{Ps3SavedText});
    EXPECT_EQ(rig.DeviceBlock(), swapped);
    EXPECT_FALSE(ps3.Model().Ps3HasChanges());

    // A scale step by an arrow key from the scale's one Tab stop, then every step undone and redone.
    ASSERT_TRUE(TabTo(rig.window, ps3, QStringLiteral("Sensitivity Mid")));
    Key(rig.window, Qt::Key_Up);
    EXPECT_EQ(ps3.Model().Sensitivity(), kSensitivityHigh);
    EXPECT_TRUE(ps3.Item(ps3.FocusedItem()).checked);
    // The two drops and the scale step. The carry ended by Esc left no step, and SAVE neither
    // added one nor cleared those before it.
    ASSERT_EQ(ps3.History().count(), 3);

    Key(rig.window, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(ps3.Model().Sensitivity(), kFactorySensitivity);
    EXPECT_FALSE(ps3.Model().Ps3HasChanges()) << "back to what was saved";
    Key(rig.window, Qt::Key_Z, Qt::ControlModifier);
    // Undoing past the save brings back the state between the two drops: R1's old position is
    // empty, so the mapping is incomplete and differs from what the receiver holds.
    EXPECT_EQ(ps3.Model().Ps3Block()[kR1], kPs3NoButton);
    EXPECT_EQ(ps3.Model().IconRects()[target], HomeRects[target]);
    EXPECT_TRUE(ps3.Model().Ps3HasChanges());
    EXPECT_FALSE(ps3.Model().Ps3MappingComplete());
    Key(rig.window, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(ps3.Model().Ps3Block(), FactoryPs3Block);
    EXPECT_EQ(ps3.Model().IconRects()[kR1], PositionRects[kR1]);
    EXPECT_FALSE(ps3.Undo());

    Key(rig.window, Qt::Key_Y, Qt::ControlModifier);
    Key(rig.window, Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(ps3.Model().Ps3Block(), swapped);
    // Two redos repeat both drops, so R1 is drawn at the target again; the scale step is left for
    // the third, sent as Ctrl+Shift+Z.
    EXPECT_EQ(ps3.Model().IconRects()[kR1], PositionRects[target]);
    Key(rig.window, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(ps3.Model().Sensitivity(), kSensitivityHigh);
}

TEST(KeyboardUse, Ps3CommandsAndScalesByThePointerAreUndoneAndAReloadClearsTheHistory) {
    KeyboardRig rig;
    rig.Open();
    rig.main->ShowPage(MainWindow::kPs3Page);
    auto& ps3 = rig.Ps3();
    const Ps3BlockBytes loaded = ps3.Model().Ps3Block();
    const uint8_t loadedPeriod = ps3.Model().FiringPeriod();

    // The firing scale's top step, Reset and Default, all by the pointer.
    Click(&ps3, Mid(ps3::FiringRects[8]));
    ASSERT_EQ(ps3.Model().FiringIndex(), 8);
    // In the command table used here, 0 is Reset, 1 is Reload and 2 is Default.
    Click(&ps3, Mid(ps3::Commands[0].rect));
    ASSERT_EQ(ps3.Model().Ps3Block()[0], kPs3NoButton) << "Reset empties every key position";
    Click(&ps3, Mid(ps3::Commands[2].rect));
    ASSERT_EQ(ps3.Model().Ps3Block(), FactoryPs3Block);
    ASSERT_EQ(ps3.History().count(), 3);

    // Steps come off in reverse order: Default first, which leaves the positions Reset had
    // emptied, then Reset, then the firing step.
    ASSERT_TRUE(ps3.Undo());
    EXPECT_EQ(ps3.Model().Ps3Block()[0], kPs3NoButton);
    EXPECT_EQ(ps3.Model().IconRects()[0], HomeRects[0]);
    ASSERT_TRUE(ps3.Undo());
    EXPECT_EQ(ps3.Model().Ps3Block(), loaded);
    // Undoing Reset restores the block and leaves the firing scale alone, since that has a step of
    // its own.
    EXPECT_EQ(ps3.Model().FiringIndex(), 8);
    ASSERT_TRUE(ps3.Undo());
    EXPECT_EQ(ps3.Model().FiringPeriod(), loadedPeriod);
    EXPECT_FALSE(ps3.Model().Ps3HasChanges());
    // Leaves an unsaved change in the page, so the reload below has something to replace.
    ASSERT_TRUE(ps3.Redo());
    EXPECT_EQ(ps3.Model().FiringIndex(), 8);

    // Reload reads the receiver again: its settings replace the page's and the history ends.
    Click(&ps3, Mid(ps3::Commands[1].rect));
    EXPECT_EQ(ps3.Model().FiringPeriod(), loadedPeriod);
    EXPECT_EQ(ps3.History().count(), 0);
    EXPECT_FALSE(ps3.Undo());
}

}  // namespace
}  // namespace zx
