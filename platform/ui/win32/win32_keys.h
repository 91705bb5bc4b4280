// The keyboard as Windows reports it: a key event's native virtual-key code is the code the key
// table uses, and whether a key is down now is GetAsyncKeyState's high bit.
// Kept free of <windows.h>: Qt code includes it, and the system's macros (DrawText and the
// like) must not rename that code's own names.
#pragma once

#include <cstdint>

#include "platform/ui/keyboard_hook.h"

namespace zx {

class Win32AsyncKeyState final : public AsyncKeyState {
public:
    // The system's GetAsyncKeyState (one calling convention on 64-bit Windows).
    using Query = short (*)(int code);
    Win32AsyncKeyState();
    explicit Win32AsyncKeyState(Query query) : query_(query) {}
    bool IsKeyDown(uint8_t code) const override;

private:
    Query query_;
};

// The virtual-key code of a key event from what the window message carried (wParam, and the
// scan code from lParam bits 16 to 24). The messages name Shift, Ctrl and Alt only generically
// (0x10 to 0x12); their side comes from the scan code: right Shift is scan code 0x36, right Ctrl
// and right Alt carry the extended-key flag, given either as bit 8 or as an 0xE0 prefix. Codes
// that are already sided, and every other code, are their own; 0 when the code is out of range.
uint8_t VirtualKeyFromNative(uint32_t nativeVirtualKey, uint32_t nativeScanCode);

}  // namespace zx
