/*
 * Writing pads or joins the digits that std::to_chars gives, and reading takes two digits per byte
 * and stops at the first pair that is not wholly hexadecimal.
 */
#include "platform/text/hex.h"

#include <algorithm>
#include <charconv>
#include <system_error>

namespace zx {

namespace {
// std::to_chars writes lower-case letters.
void Raise(char* first, char* last) {
    std::transform(first, last, first, [](char c) { return c >= 'a' && c <= 'f' ? static_cast<char>(c - 'a' + 'A') : c; });
}
}  // namespace

std::string HexDigits(uint64_t value, int width, HexCase letters) {
    // Sixteen digits hold the largest 64-bit value, so to_chars cannot run out of room.
    char digits[16];
    char* const end = std::to_chars(digits, digits + sizeof digits, value, 16).ptr;
    if (letters == HexCase::Upper) Raise(digits, end);
    const auto count = static_cast<int>(end - digits);
    // The width is a minimum: 0xA at width 2 gives "0A", while 0x123 keeps its three digits.
    std::string text(static_cast<std::size_t>(std::max(width - count, 0)), '0');
    text.append(digits, end);
    return text;
}

std::string HexBytes(const uint8_t* data, std::size_t size, HexCase letters) {
    std::string text;
    text.reserve(2 * size);
    for (std::size_t i = 0; i < size; ++i) text += HexDigits(data[i], 2, letters);
    return text;
}

bool BytesFromHex(std::string_view text, uint8_t* out, std::size_t size) {
    if (text.size() != 2 * size) return false;
    for (std::size_t i = 0; i < size; ++i) {
        const char* first = text.data() + 2 * i;
        // Unsigned: from_chars takes no sign, and no "0x" in base 16.
        const std::from_chars_result read = std::from_chars(first, first + 2, out[i], 16);
        // "4G" reads as 4 without an error but stops one character early, so the end is checked
        // too.
        if (read.ec != std::errc() || read.ptr != first + 2) return false;
    }
    return true;
}

}  // namespace zx
