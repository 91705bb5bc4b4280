// The keyboard layer's plain parts: the key-state table, the tracking of platform key events
// into filter calls, and the X11 keysym table.
#include "platform/ui/keyboard_hook.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "platform/ui/key_translation.h"

namespace zx {
namespace {

std::set<int> DownKeys(const KeyStateTable& t) {
    std::set<int> down;
    for (int c = 0; c < 256; ++c)
        if (t.IsKeyDown(static_cast<uint8_t>(c))) down.insert(c);
    return down;
}

TEST(KeyStateTable, ASidedModifierHoldsItsGenericCodeUntilBothSidesAreUp) {
    KeyStateTable t;
    t.Press(0xA0);
    EXPECT_EQ(DownKeys(t), (std::set<int>{0x10, 0xA0}));
    t.Press(0xA1);
    t.Release(0xA0);
    EXPECT_EQ(DownKeys(t), (std::set<int>{0x10, 0xA1}));
    t.Release(0xA1);
    EXPECT_TRUE(DownKeys(t).empty());

    t.Press(0xA3);
    t.Press(0xA4);
    t.Press(0x41);
    t.Press(0x02);
    EXPECT_EQ(DownKeys(t), (std::set<int>{0x02, 0x11, 0x12, 0x41, 0xA3, 0xA4}));
    t.Release(0xA3);
    t.Release(0x41);
    EXPECT_EQ(DownKeys(t), (std::set<int>{0x02, 0x12, 0xA4}));
    t.Clear();
    EXPECT_TRUE(DownKeys(t).empty());
}

TEST(KeyStateTable, GenericCodes) {
    const uint8_t expected[6] = {0x10, 0x10, 0x11, 0x11, 0x12, 0x12};
    for (int c = 0; c < 256; ++c) {
        const auto code = static_cast<uint8_t>(c);
        EXPECT_EQ(GenericKeyOf(code), c >= 0xA0 && c <= 0xA5 ? expected[c - 0xA0] : code) << c;
    }
}

PlatformKeyEvent Key(bool press, uint8_t key, uint64_t time, uint32_t native = 0, bool repeat = false) {
    PlatformKeyEvent e;
    e.press = press;
    e.key = key;
    e.timestamp = time;
    e.nativeKey = native;
    e.autoRepeat = repeat;
    return e;
}

TEST(KeyEventTracker, ModifiersReachTheFilterInTheirGenericFormAndReleasesAsKeysThatWereDown) {
    KeyEventTracker tracker(false);
    FilterKeyEvent f = tracker.Track(Key(true, 0xA2, 1));
    EXPECT_EQ(f.key, 0x11);
    EXPECT_EQ(f.flags, 0u);
    EXPECT_TRUE(tracker.Keys().IsKeyDown(0xA2));
    EXPECT_TRUE(tracker.Keys().IsKeyDown(0x11));
    f = tracker.Track(Key(true, 0x41, 2));
    EXPECT_EQ(f.key, 0x41);
    EXPECT_EQ(f.flags, 0u);
    f = tracker.Track(Key(false, 0x41, 3));
    EXPECT_EQ(f.flags, kKeyWasDown | kKeyReleased);
    EXPECT_FALSE(tracker.Keys().IsKeyDown(0x41));
    f = tracker.Track(Key(false, 0xA2, 4));
    EXPECT_EQ(f.key, 0x11);
    EXPECT_FALSE(tracker.Keys().IsKeyDown(0x11));
}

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
        tracker.Track(Key(true, c.release.key, 5, c.release.nativeKey));
        const FilterKeyEvent up = tracker.Track(c.release);
        EXPECT_EQ(up.flags, kKeyWasDown | kKeyReleased) << c.what;
        // A release that belongs to an auto-repeat leaves the key down.
        EXPECT_EQ(tracker.Keys().IsKeyDown(c.release.key), c.release.autoRepeat) << c.what;
        const FilterKeyEvent down = tracker.Track(c.press);
        EXPECT_EQ(down.flags, c.repeat ? kKeyWasDown : 0u) << c.what;
        EXPECT_TRUE(tracker.Keys().IsKeyDown(c.press.key)) << c.what;
    }
}

TEST(KeyEventTracker, ARepeatIsRecognisedOnlyRightAfterItsRelease) {
    KeyEventTracker tracker(true);
    tracker.Track(Key(true, 0x41, 1, 38));
    tracker.Track(Key(false, 0x41, 9, 38));
    EXPECT_EQ(tracker.Track(Key(true, 0x53, 9, 39)).flags, 0u);
    // The release is no longer the last event: a press of A at its time is a new press.
    EXPECT_EQ(tracker.Track(Key(true, 0x41, 9, 38)).flags, 0u);
}

