/*
 * Turns a key message's native codes into the sided code the key table uses, and reads a key's
 * live state through a query function that can be replaced.
 */
#include "platform/ui/win32/win32_keys.h"

#include <windows.h>

namespace zx {

namespace {
constexpr uint32_t kScanRightShift = 0x36;
constexpr uint32_t kScanExtendedBit = 0x100;
constexpr uint32_t kScanExtendedPrefix = 0xE000;

// Left and right code of the three generic modifiers, indexed from kVkShift.
struct SidedPair {
    uint8_t left;
    uint8_t right;
};
constexpr SidedPair kSidedModifiers[3] = {{kVkLShift, kVkRShift}, {kVkLControl, kVkRControl}, {kVkLAlt, kVkRAlt}};

bool IsExtended(uint32_t scanCode) {
    // Right Ctrl given as 0x11D passes the first test, given as 0xE01D the second.
    return (scanCode & kScanExtendedBit) != 0 || (scanCode & 0xFF00) == kScanExtendedPrefix;
}
}  // namespace

Win32AsyncKeyState::Win32AsyncKeyState() : query_(&::GetAsyncKeyState) {}

bool Win32AsyncKeyState::IsKeyDown(uint8_t code) const {
    // The low bit may tell of an earlier press, so the high bit alone is tested.
    return (static_cast<uint16_t>(query_(code)) & 0x8000u) != 0;
}

uint8_t VirtualKeyFromNative(uint32_t nativeVirtualKey, uint32_t nativeScanCode) {
    if (nativeVirtualKey == 0 || nativeVirtualKey > 0xFF) return 0;
    const auto code = static_cast<uint8_t>(nativeVirtualKey);
    if (code < kVkShift || code > kVkAlt) return code;
    const SidedPair& pair = kSidedModifiers[code - kVkShift];
    const bool right = code == kVkShift ? (nativeScanCode & 0xFF) == kScanRightShift : IsExtended(nativeScanCode);
    return right ? pair.right : pair.left;
}

}  // namespace zx
