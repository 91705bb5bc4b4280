#include "pc/key_names.h"

#include "platform/text/ascii_case.h"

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

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return text;
}

// A code has a name a text can give when the name is more than blanks.
bool Nameable(std::string_view name) { return !Trimmed(name).empty(); }

// The code of one key's name: the exact spelling first, then without regard to case or
// surrounding blanks; where two codes share it, the later one (the main keyboard's + and -).
std::optional<uint8_t> CodeOfName(std::string_view name) {
    std::optional<uint8_t> loose;
    std::optional<uint8_t> exact;
    for (std::size_t code = 1; code < kKeyNameCount; ++code) {
        const std::string_view known = KeyNames[code];
        if (!Nameable(known)) continue;
        if (known == name) exact = static_cast<uint8_t>(code);
        if (SameIgnoringCase(Trimmed(known), Trimmed(name))) loose = static_cast<uint8_t>(code);
    }
    return exact ? exact : loose;
}

std::optional<uint8_t> MainCodeOfName(std::string_view name) {
    if (Trimmed(name) == kNoKeyText) return uint8_t{0};
    return CodeOfName(name);
}
}  // namespace

std::string KeyLabelText(uint8_t mainKey, uint8_t holdKey) {
    return Joined(holdKey, mainKey != 0 ? KeyNames[mainKey] : kNoKeyText);
}

std::string KeyCaptureText(uint8_t pressedKey, uint8_t heldKey) {
    return Joined(heldKey, KeyNames[pressedKey]);
}

std::optional<KeyCodes> KeyCodesOfText(std::string_view text) {
    if (const auto main = MainCodeOfName(text)) return KeyCodes{*main, 0};
    // "held + main": every join is tried, so a name that is itself "+" still reads.
    for (std::size_t at = text.find(kJoin); at != std::string_view::npos; at = text.find(kJoin, at + 1)) {
        const auto hold = CodeOfName(text.substr(0, at));
        const auto main = MainCodeOfName(text.substr(at + kJoin.size()));
        if (hold && main) return KeyCodes{*main, *hold};
    }
    return std::nullopt;
}

std::vector<std::string_view> KnownKeyNames() {
    std::vector<std::string_view> names;
    for (std::size_t code = 1; code < kKeyNameCount; ++code) {
        const std::string_view name = Trimmed(KeyNames[code]);
        if (!Nameable(name)) continue;
        bool seen = false;
        for (const std::string_view n : names) seen = seen || n == name;
        if (!seen) names.push_back(name);
    }
    return names;
}

}  // namespace zx
