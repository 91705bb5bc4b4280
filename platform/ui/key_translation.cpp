#include "platform/ui/key_translation.h"

#include <xkbcommon/xkbcommon-keysyms.h>

#include <array>

#include "platform/ui/virtual_keys.h"

namespace zx {

namespace {

struct X11KeyEntry {
    uint32_t code;  // a keycode or a keysym
    uint8_t key;
};

// The modifier keys by their keycode, which tells left from right whatever keysym the layout's
// current level gives them (the left Alt key reads Meta_L while Shift is down).
constexpr X11KeyEntry kModifierKeycodes[] = {
    {37, kVkLControl}, {50, kVkLShift}, {62, kVkRShift}, {64, kVkLAlt},
    {105, kVkRControl}, {108, kVkRAlt}, {133, kVkLWin}, {134, kVkRWin},
};

// A modifier keysym on a keycode of its own (a remapped keyboard) still tells its side; Qt's
// Meta is the Windows key, X's Meta the Alt key; Break is Ctrl+Pause.
constexpr X11KeyEntry kKeysymCodes[] = {
    {XKB_KEY_Shift_R, kVkRShift}, {XKB_KEY_Control_R, kVkRControl}, {XKB_KEY_Meta_L, kVkLAlt},
    {XKB_KEY_Meta_R, kVkRAlt},    {XKB_KEY_Alt_R, kVkRAlt},         {XKB_KEY_Break, kVkCancel},
};

template <std::size_t N>
uint8_t Find(const X11KeyEntry (&table)[N], uint32_t code) {
    for (const X11KeyEntry& e : table)
        if (e.code == code) return e.key;
    return 0;
}

// Shift, Ctrl, Caps Lock, Meta, Alt, Super, Hyper and AltGr: the keys whose side the keycode settles.
constexpr bool IsModifierKeysym(uint32_t keysym) {
    return (keysym >= XKB_KEY_Shift_L && keysym <= XKB_KEY_Hyper_R) || keysym == XKB_KEY_ISO_Level3_Shift;
}

constexpr uint8_t Letter(char c) { return static_cast<uint8_t>(kVkA + (c - 'A')); }
constexpr uint8_t Digit(int d) { return static_cast<uint8_t>(kVk0 + d); }
constexpr uint8_t Numpad(int d) { return static_cast<uint8_t>(kVkNumpad0 + d); }
constexpr uint8_t F(int n) { return static_cast<uint8_t>(kVkF1 + n - 1); }

// The US layout's key at each position, by X keycode. Keycodes count the kernel's key numbers
// plus 8 whatever the layout, so they name positions as a USB keyboard's usages do. The keypad
// keys are their digits, which name the position whatever Num Lock says.
constexpr X11KeyEntry kUsKeysByKeycode[] = {
    {9, kVkEscape}, {67, F(1)}, {68, F(2)}, {69, F(3)}, {70, F(4)}, {71, F(5)}, {72, F(6)},
    {73, F(7)}, {74, F(8)}, {75, F(9)}, {76, F(10)}, {95, F(11)}, {96, F(12)},
    {107, kVkPrintScreen}, {78, kVkScrollLock}, {127, kVkPause},
    // The main block, row by row.
    {49, kVkGrave}, {10, Digit(1)}, {11, Digit(2)}, {12, Digit(3)}, {13, Digit(4)}, {14, Digit(5)},
    {15, Digit(6)}, {16, Digit(7)}, {17, Digit(8)}, {18, Digit(9)}, {19, Digit(0)}, {20, kVkMinus},
    {21, kVkEquals}, {22, kVkBackspace},
    {23, kVkTab}, {24, Letter('Q')}, {25, Letter('W')}, {26, Letter('E')}, {27, Letter('R')},
    {28, Letter('T')}, {29, Letter('Y')}, {30, Letter('U')}, {31, Letter('I')}, {32, Letter('O')},
    {33, Letter('P')}, {34, kVkLeftBracket}, {35, kVkRightBracket}, {51, kVkBackslash},
    {66, kVkCapsLock}, {38, Letter('A')}, {39, Letter('S')}, {40, Letter('D')}, {41, Letter('F')},
    {42, Letter('G')}, {43, Letter('H')}, {44, Letter('J')}, {45, Letter('K')}, {46, Letter('L')},
    {47, kVkSemicolon}, {48, kVkQuote}, {36, kVkEnter},
    {50, kVkLShift}, {94, kVkOem102}, {52, Letter('Z')}, {53, Letter('X')}, {54, Letter('C')},
    {55, Letter('V')}, {56, Letter('B')}, {57, Letter('N')}, {58, Letter('M')}, {59, kVkComma},
    {60, kVkPeriod}, {61, kVkSlash}, {62, kVkRShift},
    {37, kVkLControl}, {133, kVkLWin}, {64, kVkLAlt}, {65, kVkSpace}, {108, kVkRAlt}, {134, kVkRWin},
    {135, kVkApps}, {105, kVkRControl},
    // Between the main block and the keypad.
    {118, kVkInsert}, {110, kVkHome}, {112, kVkPageUp}, {119, kVkDelete}, {115, kVkEnd},
    {117, kVkPageDown}, {111, kVkUp}, {113, kVkLeft}, {116, kVkDown}, {114, kVkRight},
    // The keypad.
    {77, kVkNumLock}, {106, kVkDivide}, {63, kVkMultiply}, {82, kVkSubtract}, {79, Numpad(7)},
    {80, Numpad(8)}, {81, Numpad(9)}, {86, kVkAdd}, {83, Numpad(4)}, {84, Numpad(5)}, {85, Numpad(6)},
    {87, Numpad(1)}, {88, Numpad(2)}, {89, Numpad(3)}, {104, kVkEnter}, {90, Numpad(0)}, {91, kVkDecimal},
    // F13 to F24, and the extra keys of larger keyboards that have a code of their own.
    {191, F(13)}, {192, F(14)}, {193, F(15)}, {194, F(16)}, {195, F(17)}, {196, F(18)},
    {197, F(19)}, {198, F(20)}, {199, F(21)}, {200, F(22)}, {201, F(23)}, {202, F(24)},
    {218, kVkPrintScreen}, {146, kVkHelp}, {150, kVkSleep}, {121, kVkVolumeMute},
    {122, kVkVolumeDown}, {123, kVkVolumeUp}, {171, kVkMediaNext}, {172, kVkMediaPlayPause},
    {173, kVkMediaPrevious}, {174, kVkMediaStop}, {163, kVkLaunchMail}, {164, kVkBrowserFavorites},
    {166, kVkBrowserBack}, {167, kVkBrowserForward}, {180, kVkBrowserHome}, {181, kVkBrowserRefresh},
    {225, kVkBrowserSearch},
};

constexpr bool EachKeycodeOnce() {
    for (const X11KeyEntry& a : kUsKeysByKeycode) {
        int seen = 0;
        for (const X11KeyEntry& b : kUsKeysByKeycode) seen += a.code == b.code;
        if (seen != 1 || a.code > 255) return false;
    }
    return true;
}
static_assert(EachKeycodeOnce(), "a position is one key");

constexpr std::array<uint8_t, 256> BuildUsKeyIndex() {
    std::array<uint8_t, 256> keys{};
    for (const X11KeyEntry& e : kUsKeysByKeycode) keys[e.code] = e.key;
    return keys;
}
constexpr std::array<uint8_t, 256> kUsKeyAtKeycode = BuildUsKeyIndex();

}  // namespace

uint8_t VirtualKeyFromX11(uint32_t keysym, uint32_t keycode) {
    if (IsModifierKeysym(keysym)) {
        if (const uint8_t key = Find(kModifierKeycodes, keycode)) return key;
    }
    return Find(kKeysymCodes, keysym);
}

uint8_t UsVirtualKeyAtKeycode(uint32_t keycode) {
    return keycode < kUsKeyAtKeycode.size() ? kUsKeyAtKeycode[keycode] : 0;
}

}  // namespace zx
