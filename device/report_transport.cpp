/*
 * Sends control requests to the receiver and turns the driver's answers into results. Operations
 * describe an exchange and hand it to Run, which fills the shared request record, passes it
 * through the port and repeats it where the retry rule allows. Replies land in the shared out_
 * buffer, so an operation that reads one holds busy_ until it has examined or copied the bytes.
 * ReportReadingPause brackets such operations to keep the worker's report reads out of their way.
 */
#include "device/report_transport.h"

#include <algorithm>
#include <cstring>

#include "device/report_reading.h"
#include "platform/text/translatable.h"

namespace zx {

const char* const CommErrorText =
    ZX_TRANSLATABLE("Messages", "An error occurred during communicate with the device,  \r\nre-plug in the device and re-start the "
    "software, if you still have the same error, please contact our technical support.");

ReportTransport::ReportTransport(ReceiverPort& port, DeviceState& state) : port_(port), state_(state) {}

bool ReportTransport::ShouldRepeat(Retry retry, uint32_t error) const {
    switch (retry) {
        case Retry::Never:
            return false;
        case Retry::UnlessDeviceGone:
            // kInvalidFunction to kInvalidHandle, and kDevNotExist, are what a gone handle answers.
            return !((error >= err::kInvalidFunction && error <= err::kInvalidHandle) || error == err::kDevNotExist);
        case Retry::UnlessNoSuchRequest:
            return !(error == err::kInvalidFunction || error == err::kFileNotFound);
    }
    return false;
}

template <typename Fill>
Result ReportTransport::Run(const Exchange& exchange, Fill fill) {
    // Recursive, since operations that read out_ afterwards already hold this lock when they call
    // Run.
    std::lock_guard<std::recursive_mutex> lock(busy_);
    // Attempts count from 1, so an exchange goes out at most 64 times, with no delay between
    // tries.
    for (int attempt = 1;; ++attempt) {
        request_.value = exchange.value;
        request_.index = exchange.index;
        request_.length = exchange.length;
        fill();
        request_.EncodeTo(in_.data());
        const uint32_t code = exchange.direction == Direction::Read ? kGetReportIoctl : kSetReportIoctl;
        // The handle is loaded anew on each attempt, so one replaced between tries is used by the
        // next.
        const bool ok = port_.Control(state_.DeviceHandle.load(), code, in_.data(), kControlBufferSize, out_.data(),
                                      kControlBufferSize, &count_);
        if (!ok) {
            const uint32_t error = port_.LastError();
            if (error != 0) {
                const bool giveUp = attempt >= kMaxAttempts || state_.DeviceMissing.load() ||
                                    state_.StopRequested.load();
                if (ShouldRepeat(exchange.retry, error) && !giveUp) continue;
                return error;
            }
        }
        // Asked for by the memory and block exchanges: a 64-byte block counted as 60 gives
        // kResultWrongCount, without another try.
        if (exchange.compareCount && count_ != exchange.length) return kResultWrongCount;
        return kResultOk;
    }
}

Result ReportTransport::Run(const Exchange& exchange) {
    return Run(exchange, [] {});
}

// The lock spans Run and the look at out_, or another thread's reply could replace this one in
// between. A status byte that is neither known value gives kResultWrongCount and, like a failed
// exchange, leaves ready as it was.
Result ReportTransport::ProbeStatus(bool& ready) {
    std::lock_guard<std::recursive_mutex> lock(busy_);
    const Result r = Run({kStatusReport, 0, kStatusReplyLength, Direction::Read, Retry::UnlessDeviceGone, false});
    if (r != kResultOk) return r;
    if (out_[0] == kStatusReady) {
        ready = true;
    } else if (out_[0] == kStatusBusy) {
        ready = false;
    } else {
        return kResultWrongCount;
    }
    return kResultOk;
}

Result ReportTransport::SendOutputReport() {
    // The data field is shared, so zeros must overwrite what an earlier write left in it.
    return Run({kOutputReport, 0, kOutputReportLength, Direction::Write, Retry::Never, false},
               [this] { std::fill_n(request_.data.begin(), kOutputReportLength, 0); });
}

Result ReportTransport::SwitchStream(const StreamPayload& payload, Retry retry) {
    return Run({kEnableReport, 0, static_cast<uint16_t>(payload.size()), Direction::Write, retry, false},
               [&] { std::copy(payload.begin(), payload.end(), request_.data.begin()); });
}

Result ReportTransport::EnableDevice() { return SwitchStream(kEnableData, Retry::Never); }

Result ReportTransport::QuiesceDevice() { return SwitchStream(kQuiesceData, Retry::UnlessDeviceGone); }

Result ReportTransport::ReadDeviceInfo(DeviceInfoBytes& info) {
    return ReadMemory(mem::kDeviceInfo, static_cast<uint16_t>(info.size()), info.data());
}

// The caller's buffer must have room for length bytes; it is written only on success.
Result ReportTransport::ReadMemory(uint16_t offset, uint16_t length, uint8_t* bytes) {
    if (length > kReportDataSize) return kResultWrongCount;
    std::lock_guard<std::recursive_mutex> lock(busy_);
    const Result r = Run({kMemoryReport, offset, length, Direction::Read, Retry::Never, true});
    if (r == kResultOk) std::memcpy(bytes, out_.data(), length);
    return r;
}

Result ReportTransport::WriteMemory(uint16_t offset, uint16_t length, const uint8_t* bytes) {
    if (length > kReportDataSize) return kResultWrongCount;
    return Run({kMemoryReport, offset, length, Direction::Write, Retry::Never, true},
               [&] { std::memcpy(request_.data.data(), bytes, length); });
}

// Not built on ReadMemory, which never repeats a failed exchange.
Result ReportTransport::ReadPcBlock(PcBlockBytes& block) {
    std::lock_guard<std::recursive_mutex> lock(busy_);
    const Result r =
        Run({kMemoryReport, mem::kPcBlock, static_cast<uint16_t>(kPcBlockSize), Direction::Read, Retry::UnlessNoSuchRequest, true});
    if (r == kResultOk) std::memcpy(block.data(), out_.data(), kPcBlockSize);
    return r;
}

Result ReportTransport::WritePcBlock(const PcBlockBytes& block) {
    return Run(
        {kMemoryReport, mem::kPcBlock, static_cast<uint16_t>(kPcBlockSize), Direction::Write, Retry::UnlessDeviceGone, true},
        [&] { std::memcpy(request_.data.data(), block.data(), kPcBlockSize); });
}

Result ReportTransport::ReadPs3Block(Ps3BlockBytes& block) {
    return ReadMemory(mem::kPs3Block, static_cast<uint16_t>(kPs3BlockSize), block.data());
}

Result ReportTransport::WritePs3BlockVerified(const Ps3BlockBytes& block) {
    // Write and read-back go as one operation.
    Result written;
    Result readResult = kResultOk;
    Ps3BlockBytes readBack{};
    {
        // WriteMemory and ReadMemory take the same lock again inside; holding it here keeps
        // another thread's request on this transport from landing between the write and the
        // read-back.
        std::lock_guard<std::recursive_mutex> lock(busy_);
        written = WriteMemory(mem::kPs3Block, static_cast<uint16_t>(kPs3BlockSize), block.data());
        if (written == kResultOk)
            readResult = ReadMemory(mem::kPs3Block, static_cast<uint16_t>(kPs3BlockSize), readBack.data());
    }
    // The first failure decides; kResultMismatch means both exchanges succeeded but the bytes
    // differ.
    return written != kResultOk    ? written
           : readResult != kResultOk ? readResult
           : readBack != block       ? kResultMismatch
                                     : kResultOk;
}

void ReportTransport::PauseReportReading() { zx::PauseReportReading(state_, port_); }

void ReportTransport::ResumeReportReading() {
    // Set before the listener runs, so a worker it wakes finds reading allowed.
    state_.ReportReadingAllowed = true;
    if (readingResumed_) readingResumed_();
}

ReportReadingPause::ReportReadingPause(ReportTransport& transport, DeviceState& state, Start start, End end)
    : transport_(transport), state_(state), end_(end) {
    if (start == Start::PauseNow) transport_.PauseReportReading();
}

ReportReadingPause::~ReportReadingPause() {
    if (kept_) return;
    // Still allowed means nothing inside left reading paused, so there is no stream to enable and
    // no worker to wake.
    if (end_ == End::WakeIfPaused && state_.ReportReadingAllowed) return;
    // A receiver that does not confirm the enable is found out by the worker's next read.
    if (end_ != End::Resume) (void)transport_.EnableDevice();
    // Comes last, so the enable request is finished before the worker can start a read that it
    // would have to wait behind.
    transport_.ResumeReportReading();
}

}  // namespace zx
