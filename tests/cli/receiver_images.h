// Receivers the console tests start from, as memory images, and the settings read out of one.
#pragma once

#include <algorithm>
#include <cstring>
#include <string>

#include "device/blocks.h"
#include "pc/pc_block.h"
#include "platform/receiver/receiver_protocol.h"
#include "ps3/ps3_settings.h"

namespace zx::testing {

inline PcBlockBytes PcOf(const MemoryImage& image) {
    PcBlockBytes block{};
    std::copy_n(image.begin() + mem::kPcBlock, block.size(), block.begin());
    return block;
}

inline void SetPc(MemoryImage& image, const PcBlockBytes& block) {
    std::copy(block.begin(), block.end(), image.begin() + mem::kPcBlock);
}

inline Ps3Values Ps3Of(const MemoryImage& image) {
    Ps3Values values;
    std::copy_n(image.begin() + mem::kPs3Block, values.block.size(), values.block.begin());
    values.sensitivity = image[mem::kSensitivity];
    values.firingPeriod = image[mem::kFiringPeriod];
    return values;
}

inline void SetPs3(MemoryImage& image, const Ps3Values& values) {
    std::copy(values.block.begin(), values.block.end(), image.begin() + mem::kPs3Block);
    image[mem::kSensitivity] = values.sensitivity;
    image[mem::kFiringPeriod] = values.firingPeriod;
}

inline void SetFirmware(MemoryImage& image, const char* tag) {
    std::memcpy(image.data() + mem::kFirmwareTag, tag, kFirmwareTagSize);
}

// A PC block a user made: Dpad UP on left Ctrl + B, and a slot the page does not show changed.
inline PcBlockBytes CustomPcBlock() {
    PcBlockBytes block = DefaultPcBlock();
    constexpr int kDpadUp = 15;
    constexpr int kUnlabelled = 4;
    static_assert(PcSlots[kDpadUp].control == "Dpad UP" && !PcSlots[kUnlabelled].HasLabel());
    block[kDpadUp] = 0x42;
    block[kHoldKeyOffset + kDpadUp] = 0xA2;
    block[kUnlabelled] = 0x5A;
    return block;
}

// PS3 settings a user made: every key position sends the button mirrored across the list, high
// sensitivity, 9 shots a second.
inline Ps3Values CustomPs3() {
    Ps3Values values;
    for (std::size_t p = 0; p < values.block.size(); ++p)
        values.block[p] = static_cast<uint8_t>(values.block.size() - 1 - p);
    values.sensitivity = kSensitivityHigh;
    values.firingPeriod = FiringPeriods[7];
    return values;
}

inline MemoryImage CustomImage(const char* firmware = "S2.0") {
    MemoryImage image = kFactoryImage;
    SetPc(image, CustomPcBlock());
    SetPs3(image, CustomPs3());
    SetFirmware(image, firmware);
    return image;
}

inline std::string BytesOf(const PcBlockBytes& block) { return std::string(block.begin(), block.end()); }

}  // namespace zx::testing
