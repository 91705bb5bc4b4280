// The keyboard layer's plain parts: the key-state table, the tracking of platform key events
// into filter calls, and what an X11 key event tells beyond its Qt key.
#include "platform/ui/keyboard_hook.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#ifndef _WIN32
#include <xkbcommon/xkbcommon-keysyms.h>

#include "platform/ui/key_translation.h"
#endif

namespace zx {
namespace {

// Lists every code that is down, so that a comparison also catches codes set by mistake. The
// counter is an int because a uint8_t would wrap from 255 to 0 and the loop would never end.
std::set<int> DownKeys(const KeyStateTable& t) {
    std::set<int> down;
    for (int c = 0; c < 256; ++c)
        if (t.IsKeyDown(static_cast<uint8_t>(c))) down.insert(c);
    return down;
}

// Pressing a sided key also sets its generic code. Releasing one side must look at the other
// before the generic code is cleared: with both Shift keys down, letting go of the left one leaves
// kVkShift set for the right one.
TEST(KeyStateTable, ASidedModifierHoldsItsGenericCodeUntilBothSidesAreUp) {
    KeyStateTable t;
    t.Press(kVkLShift);
    EXPECT_EQ(DownKeys(t), (std::set<int>{kVkShift, kVkLShift}));
    t.Press(kVkRShift);
    t.Release(kVkLShift);
    EXPECT_EQ(DownKeys(t), (std::set<int>{kVkShift, kVkRShift}));
    t.Release(kVkRShift);
    EXPECT_TRUE(DownKeys(t).empty());

    t.Press(kVkRControl);
    t.Press(kVkLAlt);
    t.Press(0x41);
    t.Press(kVkRightButton);
    EXPECT_EQ(DownKeys(t), (std::set<int>{kVkRightButton, kVkControl, kVkAlt, 0x41, kVkRControl, kVkLAlt}));
    // No left Ctrl is down, so kVkControl goes together with the right one. The Alt codes and the
    // mouse button, which share the table, must not change.
    t.Release(kVkRControl);
    t.Release(0x41);
    EXPECT_EQ(DownKeys(t), (std::set<int>{kVkRightButton, kVkAlt, kVkLAlt}));
    t.Clear();
    EXPECT_TRUE(DownKeys(t).empty());
}

// The mapping must cover exactly the six sided codes. 0x9F and 0xA6 are the neighbours on either
// side of that range and catch a bound that is off by one.
TEST(KeyStateTable, GenericCodes) {
    struct Case {
        uint8_t code, generic;
    };
    const Case cases[] = {
        {kVkLShift, kVkShift}, {kVkRShift, kVkShift}, {kVkLControl, kVkControl},
        {kVkRControl, kVkControl}, {kVkLAlt, kVkAlt}, {kVkRAlt, kVkAlt},
        // Generic codes, the codes around the sided ones and the Windows keys are their own.
        {kVkShift, kVkShift}, {kVkControl, kVkControl}, {kVkAlt, kVkAlt}, {0x9F, 0x9F}, {0xA6, 0xA6},
        {kVkLWin, kVkLWin}, {0x41, 0x41}, {0x00, 0x00}, {0xFF, 0xFF},
    };
    for (const Case& c : cases) EXPECT_EQ(GenericKeyOf(c.code), c.generic) << int(c.code);
}

// Builds an event as the platform would deliver it. A native key of 0 stands for a platform that
// gives no native number, and the time matters only for telling X11 repeats apart.
PlatformKeyEvent Key(bool press, uint8_t key, uint64_t time, uint32_t native = 0, bool repeat = false) {
    PlatformKeyEvent e;
    e.press = press;
    e.key = key;
    e.timestamp = time;
    e.nativeKey = native;
    e.autoRepeat = repeat;
    return e;
}

// After releases that may have gone elsewhere: only what the platform still reports held stays.
TEST(KeyStateTable, KeepOnlyLetsGoOfEverythingButTheHeldModifiersAndButtons) {
    struct Case {
        // Holds just the codes that get pressed. Press adds the generic ones itself, which is why
        // after lists kVkShift where before has only a sided key.
        std::set<int> before;
        HeldNow held;
        std::set<int> after;
        const char* what;
    };
    // HeldNow has one flag per modifier and knows no sides, so the side can come only from what
    // the table already holds. With shift set, a table holding right Shift, left Ctrl and A keeps
    // kVkShift and kVkRShift; a table holding only A ends up empty, since there is no side to
    // keep.
    HeldNow shift;
    shift.shift = true;
    HeldNow ctrlAndLeftButton;
    ctrlAndLeftButton.control = true;
    ctrlAndLeftButton.leftButton = true;
    HeldNow all;
    all.shift = all.control = all.alt = all.windowsKey = true;
    all.leftButton = all.rightButton = all.middleButton = true;
    const Case cases[] = {
        {{kVkF1}, {}, {}, "a key nobody reports"},
        {{kVkF1, kVkLShift}, shift, {kVkShift, kVkLShift}, "F1 goes, Shift stays"},
        {{kVkRShift, kVkLControl, 0x41}, shift, {kVkShift, kVkRShift}, "the side the table had"},
        {{kVkLShift, kVkRShift}, shift, {kVkShift, kVkLShift, kVkRShift}, "both sides"},
        {{0x41}, shift, {}, "a held modifier the table never saw is not made up"},
        {{kVkRControl, kVkLeftButton, kVkRightButton}, ctrlAndLeftButton,
         {kVkControl, kVkRControl, kVkLeftButton}, "buttons as reported"},
        {{kVkLShift, kVkRControl, kVkRAlt, kVkLWin, kVkRWin, kVkLeftButton, kVkRightButton, kVkMiddleButton, 0x5A},
         all,
         {kVkShift, kVkControl, kVkAlt, kVkLShift, kVkRControl, kVkRAlt, kVkLWin, kVkRWin, kVkLeftButton,
          kVkRightButton, kVkMiddleButton},
         "everything held but Z"},
    };
    for (const Case& c : cases) {
        // A fresh table per case, because KeepOnly only takes keys away and leftovers from an
        // earlier case could pass as kept ones.
        KeyStateTable t;
        for (const int code : c.before) t.Press(static_cast<uint8_t>(code));
        t.KeepOnly(c.held);
        EXPECT_EQ(DownKeys(t), c.after) << c.what;
    }
}

// The copy replaces the old contents instead of adding to them: F1 and left Shift were down before
// and are gone afterwards, since the source answers false for them. 0xFF checks that the copy
// reaches the last code.
TEST(KeyStateTable, CopyFromTakesEachCodeAsTheSystemAnswers) {
    struct Real : AsyncKeyState {
        bool IsKeyDown(uint8_t code) const override { return code == kVkShift || code == kVkRShift || code == 0xFF; }
    };
    KeyStateTable t;
    t.Press(kVkF1);
    t.Press(kVkLShift);
    t.CopyFrom(Real());
    EXPECT_EQ(DownKeys(t), (std::set<int>{kVkShift, kVkRShift, 0xFF}));
}

// The filter and the table see different things: the filter event carries kVkControl for the left
// Ctrl key, while the table holds both the sided and the generic code. A first press has no flags;
// a release carries kKeyWasDown as well as kKeyReleased, because the key was down until then.
TEST(KeyEventTracker, ModifiersReachTheFilterInTheirGenericFormAndReleasesAsKeysThatWereDown) {
    KeyEventTracker tracker(false);
    FilterKeyEvent f = tracker.Track(Key(true, kVkLControl, 1));
    EXPECT_EQ(f.key, kVkControl);
    EXPECT_EQ(f.flags, 0u);
    EXPECT_TRUE(tracker.Keys().IsKeyDown(kVkLControl));
    EXPECT_TRUE(tracker.Keys().IsKeyDown(kVkControl));
    f = tracker.Track(Key(true, 0x41, 2));
    EXPECT_EQ(f.key, 0x41);
    EXPECT_EQ(f.flags, 0u);
    f = tracker.Track(Key(false, 0x41, 3));
    EXPECT_EQ(f.flags, kKeyWasDown | kKeyReleased);
    EXPECT_FALSE(tracker.Keys().IsKeyDown(0x41));
    f = tracker.Track(Key(false, kVkLControl, 4));
    EXPECT_EQ(f.key, kVkControl);
    EXPECT_FALSE(tracker.Keys().IsKeyDown(kVkControl));
}

// X11 can deliver an auto-repeat as a release and a press with the same time, neither of them
// flagged. The tracker therefore compares a press with the release just before it: the same native
// key at time 10 is a repeat, at time 11 a new press. Without native numbers the key codes are
// compared instead. Outside X11 only the platform's flag counts.
TEST(KeyEventTracker, AutoRepeats) {
    struct Case {
        const char* what;
        bool x11;
        PlatformKeyEvent release, press;
        bool repeat;
    };
    const Case cases[] = {
        {"flagged by the platform", false, Key(false, 0x41, 10, 38, true), Key(true, 0x41, 10, 38, true), true},
        {"X11: same key, same time, unflagged", true, Key(false, 0x41, 10, 38), Key(true, 0x41, 10, 38), true},
        {"X11: same key, later", true, Key(false, 0x41, 10, 38), Key(true, 0x41, 11, 38), false},
        {"X11: another key, same time", true, Key(false, 0x41, 10, 38), Key(true, 0x53, 10, 39), false},
        {"X11 without native numbers: same code", true, Key(false, 0x41, 10), Key(true, 0x41, 10), true},
        {"elsewhere: same key, same time", false, Key(false, 0x41, 10, 38), Key(true, 0x41, 10, 38), false},
    };
    for (const Case& c : cases) {
        KeyEventTracker tracker(c.x11);
        // The key goes down first, at time 5, so that the release that follows ends a real press
        // and the times equal to 10 belong to the tested pair alone.
        tracker.Track(Key(true, c.release.key, 5, c.release.nativeKey));
        const FilterKeyEvent up = tracker.Track(c.release);
        EXPECT_EQ(up.flags, kKeyWasDown | kKeyReleased) << c.what;
        // A release that belongs to an auto-repeat leaves the key down.
        EXPECT_EQ(tracker.Keys().IsKeyDown(c.release.key), c.release.autoRepeat) << c.what;
        // An unflagged X11 release has already cleared the key, since nothing showed yet that a
        // repeat was coming. The press puts it back down and reports kKeyWasDown, so the filter
        // sees a repeat all the same.
        const FilterKeyEvent down = tracker.Track(c.press);
        EXPECT_EQ(down.flags, c.repeat ? kKeyWasDown : 0u) << c.what;
        EXPECT_TRUE(tracker.Keys().IsKeyDown(c.press.key)) << c.what;
    }
}

// The press of S at time 9 comes between the release of A and its next press. Comparing times
// alone would take that last press for a repeat, so an event in between must make the tracker
// forget the release.
TEST(KeyEventTracker, ARepeatIsRecognisedOnlyRightAfterItsRelease) {
    KeyEventTracker tracker(true);
    tracker.Track(Key(true, 0x41, 1, 38));
    tracker.Track(Key(false, 0x41, 9, 38));
    EXPECT_EQ(tracker.Track(Key(true, 0x53, 9, 39)).flags, 0u);
    // The release is no longer the last event: a press of A at its time is a new press.
    EXPECT_EQ(tracker.Track(Key(true, 0x41, 9, 38)).flags, 0u);
}

#ifndef _WIN32
// A result of 0 means that the keysym and keycode settle nothing and the Qt key is used.
TEST(X11Keys, TheKeycodeSettlesAModifiersSideAndTheKeysymWhatTheQtKeyCannotSay) {
    struct Case {
        uint32_t keysym, keycode;
        uint8_t key;
        const char* what;
    };
    // The keysym must first be a modifier before the keycode has a say: "a" on keycode 50 gives 0,
    // though Shift_L there gives left Shift. After that the keycode wins over the side in the
    // keysym, so Meta_L is left Alt on 64 and right Alt on 108. Caps_Lock counts as Ctrl only on
    // keycode 37, not on 66. Break and Pause share keycode 127, so there the keysym alone decides.
    const Case cases[] = {
        {XKB_KEY_Shift_L, 50, kVkLShift, "Shift_L"},
        {XKB_KEY_Shift_R, 62, kVkRShift, "Shift_R"},
        {XKB_KEY_Control_L, 37, kVkLControl, "Control_L"},
        {XKB_KEY_Control_R, 105, kVkRControl, "Control_R"},
        {XKB_KEY_Alt_L, 64, kVkLAlt, "Alt_L"},
        {XKB_KEY_Alt_R, 108, kVkRAlt, "Alt_R"},
        {XKB_KEY_Super_L, 133, kVkLWin, "Super_L"},
        {XKB_KEY_Super_R, 134, kVkRWin, "Super_R"},
        {XKB_KEY_Meta_L, 64, kVkLAlt, "Meta_L: left Alt with Shift down"},
        {XKB_KEY_Meta_L, 108, kVkRAlt, "Meta_L on the right Alt key"},
        {XKB_KEY_ISO_Level3_Shift, 108, kVkRAlt, "ISO_Level3_Shift: AltGr"},
        {XKB_KEY_Shift_L, 62, kVkRShift, "Shift_L on the right Shift key"},
        {XKB_KEY_Caps_Lock, 37, kVkLControl, "Caps_Lock on the left Ctrl key"},
        // A modifier on a keycode of another key keeps the side its keysym names.
        {XKB_KEY_Shift_R, 66, kVkRShift, "Shift_R remapped"},
        {XKB_KEY_Control_R, 66, kVkRControl, "Control_R remapped"},
        {XKB_KEY_Alt_R, 66, kVkRAlt, "Alt_R remapped"},
        {XKB_KEY_Meta_L, 0, kVkLAlt, "Meta_L, keycode unknown"},
        {XKB_KEY_Meta_R, 0, kVkRAlt, "Meta_R, keycode unknown"},
        {XKB_KEY_Break, 127, kVkCancel, "Break: Ctrl+Pause"},
        // Left-hand modifiers and every other key: the Qt key decides.
        {XKB_KEY_Shift_L, 66, 0, "Shift_L remapped"},
        {XKB_KEY_Control_L, 0, 0, "Control_L, keycode unknown"},
        {XKB_KEY_Caps_Lock, 66, 0, "Caps_Lock"},
        {XKB_KEY_a, 50, 0, "a on the left Shift key: not a modifier"},
        {XKB_KEY_F5, 71, 0, "F5"},
        {XKB_KEY_Pause, 127, 0, "Pause"},
        {XKB_KEY_NoSymbol, 0, 0, "no keysym"},
    };
    for (const Case& c : cases) EXPECT_EQ(VirtualKeyFromX11(c.keysym, c.keycode), c.key) << c.what;
}
#endif

}  // namespace
}  // namespace zx
