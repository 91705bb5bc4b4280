#include "pc/key_names.h"

namespace zx {

namespace {
constexpr std::string_view kNoKeyText = "???";
constexpr std::string_view kJoin = " + ";

std::string Joined(uint8_t heldKey, std::string_view tail) {
    if (heldKey == 0) return std::string(tail);
    std::string text(KeyNames[heldKey]);
    text += kJoin;
    text += tail;
    return text;
}
}  // namespace

std::string KeyLabelText(uint8_t mainKey, uint8_t holdKey) {
    return Joined(holdKey, mainKey != 0 ? KeyNames[mainKey] : kNoKeyText);
}

std::string KeyCaptureText(uint8_t pressedKey, uint8_t heldKey) {
    return Joined(heldKey, KeyNames[pressedKey]);
}

}  // namespace zx
