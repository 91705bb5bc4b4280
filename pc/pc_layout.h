// Where the PC page's command buttons, hint line and pad-quality meter lie, in page pixels, and
// the skin images the page draws. The label rectangles are in PcSlots (pc_block.h). The page's
// hit tests and the skin artwork read the same tables.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "device/pad_quality.h"
#include "pc/pc_block.h"
#include "platform/text/translatable.h"
#include "platform/ui/page_command.h"
#include "platform/ui/page_rect.h"

namespace zx::pc {

// The commands by their index in the table below.
enum CommandIndex : int {
    kSaveCommand,
    kResetCommand,
    kExitCommand,
    kLoadProfileCommand,
    kSaveAsProfileCommand,
    kCommandCount
};

// The long profile captions take a size smaller to fit their buttons. Only RESET and Load
// Profile change the block; EXIT may end the page.
constexpr std::array<PageCommand, kCommandCount> Commands{{
    {{510, 546, 592, 576},
     ZX_TRANSLATABLE("Page", "SAVE"),
     ZX_TRANSLATABLE("Hints", "Save the current settings to the hardware."),
     false, "pc_save", {82, 28}, 14},  // 1003
    {{602, 546, 684, 576},
     ZX_TRANSLATABLE("Page", "RESET"),
     ZX_TRANSLATABLE("Hints", "Restore the factory default settings."),
     true, "pc_reset", {82, 28}, 14},  // 1004
    {{696, 546, 778, 576},
     ZX_TRANSLATABLE("Page", "EXIT"),
     ZX_TRANSLATABLE("Hints", "Exit the software."),
     false, "pc_exit", {82, 28}, 14},  // 2
    {{10, 498, 134, 534},
     ZX_TRANSLATABLE("Page", "Load Profile"),
     ZX_TRANSLATABLE("Hints", "Load the settings from file."),
     true, "pc_load_profile", {123, 35}, 13},  // 1010
    {{144, 498, 268, 534},
     ZX_TRANSLATABLE("Page", "Save As Profile"),
     ZX_TRANSLATABLE("Hints", "Save the current settings to file."),
     false, "pc_save_as_profile",
     {123, 35}, 13},  // 149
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

// The skin pictures of the page's image table: slots 0 to 4 the command buttons by command index
// in their resting look, slot 5 the background.
constexpr int kImageCount = 6;
constexpr int kCommandSlot = 0;  // the command buttons, in command order
constexpr int kBackgroundSlot = 5;
constexpr const char* kBackgroundPicture = "pc_background";
constexpr std::array<const char*, kImageCount> PcImages = [] {
    std::array<const char*, kImageCount> images{};
    for (int i = 0; i < kCommandCount; ++i) images[kCommandSlot + i] = Commands[i].picture;
    images[kBackgroundSlot] = kBackgroundPicture;
    return images;
}();

// The label highlight: one flat colour, copied from its top-left corner into the selected label's
// rectangle. A dark slate blue, darker than the label boxes' grey, under which white text keeps a
// contrast of 12:1 and the capture's red of 3:1.
constexpr const char* kSelectionHighlightPicture = "pc_highlight";
constexpr ImageSize SelectionHighlightSize{100, 27};
struct Rgb {
    uint8_t red;
    uint8_t green;
    uint8_t blue;
};
constexpr Rgb kSelectionHighlightColour{40, 52, 78};

// The labelled controls in the page's reading order: the left column top to bottom, the joystick,
// L1 and L2, the right column, motion. Each control's name (PcSlots) is what files and the console
// call it: its caption, with its panel's name where the caption is only a direction.
enum class CaptionPlace { Above, Left };
struct PageControl {
    std::string_view control;
    std::string_view caption;
    CaptionPlace place;
};
constexpr std::array<PageControl, 22> PageControls{{
    {"Select", "Select", CaptionPlace::Above},
    {"Dpad UP", "Dpad UP", CaptionPlace::Above},
    {"Dpad Left", "Dpad Left", CaptionPlace::Above},
    {"Dpad Down", "Dpad Down", CaptionPlace::Above},
    {"Dpad Right", "Dpad Right", CaptionPlace::Above},
    {"PS", "PS", CaptionPlace::Above},
    {"Joystick Up", "Up:", CaptionPlace::Left},
    {"Joystick Down", "Down:", CaptionPlace::Left},
    {"Joystick Left", "Left:", CaptionPlace::Left},
    {"Joystick Right", "Right:", CaptionPlace::Left},
    {"Joystick Press", "Press:", CaptionPlace::Left},
    {"L1", "L1", CaptionPlace::Left},
    {"L2", "L2", CaptionPlace::Left},
    {"Start", "Start", CaptionPlace::Above},
    {"Circle", "Circle", CaptionPlace::Above},
    {"Cross", "Cross", CaptionPlace::Above},
    {"Square", "Square", CaptionPlace::Above},
    {"Triangle", "Triangle", CaptionPlace::Above},
    {"Motion Up", "Up", CaptionPlace::Above},
    {"Motion Left", "Left", CaptionPlace::Above},
    {"Motion Right", "Right", CaptionPlace::Above},
    {"Motion Down", "Down", CaptionPlace::Above},
}};

// The slot a control name stands for, exactly as PcSlots spells it; -1 for none.
constexpr int SlotOfControl(std::string_view control) {
    for (int s = 0; s < kPcSlotCount; ++s)
        if (PcSlots[s].HasLabel() && PcSlots[s].control == control) return s;
    return -1;
}

constexpr bool EveryLabelOnceInPageOrder() {
    int labelled = 0;
    for (const PcSlotInfo& slot : PcSlots) labelled += slot.HasLabel() ? 1 : 0;
    if (labelled != static_cast<int>(PageControls.size())) return false;
    for (std::size_t i = 0; i < PageControls.size(); ++i) {
        if (SlotOfControl(PageControls[i].control) < 0) return false;
        for (std::size_t j = 0; j < i; ++j)
            if (PageControls[j].control == PageControls[i].control) return false;
    }
    return true;
}
static_assert(EveryLabelOnceInPageOrder(), "every labelled slot appears once in the page's order");

}  // namespace zx::pc
