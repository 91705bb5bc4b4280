// The Windows key pieces: GetAsyncKeyState's high bit, and the sided modifier codes.
#include <gtest/gtest.h>

#include <windows.h>

#include "platform/ui/win32/win32_keys.h"

namespace zx {
namespace {

// Stands in for GetAsyncKeyState: A held (high bit with the "pressed since" bit), B pressed and
// released since the last query (low bit only), Ctrl(left) held (high bit alone).
SHORT WINAPI FakeKeyState(int code) {
    switch (code) {
        case 0x41: return static_cast<SHORT>(0x8001);
        case 0x42: return 0x0001;
        case kVkLControl: return static_cast<SHORT>(0x8000);
        default: return 0;
    }
}

TEST(Win32Keys, DownIsTheHighBitOnly) {
    const Win32AsyncKeyState keys(&FakeKeyState);
    EXPECT_TRUE(keys.IsKeyDown(0x41));
    EXPECT_FALSE(keys.IsKeyDown(0x42));
    EXPECT_TRUE(keys.IsKeyDown(kVkLControl));
    EXPECT_FALSE(keys.IsKeyDown(0x43));
}

TEST(Win32Keys, NativeCodeIsTheCodeWithModifiersSided) {
    struct Case {
        uint32_t vk;
        uint32_t scan;
        uint8_t code;
    };
    const Case cases[] = {
        {0x41, 0x1E, 0x41},  // A
        {0x0D, 0x1C, 0x0D},  // Enter
        {0x0D, 0x11C, 0x0D},  // keypad Enter: still Enter
        {0x70, 0x3B, 0x70},  // F1
        {kVkShift, 0x2A, kVkLShift},  // left Shift
        {kVkShift, 0x36, kVkRShift},  // right Shift
        {kVkControl, 0x1D, kVkLControl},  // left Ctrl
        {kVkControl, 0x11D, kVkRControl},  // right Ctrl, extended flag in bit 8
        {kVkControl, 0xE01D, kVkRControl},  // right Ctrl, as an E0 prefix
        {kVkAlt, 0x38, kVkLAlt},  // left Alt
        {kVkAlt, 0x138, kVkRAlt},  // right Alt
        {kVkRShift, 0x36, kVkRShift},  // already sided
        {kVkLWin, 0x15B, kVkLWin},  // left Windows key
        {0, 0x1E, 0},  // no code
        {0x1FF, 0x1E, 0},  // out of range
    };
    for (const Case& c : cases) {
        EXPECT_EQ(VirtualKeyFromNative(c.vk, c.scan), c.code) << std::hex << c.vk << " " << c.scan;
    }
}

}  // namespace
}  // namespace zx
