// What an X11 key event says about its key beyond the Qt key number: which side a modifier is on
// (Qt names both Shift keys Qt::Key_Shift, and Meta is its name for the Windows key), Break,
// which Qt leaves without a key number, and the key's position, which names a key whose symbol
// no US key types (ß, ö, a dead key). The Qt key table decides everything else.
#pragma once

#include <cstdint>

namespace zx {

// The sided virtual-key code of an X key event from its keysym and keycode (evdev numbering);
// 0 when the Qt key number decides.
uint8_t VirtualKeyFromX11(uint32_t keysym, uint32_t keycode);

// The virtual-key code of the US layout's key at a keycode's position (evdev numbering), as the
// receiver sends keys by position; 0 for a keycode of no such key.
uint8_t UsVirtualKeyAtKeycode(uint32_t keycode);

}  // namespace zx