TEST(KeysymTable, UsLayoutKeysReadAsTheirVirtualKeyCodes) {
    struct Case {
        uint32_t keysym;
        uint32_t keycode;
        uint8_t key;
        const char* what;
    };
    const Case cases[] = {
        {0x0061, 38, 0x41, "a"},
        {0x0041, 38, 0x41, "A"},
        {0x007A, 52, 0x5A, "z"},
        {0x0031, 10, 0x31, "1"},
        {0x0021, 10, 0x31, "exclam: Shift+1"},
        {0x0040, 11, 0x32, "at: Shift+2"},
        {0x0029, 19, 0x30, "parenright: Shift+0"},
        {0x0030, 19, 0x30, "0"},
        {0x0020, 65, 0x20, "space"},
        {0xFF0D, 36, 0x0D, "Return"},
        {0xFF8D, 104, 0x0D, "KP_Enter"},
        {0xFF1B, 9, 0x1B, "Escape"},
        {0xFF08, 22, 0x08, "BackSpace"},
        {0xFF09, 23, 0x09, "Tab"},
        {0xFE20, 23, 0x09, "ISO_Left_Tab: Shift+Tab"},
        {0xFFBE, 67, 0x70, "F1"},
        {0xFFC9, 96, 0x7B, "F12"},
        {0xFFD5, 0, 0x87, "F24"},
        {0xFFB0, 90, 0x60, "KP_0"},
        {0xFFB9, 81, 0x69, "KP_9"},
        {0xFF9E, 90, 0x2D, "KP_Insert: KP_0 without Num Lock"},
        {0xFF9D, 84, 0x0C, "KP_Begin: KP_5 without Num Lock"},
        {0xFFAA, 63, 0x6A, "KP_Multiply"},
        {0xFFAB, 86, 0x6B, "KP_Add"},
        {0xFFAD, 82, 0x6D, "KP_Subtract"},
        {0xFFAE, 91, 0x6E, "KP_Decimal"},
        {0xFFAF, 106, 0x6F, "KP_Divide"},
        {0xFF50, 110, 0x24, "Home"},
        {0xFF51, 113, 0x25, "Left"},
        {0xFF52, 111, 0x26, "Up"},
        {0xFF53, 114, 0x27, "Right"},
        {0xFF54, 116, 0x28, "Down"},
        {0xFF55, 112, 0x21, "Prior"},
        {0xFF56, 117, 0x22, "Next"},
        {0xFF57, 115, 0x23, "End"},
        {0xFF63, 118, 0x2D, "Insert"},
        {0xFFFF, 119, 0x2E, "Delete"},
        {0xFF13, 127, 0x13, "Pause"},
        {0xFF61, 107, 0x2C, "Print"},
        {0xFF14, 78, 0x91, "Scroll_Lock"},
        {0xFF7F, 77, 0x90, "Num_Lock"},
        {0xFFE5, 66, 0x14, "Caps_Lock"},
        {0xFF67, 135, 0x5D, "Menu"},
        {0x003B, 47, 0xBA, "semicolon"},
        {0x003A, 47, 0xBA, "colon"},
        {0x003D, 21, 0xBB, "equal"},
        {0x002B, 21, 0xBB, "plus"},
        {0x002C, 59, 0xBC, "comma"},
        {0x003C, 59, 0xBC, "less"},
        {0x002D, 20, 0xBD, "minus"},
        {0x005F, 20, 0xBD, "underscore"},
        {0x002E, 60, 0xBE, "period"},
        {0x003F, 61, 0xBF, "question"},
        {0x0060, 49, 0xC0, "grave"},
        {0x007E, 49, 0xC0, "asciitilde"},
        {0x005B, 34, 0xDB, "bracketleft"},
        {0x007B, 34, 0xDB, "braceleft"},
        {0x005C, 51, 0xDC, "backslash"},
        {0x007C, 51, 0xDC, "bar"},
        {0x005D, 35, 0xDD, "bracketright"},
        {0x0027, 48, 0xDE, "apostrophe"},
        {0x0022, 48, 0xDE, "quotedbl"},
        {0xFFE1, 50, 0xA0, "Shift_L"},
        {0xFFE2, 62, 0xA1, "Shift_R"},
        {0xFFE3, 37, 0xA2, "Control_L"},
        {0xFFE4, 105, 0xA3, "Control_R"},
        {0xFFE9, 64, 0xA4, "Alt_L"},
        {0xFFEA, 108, 0xA5, "Alt_R"},
        {0xFFE7, 64, 0xA4, "Meta_L: left Alt with Shift down"},
        {0xFFE7, 108, 0xA5, "Meta_L on the right Alt key"},
        {0xFE03, 108, 0xA5, "ISO_Level3_Shift: AltGr"},
        {0xFFE1, 0, 0xA0, "Shift_L, keycode unknown"},
        {0xFFE4, 0, 0xA3, "Control_R, keycode unknown"},
        {0xFFEB, 133, 0x5B, "Super_L"},
        {0xFFEC, 134, 0x5C, "Super_R"},
        {0x1008FF12, 121, 0xAD, "XF86AudioMute"},
        {0x00E9, 0, 0x00, "eacute: not on the US layout"},
        {0xFE52, 0, 0x00, "dead_circumflex"},
        {0x0000, 0, 0x00, "no keysym"},
        {0x0061, 64, 0x41, "the keycode matters for modifiers only"},
    };
    for (const Case& c : cases) EXPECT_EQ(VirtualKeyFromKeysym(c.keysym, c.keycode), c.key) << c.what;
}

TEST(KeysymTable, LettersAndDigitsWhole) {
    for (uint32_t i = 0; i < 26; ++i) {
        EXPECT_EQ(VirtualKeyFromKeysym(0x61 + i), 0x41 + i);
        EXPECT_EQ(VirtualKeyFromKeysym(0x41 + i), 0x41 + i);
    }
    for (uint32_t i = 0; i < 10; ++i) {
        EXPECT_EQ(VirtualKeyFromKeysym(0x30 + i), 0x30 + i);
        EXPECT_EQ(VirtualKeyFromKeysym(0xFFB0 + i), 0x60 + i);
    }
    for (uint32_t i = 0; i < 24; ++i) EXPECT_EQ(VirtualKeyFromKeysym(0xFFBE + i), 0x70 + i);
}

}  // namespace
}  // namespace zx
