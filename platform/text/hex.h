// Hexadecimal digits, written and read with std::to_chars and std::from_chars: the receiver's
// trace, the settings file's block and byte texts, and the system's error numbers all go
// through here.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace zx {

enum class HexCase { Lower, Upper };

// `value` in hexadecimal, at least `width` digits with zeros in front.
std::string HexDigits(uint64_t value, int width = 1, HexCase letters = HexCase::Upper);

// Each byte as two digits, one after the other.
std::string HexBytes(const uint8_t* data, std::size_t size, HexCase letters);

// `size` bytes from exactly 2 * size digits of either case; false, with `out` left partly
// written, when the text is anything else.
bool BytesFromHex(std::string_view text, uint8_t* out, std::size_t size);

}  // namespace zx
