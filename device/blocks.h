// The settings blocks as they lie in the receiver's memory.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace zx {

constexpr std::size_t kPcBlockSize = 64;   // 32 mainKey bytes, then 32 holdKey bytes
constexpr std::size_t kPs3BlockSize = 14;  // one PS3 button code per key position
constexpr std::size_t kDeviceInfoSize = 16;

using PcBlockBytes = std::array<uint8_t, kPcBlockSize>;
using Ps3BlockBytes = std::array<uint8_t, kPs3BlockSize>;
using DeviceInfoBytes = std::array<uint8_t, kDeviceInfoSize>;

// Receiver memory map (offsets through feature report 0xEE).
namespace mem {
constexpr uint16_t kDeviceInfo = 0x0000;
constexpr uint16_t kPcBlock = 0x003E;
constexpr uint16_t kSensitivity = 0x007F;
constexpr uint16_t kPs3Block = 0x0080;
constexpr uint16_t kFiringPeriod = 0x008E;
}  // namespace mem

}  // namespace zx
