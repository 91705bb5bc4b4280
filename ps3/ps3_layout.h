// Where the PS3 page's key positions and icon palette lie, in page pixels. The page's hit tests
// and the skin artwork read the same tables.
#pragma once

#include <array>
#include <cstddef>

#include "device/blocks.h"
#include "device/pad_quality.h"
#include "platform/text/translatable.h"
#include "platform/ui/page_command.h"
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

// What a screen reader calls each PS3 button, by code, and each key position's control.
constexpr std::array<const char*, kPs3ButtonCount> Ps3ButtonNames{
    "L3", "L1", "L2", "Left", "Down", "Up", "Right", "R1", "R2", "Square", "Cross", "Triangle", "Circle", "R3"};
// What every text calls a sensitivity, by scale step: Low, Mid and High for the Sensitivity
// values 2, 3 and 4.
constexpr std::array<const char*, 3> SensitivityNames{ZX_TRANSLATABLE("Page", "Low"), ZX_TRANSLATABLE("Page", "Mid"),
                                                      ZX_TRANSLATABLE("Page", "High")};
constexpr std::array<const char*, kPs3PositionCount> PositionNames{
    "Joystick press",          "Upper trigger",          "Lower trigger",        "D-pad left",
    "D-pad down",              "D-pad up",               "D-pad right",          "Mouse lower front button",
    "Mouse upper front button", "Mouse square button",   "Mouse cross button",   "Mouse triangle button",
    "Mouse circle button",     "Wheel press"};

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

