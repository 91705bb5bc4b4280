// The US layout's key at each X keycode: what a key whose symbol has no code of its own is
// captured as. The keycodes are those of the evdev keymap (the kernel's key number plus 8).
#ifndef _WIN32
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "platform/ui/key_translation.h"
#include "platform/ui/virtual_keys.h"

namespace zx {
namespace {

TEST(UsKeyPositions, KeycodesNameTheUsKeyAtTheirPlace) {
    struct Case {
        uint32_t keycode;
        uint8_t key;
        const char* what;
    };
    const Case cases[] = {
        // The keys a German layout gives symbols of no US key, and its swapped letters.
        {20, kVkMinus, "ß on a German layout"},
        {21, kVkEquals, "the dead acute"},
        {34, kVkLeftBracket, "ü"},
        {47, kVkSemicolon, "ö"},
        {48, kVkQuote, "ä"},
        {49, kVkGrave, "the dead circumflex"},
        {35, kVkRightBracket, "plus"},
        {51, kVkBackslash, "number sign"},
        {94, kVkOem102, "less and greater, beside the left Shift"},
        {29, 0x59, "Y, Z on a German layout"},
        {52, 0x5A, "Z, Y on a German layout"},
        {24, 0x51, "Q"},
        {38, 0x41, "A"},
        {58, 0x4D, "M"},
        {10, 0x31, "1"},
        {19, 0x30, "0"},
        {59, kVkComma, "comma"},
        {60, kVkPeriod, "period"},
        {61, kVkSlash, "slash"},
        {9, kVkEscape, "Escape"},
        {22, kVkBackspace, "Backspace"},
        {23, kVkTab, "Tab"},
        {36, kVkEnter, "Return"},
        {65, kVkSpace, "Space"},
        {66, kVkCapsLock, "Caps Lock"},
        {67, 0x70, "F1"},
        {71, 0x74, "F5"},
        {76, 0x79, "F10"},
        {95, 0x7A, "F11"},
        {96, 0x7B, "F12"},
        {191, 0x7C, "F13"},
        {202, 0x87, "F24"},
        {107, kVkPrintScreen, "Print"},
        {218, kVkPrintScreen, "Print where a keyboard sends the other print code"},
        {78, kVkScrollLock, "Scroll Lock"},
        {127, kVkPause, "Pause"},
        {37, kVkLControl, "left Ctrl"},
        {105, kVkRControl, "right Ctrl"},
        {50, kVkLShift, "left Shift"},
        {62, kVkRShift, "right Shift"},
        {64, kVkLAlt, "left Alt"},
        {108, kVkRAlt, "right Alt, AltGr"},
        {133, kVkLWin, "left Windows key"},
        {134, kVkRWin, "right Windows key"},
        {135, kVkApps, "Menu"},
        {118, kVkInsert, "Insert"},
        {119, kVkDelete, "Delete"},
        {110, kVkHome, "Home"},
        {115, kVkEnd, "End"},
        {112, kVkPageUp, "Page Up"},
        {117, kVkPageDown, "Page Down"},
        {111, kVkUp, "Up"},
        {116, kVkDown, "Down"},
        {113, kVkLeft, "Left"},
        {114, kVkRight, "Right"},
        {77, kVkNumLock, "Num Lock"},
        {79, kVkNumpad0 + 7, "keypad 7"},
        {84, kVkNumpad0 + 5, "keypad 5"},
        {90, kVkNumpad0, "keypad 0"},
        {91, kVkDecimal, "keypad decimal"},
        {104, kVkEnter, "keypad Enter"},
        {106, kVkDivide, "keypad divide"},
        {63, kVkMultiply, "keypad multiply"},
        {82, kVkSubtract, "keypad minus"},
        {86, kVkAdd, "keypad plus"},
        {121, kVkVolumeMute, "mute"},
        {172, kVkMediaPlayPause, "play/pause"},
        {225, kVkBrowserSearch, "search"},
        // No key of the US layout there.
        {0, 0, "no keycode"},
        {8, 0, "below the first key"},
        {92, 0, "the third-level shift"},
        {93, 0, "a Japanese key"},
        {255, 0, "the last keycode"},
        {256, 0, "past every keycode"},
        {0x10000 + 38, 0, "A's keycode in a higher word"},
    };
    for (const Case& c : cases) EXPECT_EQ(UsVirtualKeyAtKeycode(c.keycode), c.key) << c.what << " (" << c.keycode << ")";
}

// Each key of the US layout's main block, function row and keypad sits at one place, so no two
// keys capture alike and none is missing.
TEST(UsKeyPositions, EveryKeyOfTheBlocksAtExactlyOnePlace) {
    std::map<int, std::set<uint32_t>> placesOf;
    for (uint32_t keycode = 0; keycode < 256; ++keycode)
        if (const uint8_t key = UsVirtualKeyAtKeycode(keycode)) placesOf[key].insert(keycode);

    std::set<int> single;
    for (int c = 0x30; c <= 0x39; ++c) single.insert(c);
    for (int c = 0x41; c <= 0x5A; ++c) single.insert(c);
    for (int c = 0x60; c <= 0x6F; ++c) single.insert(c);
    single.erase(kVkSeparator);
    for (int c = 0x70; c <= 0x87; ++c) single.insert(c);
    for (int c : {kVkSemicolon, kVkEquals, kVkComma, kVkMinus, kVkPeriod, kVkSlash, kVkGrave, kVkLeftBracket,
                  kVkBackslash, kVkRightBracket, kVkQuote, kVkOem102, kVkEscape, kVkBackspace, kVkTab, kVkSpace,
                  kVkCapsLock, kVkLShift, kVkRShift, kVkLControl, kVkRControl, kVkLAlt, kVkRAlt, kVkLWin,
                  kVkRWin, kVkApps, kVkInsert, kVkDelete, kVkHome, kVkEnd, kVkPageUp, kVkPageDown, kVkLeft,
                  kVkUp, kVkRight, kVkDown, kVkNumLock, kVkScrollLock, kVkPause})
        single.insert(c);
    ASSERT_EQ(single.size(), 10u + 26u + 15u + 24u + 39u);
    for (int key : single) EXPECT_EQ(placesOf[key].size(), 1u) << std::hex << key;
    // Enter is the main block's and the keypad's; Print has two keycodes.
    EXPECT_EQ(placesOf[kVkEnter], (std::set<uint32_t>{36, 104}));
    EXPECT_EQ(placesOf[kVkPrintScreen], (std::set<uint32_t>{107, 218}));
}

}  // namespace
}  // namespace zx
#endif
