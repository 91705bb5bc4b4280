#include "platform/ui/key_translation.h"

#include <xkbcommon/xkbcommon-keysyms.h>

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

}  // namespace

uint8_t VirtualKeyFromX11(uint32_t keysym, uint32_t keycode) {
    if (IsModifierKeysym(keysym)) {
        if (const uint8_t key = Find(kModifierKeycodes, keycode)) return key;
    }
    return Find(kKeysymCodes, keysym);
}

}  // namespace zx
