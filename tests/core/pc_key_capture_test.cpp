// Selection and key capture on the PC page: the keyboard filter's rules with a key-state table
// the test sets, and the label steps of the mouse handling, against a recording view.
#include "pc/key_capture.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "pc/key_names.h"
#include "pc/pc_block.h"

namespace zx {
namespace {

// Slot 15 holds 0x31, the key 1, in the default block; tests below rely on it as the value before
// a capture.
constexpr int kDpadUp = 15;
constexpr PageRect kDpadUpRect{18, 132, 120, 160};
constexpr int kStart = 30;

// Records what capture asks of the page; the pointer's position decides UpdateHoverAtPointer
// as the page would.
struct RecordingView : KeyCaptureView {
    explicit RecordingView(PcSettings& s) : pc(s) {}

    void RefreshLabel(int slot) override {
        texts[slot] = pc.LabelText(slot);
        refreshed.push_back(slot);
    }
    void SetLabelText(int slot, const std::string& text) override { texts[slot] = text; }
    void InvalidateLabel(int slot) override { invalidated.push_back(slot); }
    void RepaintLabelNow(int slot) override { repainted.push_back(slot); }
    void ShowHint(std::string_view text) override { hint = std::string(text); }
    // Selects whatever label lies at the recorded pointer position, or none, and sets the hint to
    // match. It writes SelectedSlot of the capture that uses this view, so the capture pointer
    // must be set by then.
    void UpdateHoverAtPointer() override {
        ++hovers;
        capture->SelectedSlot = PcSlotAt(pointerX, pointerY);
        hint = capture->SelectedSlot != -1 ? SelectHintText : DefaultHintText;
    }

    PcSettings& pc;
    // Null until World fills it in: the capture needs a view to be built, so the view can't be
    // given the capture at construction.
    KeyCapture* capture = nullptr;
    int pointerX = 0, pointerY = 0;
    std::map<int, std::string> texts;
    std::vector<int> refreshed, invalidated, repainted;
    std::string hint = DefaultHintText;
    int hovers = 0;
};

struct World {
    World() {
        // A load also clears the edit marks, so a mark seen in a test comes from the capture or
        // from the test's own edit.
        pc.LoadFromDevice(DefaultPcBlock());
        view.capture = &capture;
    }
    // Pointer onto the label, then a click inside it: the capture starts.
    void StartCapture(int slot) {
        const PageRect& r = PcSlots[slot].labelRect;
        // The click alone would do nothing, as it acts on the slot selected by an earlier move.
        // Five pixels in from the corner gives (23, 137) for slot 15.
        MoveTo(r.left + 5, r.top + 5);
        capture.LeftButtonDown(r.left + 5, r.top + 5);
    }
    void MoveTo(int x, int y) {
        // The position is stored even when the capture ignores the move, since the end of a
        // capture can look it up.
        view.pointerX = x;
        view.pointerY = y;
        capture.PointerMoved(x, y);
    }
    // Flags of 0 mean a fresh press. The key-state table is left alone: a test sets keys itself to
    // say what is held.
    HookVerdict Press(uint8_t key) { return capture.KeyCaptureFilter(kHookAction, key, 0, keys, modal); }
    // A release carries both flags; a repeat carries kKeyWasDown alone.
    HookVerdict Release(uint8_t key) {
        return capture.KeyCaptureFilter(kHookAction, key, kKeyWasDown | kKeyReleased, keys, modal);
    }
    HookVerdict Repeat(uint8_t key) { return capture.KeyCaptureFilter(kHookAction, key, kKeyWasDown, keys, modal); }
    uint8_t Main(int slot) const { return pc.MainKey(slot); }
    uint8_t Hold(int slot) const { return pc.HoldKey(slot); }

    PcSettings& PcModel() { return pc; }

