// The pad-quality meter: byte 28 of ten input reports averaged, the eleventh report closing the round.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/receiver/receiver_protocol.h"
#include "platform/ui/page_rect.h"

namespace zx {

constexpr std::size_t kPadQualityByte = kInputReportPadByte;

// The meter's values run from PadQualityFromAverage(0) to PadQualityFromAverage(255).
constexpr int kPadQualityLowest = -50;
constexpr int kPadQualityHighest = 188;

// The gauge's 2-pixel white marker across the bar: its lower edge stands at
// bottom - height * (value + 50) / 150, on the bar's top edge at 100 and above the bar beyond.
constexpr PageRect GaugeMarkerRect(const PageRect& bar, int value) {
    const int y = bar.bottom - (bar.bottom - bar.top) * (value + 50) / 150;
    return {bar.left, y - 2, bar.right, y};
}
// Everything the gauge draws for any meter value: a page's meter area must hold it, or a marker
// would be cut off, or outlive the next change.
constexpr PageRect GaugeReach(const PageRect& bar) {
    return {bar.left, GaugeMarkerRect(bar, kPadQualityHighest).top, bar.right, bar.bottom};
}

// -50 at average 0, 0 at 32 and 33, 100 at 150, 188 at 255; integer divisions truncate toward zero.
int PadQualityFromAverage(uint32_t average);
// "%03d": at least three places, zero-filled, a minus sign taking one of them.
std::string PadQualityText(int value);

class PadQualitySampler {
public:
    // Feeds one 49-byte report; returns the new meter value on the eleventh report of a round.
    std::optional<int> AddReport(const uint8_t* report);

private:
    uint8_t counter_ = 0;
    uint32_t sum_ = 0;
};

// The pad-quality meter as the worker feeds it.
struct PadQualityMeter {
    int MeterValue = 0;
    std::string MeterText;
    // Takes a new value; true when it differs, and only then is the meter repainted.
    bool Update(int value);
};

}  // namespace zx
