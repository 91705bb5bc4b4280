// The settings' values as the console program and the reader's messages word them.
#include "settings_file/settings_file.h"

#include <algorithm>

#include "platform/text/hex.h"
#include "ps3/ps3_layout.h"

namespace zx {

namespace {

std::string Hex2(unsigned value) { return "0x" + HexDigits(value & 0xFFu, 2); }

}  // namespace

// The limit is tested against the output before each character, so an escape, four characters
// long, can run up to three past it. With limit 4, "abcdef" gives "abcd...", while "abcd" ends
// without dots.
std::string Printable(std::string_view text, std::size_t limit) {
    std::string out;
    for (const char c : text) {
        if (out.size() >= limit) {
            out += "...";
            break;
        }
        // Where char is signed, a byte from 0x80 up would be negative here; the cast keeps it in
        // 128 to 255 for the range test and the hex digits.
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte < 0x7F) {
            out += c;
        } else {
            out += "\\x" + HexDigits(byte, 2);
        }
    }
    return out;
}

std::optional<std::string_view> SensitivityName(uint8_t sensitivity) {
    // The range test also guards the index below, which counts from kSensitivityLow.
    if (sensitivity < kSensitivityLow || sensitivity > kSensitivityHigh) return std::nullopt;
    return SensitivityNames[sensitivity - kSensitivityLow];
}

std::optional<int> FiringSpeedOf(uint8_t firingPeriod) {
    const auto it = std::find(FiringPeriods.begin(), FiringPeriods.end(), firingPeriod);
    if (it == FiringPeriods.end()) return std::nullopt;
    // The place in the table is the speed less kMinFiringSpeed, so the first entry stands for the
    // slowest speed.
    return kMinFiringSpeed + static_cast<int>(it - FiringPeriods.begin());
}

std::string KeyCodesText(uint8_t mainKey, uint8_t holdKey) {
    return "main " + Hex2(mainKey) + ", hold " + Hex2(holdKey);
}

std::string Ps3ButtonText(uint8_t code) {
    if (!IsPs3ButtonCode(code)) return "no button (" + Hex2(code) + ")";
    return Ps3ButtonNames[code];
}

std::string SensitivityText(uint8_t sensitivity) {
    if (const auto name = SensitivityName(sensitivity)) return std::string(*name);
    return "byte " + Hex2(sensitivity);
}

std::string FiringSpeedText(uint8_t firingPeriod) {
    if (const auto speed = FiringSpeedOf(firingPeriod)) return std::to_string(*speed) + " per second";
    return "byte " + Hex2(firingPeriod);
}

}  // namespace zx
