// Where the PC page's command buttons, hint line and pad-quality meter lie, in page pixels, and
// the skin images the page draws. The label rectangles are in PcSlots (pc_block.h). The page's
// hit tests and the skin artwork read the same tables.
#pragma once

#include <array>
#include <cstdint>

#include "device/pad_quality.h"
#include "platform/ui/page_rect.h"

namespace zx::pc {

// Commands by index: SAVE, RESET, EXIT, Load Profile, Save As Profile.
constexpr int kCommandCount = 5;

constexpr std::array<PageRect, kCommandCount> CommandRects{{
    {510, 546, 592, 576},  // 1003 SAVE
    {602, 546, 684, 576},  // 1004 RESET
    {696, 546, 778, 576},  // 2    EXIT
    {10, 498, 134, 534},   // 1010 Load Profile
    {144, 498, 268, 534},  // 149  Save As Profile
}};

constexpr PageRect HintRect{172, 542, 500, 590};         // 1005
constexpr PageRect GaugeRect{284, 108, 302, 236};        // 1028, the meter bar
constexpr PageRect MeterNumberRect{316, 162, 362, 178};  // 1026, the meter number
// Repainted on each meter change: the number, and the bar with its marker at every value, which
// rises above the bar past 100 (GaugeReach): were a marker to reach outside it, it would be cut
// off there, or stay behind when the value moves on.
constexpr PageRect MeterRect{282, 31, 364, 238};         // 1065, grown up to the highest marker
static_assert(MeterRect.Holds(GaugeReach(GaugeRect)), "the PC meter area holds every marker");

// The tab that brings the page forward (hidden button 1029 "PC Setup").
constexpr PageRect TabRect{0, 22, 194, 52};

// PNG numbers of the page's image table: slots 0 to 4 the command buttons by command index in
// their resting look, slot 5 the background.
constexpr int kImageCount = 6;
constexpr int kCommandSlot = 0;  // the command buttons, in command order
constexpr int kBackgroundSlot = 5;
constexpr std::array<int, kImageCount> PcImages{171, 173, 175, 174, 172, 221};

// Natural sizes of the button images; each is stretched into its CommandRects entry.
struct ImageSize {
    int width;
    int height;
};
constexpr std::array<ImageSize, kCommandCount> CommandImageSizes{{
    {82, 28}, {82, 28}, {82, 28}, {123, 35}, {123, 35}}};

// The label highlight: bitmap 143, one flat colour, copied from its top-left corner into the
// selected label's rectangle. A dark slate blue, darker than the label boxes' grey, under which
// white text keeps a contrast of 12:1 and the capture's red of 3:1.
constexpr int kSelectionHighlightBitmap = 143;
constexpr ImageSize SelectionHighlightSize{100, 27};
struct Rgb {
    uint8_t red;
    uint8_t green;
    uint8_t blue;
};
constexpr Rgb kSelectionHighlightColour{40, 52, 78};

}  // namespace zx::pc
