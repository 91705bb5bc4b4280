// Where the PS3 page's key positions and icon palette lie, in page pixels. The page's hit tests
// and the skin artwork read the same tables.
#pragma once

#include <array>
#include <cstddef>

#include "device/blocks.h"
#include "platform/ui/page_rect.h"

namespace zx {

// One key position per byte of the mapping block; one icon per PS3 button code.
constexpr std::size_t kPs3PositionCount = kPs3BlockSize;
constexpr std::size_t kPs3ButtonCount = 14;

using Ps3RectTable = std::array<PageRect, kPs3PositionCount>;

// Key positions by position number; the control each one is named in the comment.
constexpr Ps3RectTable PositionRects{{
    {340, 496, 370, 526},  // 0  joystick pressed down
    {64, 432, 94, 462},    // 1  upper front trigger
    {64, 484, 94, 514},    // 2  lower front trigger
    {340, 454, 370, 484},  // 3  D-pad
    {412, 456, 442, 486},  // 4  D-pad
    {138, 340, 168, 370},  // 5  D-pad
    {138, 296, 168, 326},  // 6  D-pad
    {62, 254, 92, 284},    // 7  mouse front button, lower
    {62, 154, 92, 184},    // 8  mouse front button, upper
    {316, 270, 346, 300},  // 9  square face button
    {378, 270, 408, 300},  // 10 cross face button
    {252, 270, 282, 300},  // 11 triangle face button
    {378, 104, 408, 134},  // 12 circle face button
    {62, 110, 92, 140},    // 13 scroll wheel pressed down
}};

// Palette places of the icons by PS3 button code.
constexpr Ps3RectTable HomeRects{{
    {584, 320, 614, 350},  // 0  L3
    {506, 320, 536, 350},  // 1  L1
    {546, 320, 576, 350},  // 2  L2
    {506, 388, 536, 418},  // 3  Left
    {546, 418, 576, 448},  // 4  Down
    {546, 360, 576, 390},  // 5  Up
    {586, 388, 616, 418},  // 6  Right
    {648, 320, 678, 350},  // 7  R1
    {686, 320, 716, 350},  // 8  R2
    {686, 418, 716, 448},  // 9  Square
    {726, 388, 756, 418},  // 10 Cross
    {648, 388, 678, 418},  // 11 Triangle
    {686, 360, 716, 390},  // 12 Circle
    {724, 320, 754, 350},  // 13 R3
}};

namespace layout_check {
constexpr bool Overlap(const PageRect& a, const PageRect& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}
// The hit tests take the first match; that is only unambiguous while no two places overlap.
constexpr bool AllSeparate30By30() {
    std::array<PageRect, 2 * kPs3PositionCount> all{};
    for (std::size_t i = 0; i < kPs3PositionCount; ++i) {
        all[i] = PositionRects[i];
        all[kPs3PositionCount + i] = HomeRects[i];
    }
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (all[i].Width() != 30 || all[i].Height() != 30) return false;
        for (std::size_t j = i + 1; j < all.size(); ++j)
            if (Overlap(all[i], all[j])) return false;
    }
    return true;
}
}  // namespace layout_check
static_assert(layout_check::AllSeparate30By30(), "key positions and palette places are 30x30 and apart");

}  // namespace zx
