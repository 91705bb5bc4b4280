// Every request to the receiver except the input-report stream: one 70-byte record handed to
// the driver in a 512-byte buffer, judged by its count, retried by the operation's rule.
#pragma once

#include <array>
#include <cstdint>
#include <mutex>
#include <string>

#include <functional>

#include "device/blocks.h"
#include "device/device_result.h"
#include "device/device_state.h"
#include "platform/receiver/receiver_port.h"
#include "platform/receiver/receiver_protocol.h"

namespace zx {

// Rules A and B repeat at once on most errors; they give up after this many attempts, or when
// the device is known to be gone or the program is stopping.
constexpr int kMaxAttempts = 64;

// The words for a failed exchange with the receiver, for whoever tells the user.
extern const char* const CommErrorText;

// Every operation returns its result and shows nothing.
class ReportTransport {
public:
    ReportTransport(ReceiverPort& port, DeviceState& state);

    Result ProbeStatus(bool& ready);
    Result SendOutputReport();
    Result EnableDevice();
    Result QuiesceDevice();
    Result ReadDeviceInfo(DeviceInfoBytes& info);
    Result ReadMemory(uint16_t offset, uint16_t length, uint8_t* bytes);
    Result WriteMemory(uint16_t offset, uint16_t length, const uint8_t* bytes);
    Result ReadPcBlock(PcBlockBytes& block);
    Result WritePcBlock(const PcBlockBytes& block);
    Result ReadPs3Block(Ps3BlockBytes& block);
    Result WritePs3BlockVerified(const Ps3BlockBytes& block);

    // The first step before a series of requests: the worker's report reading stops and a read
    // still waiting is interrupted (device/report_reading.h).
    void PauseReportReading();
    // The worker may read reports again, and is told so.
    void ResumeReportReading();
    // Who is told that reading may go on (the worker, which waits for it while reading is
    // paused). Set and cleared while no other thread uses the transport.
    void SetReadingResumedListener(std::function<void()> listener) { readingResumed_ = std::move(listener); }

private:
    // When a failed exchange is sent again (up to kMaxAttempts, and never once the device is
    // missing or the worker stops).
    enum class Retry {
        Never,
        UnlessDeviceGone,     // any error but those of a handle or device that no longer exists
        UnlessNoSuchRequest,  // any error but an unknown request or a path that is not there
    };
    enum class Direction { Read, Write };
    struct Exchange {
        uint16_t value;
        uint16_t index;
        uint16_t length;
        Direction direction;
        Retry retry;
        bool compareCount;
    };
    // One operation: the exchange, repeated by its rule; on success the reply is in out_.
    // `fill` copies the data to send, taken afresh at every attempt.
    template <typename Fill>
    Result Run(const Exchange& exchange, Fill fill);
    Result Run(const Exchange& exchange);
    Result SwitchStream(const StreamPayload& payload, Retry retry);
    bool ShouldRepeat(Retry retry, uint32_t error) const;

    ReceiverPort& port_;
    DeviceState& state_;
    std::function<void()> readingResumed_;

    // One set serves every request; the lock keeps two operations from overlapping.
    std::recursive_mutex busy_;
    ReportRequest request_;
    std::array<uint8_t, kControlBufferSize> in_{};
    std::array<uint8_t, kControlBufferSize> out_{};
    uint32_t count_ = 0;
};

// An exchange with the receiver, framed: while it lives the worker starts no report read
// (the constructor pauses reading, or the requests inside do); at its end reading resumes.
class ReportReadingPause {
public:
    enum class Start { PauseNow, ByRequests };
    enum class End {
        Resume,         // a load: the report stream was never hushed
        WakeAndResume,  // a save quiesced the stream: EnableDevice first, whatever the save said
        WakeIfPaused,   // the same, only when a request inside paused reading
    };
    ReportReadingPause(ReportTransport& transport, DeviceState& state, Start start, End end);
    ~ReportReadingPause();
    ReportReadingPause(const ReportReadingPause&) = delete;
    ReportReadingPause& operator=(const ReportReadingPause&) = delete;
    // The program ends with the receiver hushed: reading stays paused.
    void KeepPaused() { kept_ = true; }

private:
    ReportTransport& transport_;
    DeviceState& state_;
    End end_;
    bool kept_ = false;
};

}  // namespace zx
