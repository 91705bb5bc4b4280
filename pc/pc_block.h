// The 64-byte PC key-mapping block: its slots and factory keys.
//
// Layout: byte s is the mainKey and byte 32 + s the holdKey of slot s (0 to 31), each a
// Windows virtual-key code, 0 for none. The same bytes lie in device memory, in PcSettings and
// in a profile file.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "device/blocks.h"
#include "device/device_result.h"
#include "platform/ui/page_rect.h"

namespace zx {

constexpr int kPcSlotCount = 32;
constexpr std::size_t kHoldKeyOffset = 32;

struct PcSlotInfo {
    std::string_view control;  // device control; empty for the slots the page does not show
    int templateControl;       // template control the label rectangle comes from; 0 for none
    PageRect labelRect;        // in page pixels; empty for the slots without a label
    uint8_t defaultKey;        // factory mainKey (every factory holdKey is 0)

    constexpr bool HasLabel() const { return !labelRect.IsEmpty(); }
};

// Slots in block order.
inline constexpr std::array<PcSlotInfo, kPcSlotCount> PcSlots = {{
    {"Dpad Down", 1007, {18, 224, 120, 252}, 0x33},
    {"Dpad Left", 1008, {18, 178, 120, 206}, 0x32},
    {"L2", 1001, {348, 488, 448, 514}, 0xA0},
    {"L1", 1000, {348, 442, 448, 468}, 0x20},
    {"", 0, {}, 0x41},
    {"PS", 1012, {18, 424, 118, 450}, 0x46},
    {"Joystick Press", 1002, {348, 396, 450, 424}, 0x54},
    {"Select", 1011, {18, 86, 120, 114}, 0x45},
    {"Joystick Left", 1014, {348, 340, 450, 368}, 0x41},
    {"Joystick Right", 1013, {348, 368, 450, 396}, 0x44},
    {"Joystick Up", 1016, {348, 284, 450, 312}, 0x57},
    {"Joystick Down", 1015, {348, 312, 450, 340}, 0x53},
    {"Motion Up", 1022, {674, 328, 776, 356}, 0x52},
    {"Motion Left", 1024, {674, 376, 776, 404}, 0x52},
    {"Dpad Right", 1009, {18, 274, 120, 302}, 0x34},
    {"Dpad UP", 1006, {18, 132, 120, 160}, 0x31},
    {"", 0, {}, 0x48},
    {"", 0, {}, 0x4B},
    {"", 0, {}, 0x4F},
    {"", 0, {}, 0x43},
    {"", 0, {}, 0x42},
    {"", 0, {}, 0x41},
    {"", 0, {}, 0x4E},
    {"Motion Down", 1023, {498, 502, 598, 528}, 0x52},
    {"Motion Right", 1025, {498, 456, 598, 482}, 0x52},
    {"", 0, {}, 0x47},
    {"Square", 1019, {674, 202, 776, 230}, 0x5A},
    {"Triangle", 1020, {674, 256, 776, 284}, 0x43},
    {"Circle", 1018, {674, 92, 776, 120}, 0x4C},
    {"Cross", 1021, {674, 146, 776, 174}, 0x58},
    {"Start", 1017, {460, 112, 562, 140}, 0x51},
    {"", 0, {}, 0x46},
}};

constexpr std::array<uint8_t, kPcSlotCount> BuildDefaultPcKeys() {
    std::array<uint8_t, kPcSlotCount> keys{};
    for (int s = 0; s < kPcSlotCount; ++s) keys[s] = PcSlots[s].defaultKey;
    return keys;
}

// Factory mainKey bytes in slot order.
inline constexpr std::array<uint8_t, kPcSlotCount> DefaultPcKeys = BuildDefaultPcKeys();

extern const char* const PcSavedText;

// The factory block: DefaultPcKeys, then 32 zero holdKey bytes.
PcBlockBytes DefaultPcBlock();

constexpr bool IsPcSlot(int slot) { return slot >= 0 && slot < kPcSlotCount; }
constexpr bool PcSlotHasLabel(int slot) { return IsPcSlot(slot) && PcSlots[slot].HasLabel(); }

// The first slot, in slot order, whose label holds the point; -1 for none.
int PcSlotAt(int x, int y);

inline uint8_t MainKeyOf(const PcBlockBytes& block, int slot) { return block[slot]; }
inline uint8_t HoldKeyOf(const PcBlockBytes& block, int slot) { return block[kHoldKeyOffset + slot]; }

// The block a connection's read leaves from `current`: each slot marked in `edited` (its mainKey and
// holdKey together) keeps the user's keys, every other slot takes the receiver's.
PcBlockBytes MergeConnectedPcBlock(const PcBlockBytes& current, const PcSlotMarks& edited, const PcBlockBytes& read);
// How a save's result is told: the saved message, or CommErrorText for any failure.
const char* PcSaveMessage(Result result);

}  // namespace zx
