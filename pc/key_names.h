// Names of the Windows virtual-key codes as the PC page shows them, and the texts built from them.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zx {

constexpr std::size_t kKeyNameCount = 256;

namespace key_names_detail {

// Every code that has a name; all others read as a single blank.
inline constexpr std::pair<uint8_t, std::string_view> kNamedKeys[] = {
    {0x01, "mRl"}, {0x02, "mRr"}, {0x03, "Cancel"}, {0x04, "mRm"},
    {0x08, "Backspace"}, {0x09, "TAB"}, {0x0C, "Clear "}, {0x0D, "Enter"},
    {0x10, "Shift"}, {0x11, "Ctrl"}, {0x12, "Alt "}, {0x13, "Pause"}, {0x14, "Caps Lock"},
    {0x1B, "Esc"},
    {0x20, "Space"}, {0x21, "PgUp"}, {0x22, "PgDn"}, {0x23, "End"}, {0x24, "Home"},
    {0x25, "Lt Arrow"}, {0x26, "Up Arrow"}, {0x27, "Rt Arrow"}, {0x28, "Dn Arrow"},
    {0x29, "Select"}, {0x2B, "Execute"}, {0x2C, "PrtScr"}, {0x2D, "Insert"}, {0x2E, "Delete"},
    {0x2F, "Help"},
    {0x30, "0"}, {0x31, "1"}, {0x32, "2"}, {0x33, "3"}, {0x34, "4"},
    {0x35, "5"}, {0x36, "6"}, {0x37, "7"}, {0x38, "8"}, {0x39, "9"},
    {0x41, "A"}, {0x42, "B"}, {0x43, "C"}, {0x44, "D"}, {0x45, "E"}, {0x46, "F"}, {0x47, "G"},
    {0x48, "H"}, {0x49, "I"}, {0x4A, "J"}, {0x4B, "K"}, {0x4C, "L"}, {0x4D, "M"}, {0x4E, "N"},
    {0x4F, "O"}, {0x50, "P"}, {0x51, "Q"}, {0x52, "R"}, {0x53, "S"}, {0x54, "T"}, {0x55, "U"},
    {0x56, "V"}, {0x57, "W"}, {0x58, "X"}, {0x59, "Y"}, {0x5A, "Z"},
    {0x5B, "Win(left)"}, {0x5C, "Win(right)"}, {0x5D, "Apps"},
    {0x60, "Num0"}, {0x61, "Num1"}, {0x62, "Num2"}, {0x63, "Num3"}, {0x64, "Num4"},
    {0x65, "Num5"}, {0x66, "Num6"}, {0x67, "Num7"}, {0x68, "Num8"}, {0x69, "Num9"},
    {0x6A, "*"}, {0x6B, "+"}, {0x6C, "Separator"}, {0x6D, "-"}, {0x6E, "Decimal"}, {0x6F, "/"},
    {0x70, "F1"}, {0x71, "F2"}, {0x72, "F3"}, {0x73, "F4"}, {0x74, "F5"}, {0x75, "F6"},
    {0x76, "F7"}, {0x77, "F8"}, {0x78, "F9"}, {0x79, "F10"}, {0x7A, "F11"}, {0x7B, "F12"},
    {0x7C, "F13"}, {0x7D, "F14"}, {0x7E, "F15"}, {0x7F, "F16"}, {0x80, "F17"}, {0x81, "F18"},
    {0x82, "F19"}, {0x83, "F20"}, {0x84, "F21"}, {0x85, "F22"}, {0x86, "F23"}, {0x87, "F24"},
    {0x88, ""},
    {0x90, "Num Lock"}, {0x91, "Scroll Lock"},
    {0xA0, "Shift(left)"}, {0xA1, "Shift(right)"}, {0xA2, "Ctrl(left)"}, {0xA3, "Ctrl(right)"},
    {0xA4, "Alt(left)"}, {0xA5, "Alt(right)"},
    {0xBA, ";:"}, {0xBB, "+"}, {0xBC, ","}, {0xBD, "-"}, {0xBE, "."}, {0xBF, "?/"},
    {0xC0, "~`"},
    {0xDB, "{["}, {0xDC, "|\\"}, {0xDD, "}]"}, {0xDE, "\"'"},
    {0xE7, "Packet"},
    {0xF6, "ATTN"}, {0xF7, "CRSEL"}, {0xF8, "EXSEL"}, {0xF9, "Erase EOF"}, {0xFA, "Play"},
    {0xFB, "Zoom"}, {0xFD, "PA1"}, {0xFE, "Clear"},
};

constexpr std::array<std::string_view, kKeyNameCount> BuildKeyNames() {
    std::array<std::string_view, kKeyNameCount> names{};
    for (auto& name : names) name = " ";
    for (const auto& entry : kNamedKeys) names[entry.first] = entry.second;
    return names;
}

}  // namespace key_names_detail

// The name of every virtual-key code, indexed by the code; every byte value is a valid index.
inline constexpr std::array<std::string_view, kKeyNameCount> KeyNames = key_names_detail::BuildKeyNames();

// What a slot's label reads: "???" when no main key, the held key's name first when there is one.
std::string KeyLabelText(uint8_t mainKey, uint8_t holdKey);

// What a label reads while its key is being defined: the pressed key's name, after the held
// key's name and " + " when a key is held (heldKey 0 for none).
std::string KeyCaptureText(uint8_t pressedKey, uint8_t heldKey);

// The codes a label's text stands for, read as KeyLabelText writes it ("F5", "Ctrl(left) + B",
// "???" for no main key). Names match without regard to case or surrounding blanks; where two
// codes share a name ("+", "-"), the text means the main keyboard's key. Nothing for a text that
// names no key; a code whose name is blank has no text and is given by its number.
struct KeyCodes {
    uint8_t main = 0;
    uint8_t hold = 0;
    bool operator==(const KeyCodes& o) const { return main == o.main && hold == o.hold; }
    bool operator!=(const KeyCodes& o) const { return !(*this == o); }
};
std::optional<KeyCodes> KeyCodesOfText(std::string_view text);

// Every name KeyCodesOfText knows, once each, in code order.
std::vector<std::string_view> KnownKeyNames();

}  // namespace zx
