// The receiver's protocol as both ends speak it: the request record, the report numbers and their
// payloads, the memory map and its factory image, the receiver's hardware ID. The transport in
// device/ sends these bytes and the simulated receiver answers them, so each is written once here.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iterator>

namespace zx {

// Every hardware ID of the receiver contains this text (compared in upper case).
inline constexpr char kDeviceIdPattern[] = "VID_054C&PID_0268";

// --- The request record handed to the driver ---

constexpr std::size_t kReportRequestSize = 70;
constexpr std::size_t kReportDataSize = 64;

// Little-endian, without gaps: value, index, length, then the data.
struct ReportRequest {
    uint16_t value = 0;   // report type (2 output, 3 feature) << 8 | report id
    uint16_t index = 0;   // memory offset for the memory window, else 0
    uint16_t length = 0;  // data bytes sent or expected back, at most kReportDataSize
    std::array<uint8_t, kReportDataSize> data{};

    static constexpr std::size_t kDataOffset = 6;

    // Writes kReportRequestSize bytes.
    void EncodeTo(uint8_t* out) const {
        PutLe16(out, value);
        PutLe16(out + 2, index);
        PutLe16(out + 4, length);
        std::memcpy(out + kDataOffset, data.data(), data.size());
    }
    // Reads kReportRequestSize bytes.
    static ReportRequest DecodeFrom(const uint8_t* in) {
        ReportRequest r;
        r.value = GetLe16(in);
        r.index = GetLe16(in + 2);
        r.length = GetLe16(in + 4);
        std::memcpy(r.data.data(), in + kDataOffset, r.data.size());
        return r;
    }

private:
    static void PutLe16(uint8_t* out, uint16_t v) {
        out[0] = static_cast<uint8_t>(v & 0xFF);
        out[1] = static_cast<uint8_t>(v >> 8);
    }
    static uint16_t GetLe16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }
};

// --- Reports, as the record's value ---

constexpr uint16_t kOutputReport = 0x0201;
constexpr uint16_t kStatusReport = 0x03BA;
constexpr uint16_t kEnableReport = 0x03F4;  // switches the input-report stream on or off
constexpr uint16_t kMemoryReport = 0x03EE;  // the memory window: the record's index is the offset

// Status: one byte back.
constexpr uint16_t kStatusReplyLength = 1;
constexpr uint8_t kStatusReady = 0xAA;
constexpr uint8_t kStatusBusy = 0xBB;

// Output report: this many zero bytes.
constexpr uint16_t kOutputReportLength = 48;

// Enable and quiesce: a command byte, the stream switch, two zero bytes.
constexpr uint8_t kStreamCommand = 0x42;
constexpr uint8_t kStreamOn = 0x0C;
constexpr uint8_t kStreamOff = 0x0B;
using StreamPayload = std::array<uint8_t, 4>;
constexpr StreamPayload kEnableData{kStreamCommand, kStreamOn, 0x00, 0x00};
constexpr StreamPayload kQuiesceData{kStreamCommand, kStreamOff, 0x00, 0x00};

// Input reports: the report id first; the pad-quality sample at this byte.
constexpr uint8_t kInputReportId = 0x01;
constexpr std::size_t kInputReportPadByte = 28;

// --- Memory ---

constexpr std::size_t kDeviceInfoSize = 16;
constexpr std::size_t kFirmwareTagSize = 4;  // ASCII, e.g. "S2.0"
constexpr std::size_t kPcBlockSize = 64;     // 32 mainKey bytes, then 32 holdKey bytes
constexpr std::size_t kPs3BlockSize = 14;    // one PS3 button code per key position

// Offsets through the memory window.
namespace mem {
constexpr uint16_t kDeviceInfo = 0x0000;
constexpr uint16_t kFirmwareTag = 0x0008;  // inside the device information
constexpr uint16_t kPcBlock = 0x003E;
constexpr uint16_t kSensitivity = 0x007F;
constexpr uint16_t kPs3Block = 0x0080;
constexpr uint16_t kFiringPeriod = 0x008E;
constexpr std::size_t kSize = 256;
}  // namespace mem

using MemoryImage = std::array<uint8_t, mem::kSize>;

namespace factory_detail {

// The main keys of the 32 slots as the receiver leaves the factory; no key is held.
constexpr uint8_t kPcMainKeys[32] = {0x33, 0x32, 0xA0, 0x20, 0x41, 0x46, 0x54, 0x45, 0x41, 0x44, 0x57,
                                     0x53, 0x52, 0x52, 0x34, 0x31, 0x48, 0x4B, 0x4F, 0x43, 0x42, 0x41,
                                     0x4E, 0x52, 0x52, 0x47, 0x5A, 0x43, 0x4C, 0x58, 0x51, 0x46};
constexpr char kFirmwareTag[kFirmwareTagSize] = {'S', '2', '.', '0'};
constexpr uint8_t kSensitivity = 3;
constexpr uint8_t kFiringPeriod = 20;

constexpr MemoryImage Build() {
    MemoryImage m{};
    for (std::size_t i = 0; i < kFirmwareTagSize; ++i) m[mem::kFirmwareTag + i] = static_cast<uint8_t>(kFirmwareTag[i]);
    for (std::size_t i = 0; i < std::size(kPcMainKeys); ++i) m[mem::kPcBlock + i] = kPcMainKeys[i];
    m[mem::kSensitivity] = kSensitivity;
    // Each key position carries its own button.
    for (std::size_t k = 0; k < kPs3BlockSize; ++k) m[mem::kPs3Block + k] = static_cast<uint8_t>(k);
    m[mem::kFiringPeriod] = kFiringPeriod;
    return m;
}

}  // namespace factory_detail

// The whole memory as a new receiver holds it.
inline constexpr MemoryImage kFactoryImage = factory_detail::Build();

}  // namespace zx