// The rest of the PS3 page: scales, commands, meter, hint line and its skin images. These names
// recur on the PC page, hence their own namespace; the key positions and the palette are visible
// here too so that the whole page reads as ps3::.
namespace ps3 {

using zx::HomeRects;
using zx::PositionRects;

// Sensitivity scale by step: step i stands for the Sensitivity value i + 2 (SensitivityNames).
constexpr std::array<PageRect, SensitivityNames.size()> SensitivityRects{{
    {508, 226, 530, 250},  // Low
    {508, 172, 530, 196},  // Mid
    {508, 116, 530, 140},  // High
}};

// Firing-speed scale by FiringIndex, from the bottom: i + 2 times per second. Neighbours overlap
// by two rows in four places; the hit test settles those.
constexpr std::array<PageRect, 9> FiringRects{{
    {602, 236, 622, 252},  // 2
    {602, 222, 622, 238},  // 3
    {602, 206, 622, 222},  // 4
    {602, 192, 622, 208},  // 5
    {602, 176, 622, 192},  // 6
    {602, 162, 622, 178},  // 7
    {602, 146, 622, 162},  // 8
    {602, 132, 622, 148},  // 9
    {602, 116, 622, 132},  // 10
}};

// A press in here is a command press, never an icon press. (The template control it comes from
// sits 1 pixel further right and up.)
constexpr PageRect CommandArea{491, 479, 775, 575};

// The commands by their index in the table below, which is also their reading order.
enum CommandIndex : int {
    kResetCommand,
    kReloadCommand,
    kDefaultCommand,
    kSaveCommand,
    kExitCommand,
    kCommandCount
};

// Their pictures are full-page layers of the raised buttons. Reset and Default change the
// settings; Reload starts the history anew.
constexpr std::array<PageCommand, kCommandCount> Commands{{
    {{498, 488, 578, 512},
     ZX_TRANSLATABLE("Page", "Reset"),
     ZX_TRANSLATABLE("Hints", "Clear all the current settings."),
     true, "ps3_reset", {}, 13},
    {{590, 486, 670, 510},
     ZX_TRANSLATABLE("Page", "Reload"),
     ZX_TRANSLATABLE("Hints", "Reload the settings from device."),
     false, "ps3_reload", {}, 13},
    {{680, 486, 760, 510},
     ZX_TRANSLATABLE("Page", "Default"),
     ZX_TRANSLATABLE("Hints", "Restore the factory default settings."),
     true, "ps3_default", {}, 13},
    {{602, 548, 682, 572},
     ZX_TRANSLATABLE("Page", "SAVE"),
     ZX_TRANSLATABLE("Hints", "Save the current settings to the hardware."),
     false, "ps3_save", {}, 13},
    {{694, 548, 774, 572},
     ZX_TRANSLATABLE("Page", "EXIT"),
     ZX_TRANSLATABLE("Hints", "Exit the software."),
     false, "ps3_exit", {}, 13},
}};

constexpr PageRect GaugeRect{710, 120, 728, 248};     // the pad-quality bar
// Repainted on each meter change: the number, and the bar with its marker at every value, which
// rises above the bar past 100 (GaugeReach): were a marker to reach outside it, it would be cut
// off there, or stay behind when the value moves on.
constexpr PageRect MeterRect{706, 43, 788, 248};
static_assert(MeterRect.Holds(GaugeReach(GaugeRect)), "the PS3 meter area holds every marker");

// The tab that brings the page forward (hidden button 1030 "PS3 Setup").
constexpr PageRect TabRect{222, 22, 426, 52};
constexpr PageRect MeterNumberRect{742, 174, 784, 198};  // the meter number
constexpr PageRect HintRect{198, 542, 578, 598};
// The left four fifths of the page, repainted whenever the key-position highlight changes; a
// highlight image must keep inside it.
constexpr PageRect HighlightArea{0, 0, 640, 600};

// The skin pictures of the page's image table, in slot order. The highlights go by key position, the
// icons by PS3 button code, the knobs by Sensitivity - 2, the lit steps by FiringIndex and the
// raised command buttons by command index. All but the icons are full-page layers.
constexpr int kHighlightSlot = 0;
constexpr int kBackgroundSlot = 14;
constexpr int kIconSlot = 15;
constexpr int kKnobSlot = 29;
constexpr int kStepSlot = 32;
constexpr int kCommandSlot = 41;
constexpr int kImageCount = 46;

constexpr std::array<const char*, kImageCount> Ps3Images = [] {
    std::array<const char*, kImageCount> images{
        // the highlights
        "ps3_highlight_joystick_press", "ps3_highlight_upper_trigger", "ps3_highlight_lower_trigger",
        "ps3_highlight_dpad_left", "ps3_highlight_dpad_down", "ps3_highlight_dpad_up", "ps3_highlight_dpad_right",
        "ps3_highlight_mouse_lower_front", "ps3_highlight_mouse_upper_front", "ps3_highlight_mouse_square",
        "ps3_highlight_mouse_cross", "ps3_highlight_mouse_triangle", "ps3_highlight_mouse_circle",
        "ps3_highlight_wheel_press",
        "ps3_background",
        // the icons
        "ps3_icon_l3", "ps3_icon_l1", "ps3_icon_l2", "ps3_icon_left", "ps3_icon_down", "ps3_icon_up", "ps3_icon_right",
        "ps3_icon_r1", "ps3_icon_r2", "ps3_icon_square", "ps3_icon_cross", "ps3_icon_triangle", "ps3_icon_circle",
        "ps3_icon_r3",
        // the knobs
        "ps3_sensitivity_low", "ps3_sensitivity_mid", "ps3_sensitivity_high",
        // the lit steps
        "ps3_firing_2", "ps3_firing_3", "ps3_firing_4", "ps3_firing_5", "ps3_firing_6", "ps3_firing_7", "ps3_firing_8",
        "ps3_firing_9", "ps3_firing_10",
    };
    for (int i = 0; i < kCommandCount; ++i) images[kCommandSlot + i] = Commands[i].picture;
    return images;
}();

namespace layout_check {
constexpr bool Inside(const PageRect& inner, const PageRect& outer) {
    return outer.left <= inner.left && inner.right <= outer.right && outer.top <= inner.top &&
           inner.bottom <= outer.bottom;
}
constexpr bool CommandsInsideArea() {
    for (const PageCommand& c : Commands)
        if (!Inside(c.rect, CommandArea)) return false;
    return true;
}
}  // namespace layout_check
static_assert(layout_check::CommandsInsideArea(), "a command button outside CommandArea is never pressed");
static_assert(kCommandSlot + kCommandCount == kImageCount, "image slots run out with the command buttons");

}  // namespace ps3

}  // namespace zx
