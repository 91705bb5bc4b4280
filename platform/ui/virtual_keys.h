// Windows virtual-key codes by name: the codes the keyboard filter, the key-state table and the
// receiver's key bytes use on every platform. Names follow the US layout's key caps.
#pragma once

#include <cstdint>

namespace zx {

constexpr uint8_t kVkLeftButton = 0x01;
constexpr uint8_t kVkRightButton = 0x02;
constexpr uint8_t kVkCancel = 0x03;  // Ctrl+Pause
constexpr uint8_t kVkMiddleButton = 0x04;
constexpr uint8_t kVkBackspace = 0x08;
constexpr uint8_t kVkTab = 0x09;
constexpr uint8_t kVkClear = 0x0C;  // keypad 5 without Num Lock
constexpr uint8_t kVkEnter = 0x0D;
// Shift, Ctrl and Alt as the keyboard layer reports them, either side.
constexpr uint8_t kVkShift = 0x10;
constexpr uint8_t kVkControl = 0x11;
constexpr uint8_t kVkAlt = 0x12;
constexpr uint8_t kVkPause = 0x13;
constexpr uint8_t kVkCapsLock = 0x14;
constexpr uint8_t kVkEscape = 0x1B;
constexpr uint8_t kVkSpace = 0x20;
constexpr uint8_t kVkPageUp = 0x21;
constexpr uint8_t kVkPageDown = 0x22;
constexpr uint8_t kVkEnd = 0x23;
constexpr uint8_t kVkHome = 0x24;
constexpr uint8_t kVkLeft = 0x25;
constexpr uint8_t kVkUp = 0x26;
constexpr uint8_t kVkRight = 0x27;
constexpr uint8_t kVkDown = 0x28;
constexpr uint8_t kVkSelect = 0x29;
constexpr uint8_t kVkExecute = 0x2B;
constexpr uint8_t kVkPrintScreen = 0x2C;
constexpr uint8_t kVkInsert = 0x2D;
constexpr uint8_t kVkDelete = 0x2E;
constexpr uint8_t kVkHelp = 0x2F;
constexpr uint8_t kVk0 = 0x30;  // to 0x39: the digit keys
constexpr uint8_t kVkA = 0x41;  // to 0x5A: the letter keys
constexpr uint8_t kVkY = 0x59;
constexpr uint8_t kVkZ = 0x5A;
constexpr uint8_t kVkLWin = 0x5B;
constexpr uint8_t kVkRWin = 0x5C;
constexpr uint8_t kVkApps = 0x5D;
constexpr uint8_t kVkSleep = 0x5F;
constexpr uint8_t kVkNumpad0 = 0x60;  // to 0x69
constexpr uint8_t kVkMultiply = 0x6A;
constexpr uint8_t kVkAdd = 0x6B;
constexpr uint8_t kVkSeparator = 0x6C;
constexpr uint8_t kVkSubtract = 0x6D;
constexpr uint8_t kVkDecimal = 0x6E;
constexpr uint8_t kVkDivide = 0x6F;
constexpr uint8_t kVkF1 = 0x70;  // to 0x87: F1 to F24
constexpr uint8_t kVkF10 = 0x79;
constexpr uint8_t kVkNumLock = 0x90;
constexpr uint8_t kVkScrollLock = 0x91;
// The sided modifiers, left then right.
constexpr uint8_t kVkLShift = 0xA0;
constexpr uint8_t kVkRShift = 0xA1;
constexpr uint8_t kVkLControl = 0xA2;
constexpr uint8_t kVkRControl = 0xA3;
constexpr uint8_t kVkLAlt = 0xA4;
constexpr uint8_t kVkRAlt = 0xA5;
constexpr uint8_t kVkBrowserBack = 0xA6;
constexpr uint8_t kVkBrowserForward = 0xA7;
constexpr uint8_t kVkBrowserRefresh = 0xA8;
constexpr uint8_t kVkBrowserStop = 0xA9;
constexpr uint8_t kVkBrowserSearch = 0xAA;
constexpr uint8_t kVkBrowserFavorites = 0xAB;
constexpr uint8_t kVkBrowserHome = 0xAC;
constexpr uint8_t kVkVolumeMute = 0xAD;
constexpr uint8_t kVkVolumeDown = 0xAE;
constexpr uint8_t kVkVolumeUp = 0xAF;
constexpr uint8_t kVkMediaNext = 0xB0;
constexpr uint8_t kVkMediaPrevious = 0xB1;
constexpr uint8_t kVkMediaStop = 0xB2;
constexpr uint8_t kVkMediaPlayPause = 0xB3;
constexpr uint8_t kVkLaunchMail = 0xB4;
// The punctuation keys of the US layout, each with its shifted character.
constexpr uint8_t kVkSemicolon = 0xBA;     // ; :
constexpr uint8_t kVkEquals = 0xBB;        // = +
constexpr uint8_t kVkComma = 0xBC;         // , <
constexpr uint8_t kVkMinus = 0xBD;         // - _
constexpr uint8_t kVkPeriod = 0xBE;        // . >
constexpr uint8_t kVkSlash = 0xBF;         // / ?
constexpr uint8_t kVkGrave = 0xC0;         // ` ~
constexpr uint8_t kVkLeftBracket = 0xDB;   // [ {
constexpr uint8_t kVkBackslash = 0xDC;     // \ |
constexpr uint8_t kVkRightBracket = 0xDD;  // ] }
constexpr uint8_t kVkQuote = 0xDE;         // ' "
constexpr uint8_t kVkOem102 = 0xE2;        // the ISO keyboard's extra key beside the left Shift
constexpr uint8_t kVkPlay = 0xFA;
constexpr uint8_t kVkZoom = 0xFB;

// The generic code of a sided modifier; every other code is its own.
constexpr uint8_t GenericKeyOf(uint8_t code) {
    constexpr uint8_t kGeneric[] = {kVkShift, kVkShift, kVkControl, kVkControl, kVkAlt, kVkAlt};  // kVkLShift on
    return code >= kVkLShift && code <= kVkRAlt ? kGeneric[code - kVkLShift] : code;
}

}  // namespace zx
