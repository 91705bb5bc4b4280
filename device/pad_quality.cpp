/*
 * Averages one byte over ten reports, maps it to a meter value with a separate slope on each side
 * of 32, and keeps the value with its text.
 */
#include "device/pad_quality.h"

#include <cstdio>

namespace zx {

int PadQualityFromAverage(uint32_t average) {
    // Signed, because the difference goes negative below 32: 16 gives -25.
    const int a = static_cast<int>(average);
    if (a > 32) return ((a - 32) * 100) / 118;
    return ((a - 32) * 50) / 32;
}

std::string PadQualityText(int value) {
    char text[16];
    std::snprintf(text, sizeof text, "%03d", value);
    return text;
}

std::optional<int> PadQualitySampler::AddReport(const uint8_t* report) {
    ++counter_;
    if (counter_ <= 10) {
        sum_ += report[kPadQualityByte];
        return std::nullopt;
    }
    const uint32_t average = sum_ / 10;
    sum_ = 0;
    counter_ = 0;
    return PadQualityFromAverage(average);
}

bool PadQualityMeter::Update(int value) {
    if (value == MeterValue) return false;
    MeterValue = value;
    MeterText = PadQualityText(value);
    return true;
}

}  // namespace zx
