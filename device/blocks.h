// The settings blocks as they lie in the receiver's memory (sizes and offsets: the protocol).
#pragma once

#include <array>
#include <bitset>
#include <cstdint>

#include "platform/receiver/receiver_protocol.h"

namespace zx {

using PcBlockBytes = std::array<uint8_t, kPcBlockSize>;
using Ps3BlockBytes = std::array<uint8_t, kPs3BlockSize>;
using DeviceInfoBytes = std::array<uint8_t, kDeviceInfoSize>;
// One mark per PC slot (a mainKey and its holdKey): the slots the user has set since the last load
// from the receiver or verified save.
using PcSlotMarks = std::bitset<kPcBlockSize / 2>;

}  // namespace zx