    // view takes a reference to pc, and capture is given both, so this order of declaration is
    // needed.
    PcSettings pc;
    RecordingView view{pc};
    KeyCapture capture{pc, view};
    KeyStateTable keys;
    bool modal = false;
};

TEST(KeyCaptureFilter, ThePressedKeyAndTheHighestOtherKeyHeld) {
    struct Case {
        const char* what;
        std::vector<uint8_t> down;  // in the order pressed; sided modifiers bring their generic code
        uint8_t pressed;            // as the keyboard layer reports it
        uint8_t mainKey, holdKey;
        const char* text;
    };
    // The hold key is the highest code down other than the pressed one. If that is the sided form
    // of the pressed key, it becomes the main key and there is no hold key: with A (0x41) and left
    // Shift (0xA0) down and Shift reported, 0xA0 wins and A is dropped. With left Ctrl (0xA2) also
    // down, 0xA2 beats 0xA0, so it is held and the main key stays the generic Shift.
    const Case cases[] = {
        {"left Shift alone", {kVkLShift}, kVkShift, kVkLShift, 0x00, "Shift(left)"},
        {"right Shift alone", {kVkRShift}, kVkShift, kVkRShift, 0x00, "Shift(right)"},
        {"right Alt alone", {kVkRAlt}, kVkAlt, kVkRAlt, 0x00, "Alt(right)"},
        {"left Ctrl held, A", {kVkLControl, 0x41}, 0x41, 0x41, kVkLControl, "Ctrl(left) + A"},
        {"left Ctrl held, then left Shift", {kVkLControl, kVkLShift}, kVkShift, kVkShift, kVkLControl,
         "Ctrl(left) + Shift"},
        {"A held, then left Shift", {0x41, kVkLShift}, kVkShift, kVkLShift, 0x00, "Shift(left)"},
        {"left Ctrl held, then right Ctrl", {kVkLControl, kVkRControl}, kVkControl, kVkRControl, 0x00, "Ctrl(right)"},
        {"right mouse button held, A", {kVkRightButton, 0x41}, 0x41, 0x41, kVkRightButton, "mRr + A"},
        {"left mouse button held, F5", {kVkLeftButton, 0x74}, 0x74, 0x74, kVkLeftButton, "mRl + F5"},
        {"three held: the highest code counts", {0x42, 0x5A, kVkControl, 0x51}, 0x51, 0x51, 0x5A, "Z + Q"},
        {"nothing else held", {0x74}, 0x74, 0x74, 0x00, "F5"},
        {"a key the table does not show down", {}, 0x20, 0x20, 0x00, "Space"},
        {"a key without a name", {kVkLControl, 0x07}, 0x07, 0x07, kVkLControl, "Ctrl(left) +  "},
    };
    for (const Case& c : cases) {
        World w;
        w.PcModel().AssignSlot(kDpadUp, 0x41, kVkLControl);  // a combination before: every case replaces it
        w.StartCapture(kDpadUp);
        ASSERT_TRUE(w.capture.CaptureActive) << c.what;
        for (uint8_t k : c.down) w.keys.Press(k);
        EXPECT_EQ(w.Press(c.pressed), HookVerdict::Consume) << c.what;
        EXPECT_EQ(w.Main(kDpadUp), c.mainKey) << c.what;
        EXPECT_EQ(w.Hold(kDpadUp), c.holdKey) << c.what;
        EXPECT_EQ(w.view.texts[kDpadUp], c.text) << c.what;
        // One press repaints exactly once, and the capture stays open for a further key.
        EXPECT_EQ(w.view.repainted, std::vector<int>{kDpadUp}) << c.what;
        EXPECT_TRUE(w.capture.CaptureActive) << c.what;
    }
}

TEST(KeyCaptureFilter, TheLastPressOfACaptureCountsAndOnlyTheSelectedSlotChanges) {
    World w;
    const PcBlockBytes before = w.PcModel().PcBlock();
    w.StartCapture(kDpadUp);
    w.keys.Press(0x41);
    w.Press(0x41);
    // Without this release A would still be down when S arrives and would be taken as its hold
    // key.
    w.keys.Release(0x41);
    w.keys.Press(0x53);
    w.Press(0x53);
    EXPECT_EQ(w.Main(kDpadUp), 0x53);
    EXPECT_EQ(w.Hold(kDpadUp), 0);
    EXPECT_EQ(w.view.texts[kDpadUp], "S");
    for (std::size_t i = 0; i < before.size(); ++i)
        if (i != kDpadUp && i != kDpadUp + kHoldKeyOffset) {
            EXPECT_EQ(w.PcModel().PcBlock()[i], before[i]) << i;
        }
}

TEST(KeyCaptureFilter, BackspaceClearsTheSlotAndEndsTheCaptureWhereThePointerIs) {
    for (bool pointerStays : {true, false}) {
        World w;
        w.StartCapture(kDpadUp);
        // The point (700, 20) lies on no label. The selection stays on the slot for now, and the
        // end of the capture then finds the pointer elsewhere.
        if (!pointerStays) w.MoveTo(700, 20);  // moves are ignored while capturing
        EXPECT_EQ(w.capture.SelectedSlot, kDpadUp);
        EXPECT_EQ(w.Press(kVkBackspace), HookVerdict::Consume);
        EXPECT_EQ(w.Main(kDpadUp), 0);
        EXPECT_EQ(w.Hold(kDpadUp), 0);
        EXPECT_EQ(w.view.texts[kDpadUp], "???");
        EXPECT_FALSE(w.capture.CaptureActive);
        // Looked up once, when Backspace ends the capture; starting it doesn't ask.
        EXPECT_EQ(w.view.hovers, 1);
        EXPECT_EQ(w.capture.SelectedSlot, pointerStays ? kDpadUp : -1);
        EXPECT_EQ(w.view.hint, pointerStays ? SelectHintText : DefaultHintText);
    }
}

TEST(KeyCaptureFilter, EnterKeepsWhatTheCaptureWroteAndEscPutsBackWhatWasThere) {
    struct Case {
        const char* what;
        std::vector<uint8_t> keys;  // pressed one after the other, each released before the next
        uint8_t end;
        uint8_t mainKey, holdKey;
        bool marked;  // the slot counts as the user's choice, kept across a connection
    };
    // Enter keeps the last key and its mark, even when the key is the 0x31 the slot already had.
    // Esc brings back both keys and takes the mark away, so that a later connection can still
    // replace the slot.
    const Case cases[] = {
        {"Enter after two keys", {0x41, 0x42}, kVkEnter, 0x42, 0x00, true},
        {"Enter after the key the slot had", {0x31}, kVkEnter, 0x31, 0x00, true},
        {"Enter without a key", {}, kVkEnter, 0x31, 0x00, false},
        {"Esc after two keys", {0x41, 0x42}, kVkEscape, 0x31, 0x00, false},
        {"Esc without a key", {}, kVkEscape, 0x31, 0x00, false},
        {"Esc after a modifier alone", {kVkLControl}, kVkEscape, 0x31, 0x00, false},
    };
    for (const Case& c : cases) {
        World w;
        ASSERT_EQ(w.Main(kDpadUp), 0x31);
        w.StartCapture(kDpadUp);
        for (uint8_t k : c.keys) {
            w.keys.Press(k);
            // A modifier is reported by its generic code while the table holds the sided one, so
            // left Ctrl arrives as Ctrl.
            w.Press(GenericKeyOf(k));
            w.keys.Release(k);
        }
        EXPECT_EQ(w.Press(c.end), HookVerdict::Consume) << c.what;
        EXPECT_FALSE(w.capture.CaptureActive) << c.what;
        EXPECT_EQ(w.Main(kDpadUp), c.mainKey) << c.what;
        EXPECT_EQ(w.Hold(kDpadUp), c.holdKey) << c.what;
        EXPECT_EQ(w.PcModel().Edited().test(kDpadUp), c.marked) << c.what;
        EXPECT_EQ(w.PcModel().Edited().count(), c.marked ? 1u : 0u) << c.what;
        EXPECT_EQ(w.view.texts[kDpadUp], KeyLabelText(c.mainKey, c.holdKey)) << c.what;
        EXPECT_EQ(w.capture.SelectedSlot, kDpadUp) << c.what << ": the pointer is still on the label";
        EXPECT_EQ(w.view.hint, SelectHintText) << c.what;
        // The capture is over: a further key is consumed and changes nothing.
        EXPECT_EQ(w.Press(0x5A), HookVerdict::Consume) << c.what;
        EXPECT_EQ(w.Main(kDpadUp), c.mainKey) << c.what;
    }
}

TEST(KeyCaptureFilter, EscRestoresACombinationAndItsHeldKey) {
    World w;
    w.PcModel().AssignSlot(kDpadUp, 0x41, kVkLControl);
    w.StartCapture(kDpadUp);
    w.keys.Press(0x5A);
    // Z is pressed with nothing else down, so the hold key is overwritten with 0 as well. Esc must
    // therefore restore both bytes, not the main key alone.
    w.Press(0x5A);
    ASSERT_EQ(w.Main(kDpadUp), 0x5A);
    w.Press(kVkEscape);
    EXPECT_EQ(w.Main(kDpadUp), 0x41);
    EXPECT_EQ(w.Hold(kDpadUp), kVkLControl);
    EXPECT_EQ(w.view.texts[kDpadUp], "Ctrl(left) + A");
}

TEST(KeyCaptureFilter, ADialogShownDuringACaptureGetsTheKeysAndNothingIsRecorded) {
    World w;
    w.StartCapture(kDpadUp);
    ASSERT_TRUE(w.capture.CaptureActive);
    const PcBlockBytes before = w.PcModel().PcBlock();
    w.modal = true;
    // Pressed without a dialog open, each of these would be recorded or would end the capture.
    // Passing them on lets the dialog be answered from the keyboard.
    for (const uint8_t key : {uint8_t{0x20}, kVkEnter, kVkEscape, kVkBackspace, uint8_t{0x41}}) {
        EXPECT_EQ(w.Press(key), HookVerdict::Pass) << int(key);
        EXPECT_EQ(w.Release(key), HookVerdict::Pass) << int(key);
    }
    EXPECT_EQ(w.PcModel().PcBlock(), before);
    EXPECT_TRUE(w.capture.CaptureActive) << "the capture goes on once the dialog is answered";
    w.modal = false;
    EXPECT_EQ(w.Press(0x74), HookVerdict::Consume);
    EXPECT_EQ(w.Main(kDpadUp), 0x74);
}

TEST(KeyCaptureFilter, WhatPassesWithoutACapture) {
    struct Case {
        const char* what;
        bool select;
        bool modal;
        uint8_t key;
        uint32_t flags;
        HookVerdict verdict;
    };
    const uint32_t release = kKeyWasDown | kKeyReleased;
    // An open dialog comes first: then everything tried passes. Otherwise releases and repeats are
    // consumed whether or not a label is selected. Of the fresh presses with nothing selected,
    // Enter and Esc are consumed and the other keys tried pass; with a label selected, those tried
    // are consumed.
    const Case cases[] = {
        {"nothing selected: Enter", false, false, kVkEnter, 0, HookVerdict::Consume},
        {"nothing selected: Esc", false, false, kVkEscape, 0, HookVerdict::Consume},
        {"nothing selected: A", false, false, 0x41, 0, HookVerdict::Pass},
        {"nothing selected: Backspace", false, false, kVkBackspace, 0, HookVerdict::Pass},
        {"nothing selected: Tab", false, false, 0x09, 0, HookVerdict::Pass},
        {"nothing selected: a release", false, false, 0x41, release, HookVerdict::Consume},
        {"nothing selected: a repeat", false, false, 0x41, kKeyWasDown, HookVerdict::Consume},
        {"selected: A", true, false, 0x41, 0, HookVerdict::Consume},
        {"selected: Backspace", true, false, kVkBackspace, 0, HookVerdict::Consume},
        {"selected: Enter", true, false, kVkEnter, 0, HookVerdict::Consume},
        {"selected: a release", true, false, 0x41, release, HookVerdict::Consume},
        {"dialog: a release", false, true, 0x20, release, HookVerdict::Pass},
        {"dialog: Enter's release", false, true, kVkEnter, release, HookVerdict::Pass},
        {"dialog: a repeat", false, true, 0x41, kKeyWasDown, HookVerdict::Pass},
        {"dialog: Enter", false, true, kVkEnter, 0, HookVerdict::Pass},
        {"dialog: Esc", false, true, kVkEscape, 0, HookVerdict::Pass},
        {"dialog: Space", false, true, 0x20, 0, HookVerdict::Pass},
        {"selected, dialog: Enter", true, true, kVkEnter, 0, HookVerdict::Pass},
    };
    for (const Case& c : cases) {
        World w;
        // The top left corner is part of the label, so this selects slot 15 without starting a
        // capture.
        if (c.select) w.MoveTo(kDpadUpRect.left, kDpadUpRect.top);
        ASSERT_EQ(w.capture.SelectedSlot, c.select ? kDpadUp : -1);
        w.modal = c.modal;
        const PcBlockBytes before = w.PcModel().PcBlock();
        EXPECT_EQ(w.capture.KeyCaptureFilter(kHookAction, c.key, c.flags, w.keys, w.modal), c.verdict) << c.what;
        EXPECT_EQ(w.PcModel().PcBlock(), before) << c.what;
        EXPECT_FALSE(w.capture.CaptureActive) << c.what;
        EXPECT_TRUE(w.view.refreshed.empty()) << c.what;
    }
}

TEST(KeyCaptureFilter, ReleasesRepeatsAndOtherActionsDuringACaptureAreConsumedUnrecorded) {
    World w;
    w.StartCapture(kDpadUp);
    w.keys.Press(0x41);
    EXPECT_EQ(w.Repeat(0x41), HookVerdict::Consume);
    EXPECT_EQ(w.Release(0x41), HookVerdict::Consume);
    EXPECT_EQ(w.Release(kVkEscape), HookVerdict::Consume);
    // A fresh press, but with an action code other than kHookAction: consumed without being
    // recorded.
    EXPECT_EQ(w.capture.KeyCaptureFilter(3, 0x41, 0, w.keys, false), HookVerdict::Consume);
    EXPECT_EQ(w.Main(kDpadUp), 0x31);
    EXPECT_TRUE(w.capture.CaptureActive);
    // Still the text from the start of the capture, as no key has been taken.
    EXPECT_EQ(w.view.texts[kDpadUp], "???");
}

TEST(KeyCaptureLabelSteps, PointerSelectsTheLabelUnderItOnlyOutsideACapture) {
    World w;
    w.MoveTo(19, 133);
    EXPECT_EQ(w.capture.SelectedSlot, kDpadUp);
    EXPECT_EQ(w.view.hint, SelectHintText);
    EXPECT_EQ(w.view.invalidated, std::vector<int>{kDpadUp});
    w.view.invalidated.clear();
    w.MoveTo(60, 150);  // same label: nothing to do
    EXPECT_TRUE(w.view.invalidated.empty());
    w.MoveTo(470, 120);  // straight onto Start
    EXPECT_EQ(w.capture.SelectedSlot, kStart);
    // The label left behind is invalidated as well as the one entered; otherwise the old one would
    // keep its selected look.
    EXPECT_EQ(w.view.invalidated, (std::vector<int>{kDpadUp, kStart}));
    w.MoveTo(10, 10);
    EXPECT_EQ(w.capture.SelectedSlot, -1);
    // The default hint comes back from the page's button part, not from the label steps.
    EXPECT_EQ(w.view.hint, SelectHintText);

    w.StartCapture(kDpadUp);
    EXPECT_EQ(w.view.hint, CaptureHintText);
    EXPECT_EQ(w.view.texts[kDpadUp], "???");
    EXPECT_EQ(w.Main(kDpadUp), 0x31) << "the slot changes with the first key only";
    w.MoveTo(470, 120);
    EXPECT_EQ(w.capture.SelectedSlot, kDpadUp);
    EXPECT_TRUE(w.capture.CaptureActive);
}

TEST(KeyCaptureLabelSteps, ClicksEndTheCaptureInsideOrOutsideTheLabel) {
    {
        World w;
        w.StartCapture(kDpadUp);
        w.capture.LeftButtonDown(119, 159);  // a second click inside, without a key
        EXPECT_FALSE(w.capture.CaptureActive);
        EXPECT_EQ(w.capture.SelectedSlot, kDpadUp);
        EXPECT_EQ(w.view.texts[kDpadUp], "1");
        EXPECT_EQ(w.view.hint, SelectHintText);
        w.capture.LeftButtonDown(60, 150);  // and a third starts again
        EXPECT_TRUE(w.capture.CaptureActive);
    }
    {
        World w;
        w.StartCapture(kDpadUp);
        w.keys.Press(0x41);
        w.Press(0x41);
        // A click outside ends the capture and drops the selection, keeping the A. It doesn't pass
        // on to Start: that label needs a move onto it first and then a click of its own.
        w.capture.LeftButtonDown(470, 120);  // on another label
        EXPECT_FALSE(w.capture.CaptureActive);
        EXPECT_EQ(w.capture.SelectedSlot, -1);
        EXPECT_EQ(w.view.texts[kDpadUp], "A");
        EXPECT_EQ(w.view.hint, DefaultHintText);
    }
    {
        World w;
        w.capture.LeftButtonDown(60, 150);  // nothing selected: nothing happens
        EXPECT_EQ(w.capture.SelectedSlot, -1);
        EXPECT_FALSE(w.capture.CaptureActive);
        w.MoveTo(60, 150);
        w.capture.EndSelection();  // a command button or the PS3 tab
        EXPECT_EQ(w.capture.SelectedSlot, -1);
        // A single entry: the click with nothing selected has refreshed no label, and EndSelection
        // refreshes the one it lets go.
        EXPECT_EQ(w.view.refreshed, std::vector<int>{kDpadUp});
        EXPECT_EQ(w.view.hint, DefaultHintText);
    }
}

TEST(KeyCaptureLabelSteps, SlotsWithoutALabelCannotBeSelected) {
    World w;
    // Steps of 7 pixels try 115 by 86 points across the 800 by 600 page. One World serves for all,
    // as moves alone start no capture and the selection keeps following the pointer.
    for (int x = 0; x < 800; x += 7)
        for (int y = 0; y < 600; y += 7) {
            w.MoveTo(x, y);
            if (w.capture.SelectedSlot != -1) {
                EXPECT_TRUE(PcSlotHasLabel(w.capture.SelectedSlot)) << x << "," << y;
            }
        }
}

}  // namespace
}  // namespace zx
