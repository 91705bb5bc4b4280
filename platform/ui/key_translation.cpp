#include "platform/ui/key_translation.h"

#include <algorithm>
#include <iterator>

namespace zx {

namespace {

constexpr bool SortedByKeysym() {
    for (std::size_t i = 1; i < std::size(KeysymTable); ++i)
        if (KeysymTable[i - 1].keysym >= KeysymTable[i].keysym) return false;
    return true;
}
static_assert(SortedByKeysym(), "KeysymTable must stay sorted for the binary search");

// Shift, Ctrl, Alt, Meta, Super, Hyper and AltGr: the keys whose side the keycode settles.
constexpr bool IsModifierKeysym(uint32_t keysym) { return (keysym >= 0xFFE1 && keysym <= 0xFFEE) || keysym == 0xFE03; }

}  // namespace

uint8_t VirtualKeyFromKeysym(uint32_t keysym, uint32_t keycode) {
    if (IsModifierKeysym(keysym)) {
        for (const auto& entry : ModifierKeycodes)
            if (entry.keycode == keycode) return entry.key;
    }
    const auto* end = std::end(KeysymTable);
    const auto* it = std::lower_bound(std::begin(KeysymTable), end, keysym,
                                      [](const KeysymEntry& e, uint32_t sym) { return e.keysym < sym; });
    return it != end && it->keysym == keysym ? it->key : 0;
}

}  // namespace zx
