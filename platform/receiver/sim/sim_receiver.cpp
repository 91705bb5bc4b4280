/*
 * Answers opens, control requests and report reads from state held under one mutex. Open hands out
 * a number tied to the current plug-in; Control decodes a request, lets injected failures act
 * first, passes it to HandleGet or HandleSet and traces the outcome. Enabling the stream sets the
 * schedule that ReadReport waits for on changed_; interrupts, closes and unplugging wake the same
 * waiters, which then look at the state again. Failures leave their number in a per-thread slot,
 * so LastError must be asked on the thread whose call failed.
 */
#include "platform/receiver/sim/sim_receiver.h"

#include <cmath>
#include <cstring>
#include <iostream>
#include <vector>

#include "platform/receiver/sim/sim_image.h"

namespace zx {

using sim_detail::ImageLoad;
using sim_detail::LoadImage;

namespace {

// One slot per thread, shared by all SimReceiver objects used on that thread. Successful calls
// leave it alone, so it means something only right after a failure.
thread_local uint32_t tLastError = 0;

// The memory window reaches this much of memory at a time.
bool InMemoryWindow(const ReportRequest& r) {
    // The 16-bit fields are added as int, so the sum cannot wrap. With 256 bytes of memory, index
    // 250 and length 6 end exactly at 256 and fit; length 7 would reach 257 and is refused.
    return r.length <= kReportDataSize && r.index + r.length <= mem::kSize;
}

// Texts of our own for the error numbers the simulator produces.
struct ErrorTextEntry {
    uint32_t error;
    const char* text;
};
constexpr ErrorTextEntry kErrorTexts[] = {
    {err::kInvalidFunction, "Incorrect function."},
    {err::kFileNotFound, "The device was not found."},
    {err::kPathNotFound, "The path was not found."},
    {err::kTooManyOpenFiles, "Too many files are open."},
    {err::kAccessDenied, "Access is denied."},
    {err::kInvalidHandle, "The handle is invalid."},
    {err::kNotEnoughMemory, "Not enough memory is available."},
    {err::kInvalidData, "The data is invalid."},
    {err::kGenFailure, "The device is not working."},
    {err::kDevNotExist, "The device does not exist."},
    {err::kInsufficientBuffer, "The buffer is too small."},
    {err::kNoMoreItems, "There are no more items."},
    {err::kDeviceNotConnected, "The device is not connected."},
};

}  // namespace

// Starts from the factory image and replaces it only with an image that loaded. No lock is taken,
// since no other thread can know the object yet.
SimReceiver::SimReceiver(SimOptions options) : options_(std::move(options)) {
    plugged_ = options_.plugged;
    memory_ = kFactoryImage;
    if (options_.statePath.empty()) return;
    std::string refusal;
    switch (LoadImage(options_.statePath, memory_, refusal)) {
        case ImageLoad::Loaded:
            persist_ = true;
            return;
        case ImageLoad::Missing:
            // Set before Persist, which refuses to write while persist_ is false. If this first
            // write fails, persist_ stays true and later memory writes try again.
            persist_ = true;
            Persist(memory_);
            return;
        case ImageLoad::Refused:
            // A read that broke off may have left part of the file's bytes in memory_, so the
            // factory image is put back whole.
            memory_ = kFactoryImage;
            refusal_ = refusal;
            std::cerr << "Simulated receiver: " << options_.statePath << " " << refusal
                      << "; running on the factory image, leaving the file alone and refusing every write.\n";
            return;
    }
}

SimReceiver::~SimReceiver() = default;

// --- The opened receiver ---

DeviceHandleValue SimReceiver::Open(const std::string& path) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (!plugged_ || path != kInterfacePath) {
        tLastError = err::kFileNotFound;
        return kInvalidHandle;
    }
    // The memory lives in its image, which another program (a console run) may have written
    // since this one last looked: each opening reads it afresh, as the receiver's own memory
    // would be read.
    if (persist_) {
        // Loaded into a copy, so an image that has since vanished or become unreadable leaves the
        // current memory_ as it was.
        SimMemory stored{};
        std::string refusal;
        if (LoadImage(options_.statePath, stored, refusal) == ImageLoad::Loaded) memory_ = stored;
    }
    const DeviceHandleValue h = nextHandle_++;
    // Remembers the plug-in the handle belongs to. After an unplug the numbers differ, and
    // HandleValid rejects the handle even once the receiver is plugged in again.
    handles_[h] = OpenHandle{plugGeneration_, interruptSerial_};
    return h;
}

// Tells an unknown or closed handle from one whose receiver went away. `error` is written only on
// failure. The caller must hold mutex_.
bool SimReceiver::HandleValid(DeviceHandleValue handle, uint32_t& error) const {
    const auto it = handles_.find(handle);
    if (it == handles_.end()) {
        error = err::kInvalidHandle;
        return false;
    }
    if (!plugged_ || it->second.generation != plugGeneration_) {
        error = err::kDeviceNotConnected;
        return false;
    }
    return true;
}

// The checks run in a fixed order and the first failure decides the error: handle, targeted
// failures, general failures, control code, buffers, then the report itself. A bad handle thus
// uses up no injected failure. There is no early return, so refused calls are traced too.
bool SimReceiver::Control(DeviceHandleValue handle, uint32_t code, const uint8_t* in, uint32_t inSize, uint8_t* out,
                          uint32_t outSize, uint32_t* returnedCount) {
    std::lock_guard<std::mutex> lock(mutex_);
    const bool isGet = code == kGetReportIoctl;
    const bool haveRecord = inSize >= kReportRequestSize;
    // Decoded only when the input is long enough to hold a full record; otherwise a default record
    // stands in for matching and tracing.
    const ReportRequest record = haveRecord ? ReportRequest::DecodeFrom(in) : ReportRequest{};
    uint32_t error = 0;
    uint32_t count = 0;
    bool ok = HandleValid(handle, error);
    for (auto& f : targetedFailures_) {
        // Testing `ok` inside the loop makes one call use up at most one targeted failure, even if
        // several entries match.
        if (ok && f.count > 0 && f.value == record.value && f.index == record.index) {
            --f.count;
            error = f.error;
            ok = false;
        }
    }
    if (ok && failCount_ > 0) {
        --failCount_;
        error = failError_;
        ok = false;
    }
    if (ok && code != kGetReportIoctl && code != kSetReportIoctl) {
        error = err::kInvalidFunction;
        ok = false;
    }
    // Sets need a full-size output buffer as well as gets, although HandleSet never writes to it.
    if (ok && (!haveRecord || !out || outSize < kReportDataSize)) {
        error = err::kInvalidFunction;
        ok = false;
    }
    if (ok) ok = isGet ? HandleGet(record, out, count, error) : HandleSet(record, count, error);
    // Stays armed through failed calls and empty replies. Only the reported count shrinks; the
    // bytes already placed in `out` remain.
    if (ok && shortenNext_ && count > 0) {
        shortenNext_ = false;
        --count;
    }
    if (returnedCount) *returnedCount = ok ? count : 0;
    // A get traces the reply and a set traces what was sent. On failure the length passed is 0, so
    // no data bytes are logged.
    const uint8_t* data = isGet ? out : record.data.data();
    Trace(isGet ? "GET" : "SET", record.value, record.index, record.length, data, ok ? count : 0, ok ? 0 : error,
          ok ? count : 0);
    if (!ok) tLastError = error;
    return ok;
}

bool SimReceiver::HandleGet(const ReportRequest& record, uint8_t* out, uint32_t& count, uint32_t& error) {
    if (record.value == kStatusReport) {
        out[0] = statusReply_;
        count = kStatusReplyLength;
        return true;
    }
    if (record.value == kMemoryReport && InMemoryWindow(record)) {
        // Control has already checked that `out` holds kReportDataSize bytes, and InMemoryWindow
        // keeps the length within that.
        std::memcpy(out, memory_.data() + record.index, record.length);
        count = record.length;
        return true;
    }
    error = err::kGenFailure;
    return false;
}

bool SimReceiver::HandleSet(const ReportRequest& record, uint32_t& count, uint32_t& error) {
    const uint16_t index = record.index;
    const uint16_t length = record.length;
    const auto& data = record.data;
    // The receiver looks at the command and switch bytes only.
    if (record.value == kEnableReport && length == kEnableData.size() && data[0] == kStreamCommand &&
        (data[1] == kStreamOn || data[1] == kStreamOff)) {
        const bool enable = data[1] == kStreamOn;
        // Only the change from off to on starts the schedule. Enabling a stream that already runs
        // does not push back the report that is due.
        if (enable && !enabled_) nextReport_ = std::chrono::steady_clock::now() + options_.reportInterval;
        enabled_ = enable;
        count = length;
        // Wakes reads that wait without a time limit while the stream is off, and makes timed
        // waits notice that it was stopped. They continue once Control releases the mutex.
        changed_.notify_all();
        return true;
    }
    if (record.value == kOutputReport && length == kOutputReportLength) {
        count = length;
        return true;
    }
    if (record.value == kMemoryReport && InMemoryWindow(record)) {
        // The change is made on a copy and reaches memory_ only after Persist succeeds, so memory
        // and file do not drift apart on a failed write.
        SimMemory written = memory_;
        std::memcpy(written.data() + index, data.data(), length);
        const bool corrupt = corruptNextWrite_ && length > 0;
        // Flips bits in the last byte written: index 16 and length 4 alter offset 19, where 0x0F
        // becomes 0x55. The reply still reports the full length, so only reading back reveals it.
        // The test for length 0 keeps the offset from falling before the written range.
        if (corrupt) written[index + length - 1] ^= 0x5A;
        // The receiver's memory outlives it; a write its image cannot keep was never taken.
        if (!Persist(written)) {
            error = err::kGenFailure;
            return false;
        }
        // Cleared only after the image was kept, so a failed write leaves the corruption armed for
        // the next one.
        if (corrupt) corruptNextWrite_ = false;
        memory_ = written;
        count = length;
        return true;
    }
    error = err::kGenFailure;
    return false;
}

uint8_t SimReceiver::NextPadSample() {
    if (padQuality_) return *padQuality_;
    // A slow wave over about four seconds of reports, so the gauge visibly moves.
    const double phase = static_cast<double>(reportSerial_ % 500) / 500.0 * 2.0 * 3.14159265358979;
    return static_cast<uint8_t>(110.0 + 90.0 * std::sin(phase));
}

bool SimReceiver::ReadReport(DeviceHandleValue handle, uint8_t* buffer, uint32_t size, uint32_t* readCount) {
    std::unique_lock<std::mutex> lock(mutex_);
    uint32_t error = 0;
    if (!HandleValid(handle, error)) {
        tLastError = error;
        return false;
    }
    // HandleValid has just found the handle under the same lock, so this lookup cannot insert an
    // entry. An interrupt ends only reads that began before it; a later read starts from the
    // raised number.
    const uint64_t interruptAtStart = handles_[handle].interruptSerial;
    const uint64_t generation = plugGeneration_;
    for (;;) {
        // Looked up afresh on each pass, because waiting releases the mutex and Close may erase
        // the entry meanwhile.
        const auto it = handles_.find(handle);
        if (it == handles_.end()) {
            tLastError = err::kInvalidHandle;
            return false;
        }
        if (!plugged_ || plugGeneration_ != generation || it->second.interruptSerial != interruptAtStart) {
            tLastError = err::kDeviceNotConnected;
            return false;
        }
        const auto due = nextReport_;
        if (!enabled_ || std::chrono::steady_clock::now() < due) {
            // Counted while it waits: a test then tells a read that waits from one not yet made.
            ++waitingReads_;
            servedGrew_.notify_all();
            // With the stream on, the wait ends at the due time at the latest; with it off there
            // is no due time. Either way the loop checks everything again, so a spurious wake-up
            // does no harm.
            if (enabled_) changed_.wait_until(lock, due);
            else changed_.wait(lock);
            --waitingReads_;
            continue;
        }
        // Keeps the rhythm without piling up missed reports. With an 8 ms interval and a report
        // due at 100 ms, a read at 103 sets the next to 108, but a read at 150 sets it to 150
        // rather than replaying those in between.
        nextReport_ = std::max(due + options_.reportInterval, std::chrono::steady_clock::now());
        ++reportSerial_;
        servedGrew_.notify_all();
        std::vector<uint8_t> report(kInputReportSize, 0);
        report[0] = kInputReportId;
        report[kInputReportPadByte] = NextPadSample();
        // A smaller buffer receives the front of the report and still counts as success.
        const uint32_t n = std::min<uint32_t>(size, kInputReportSize);
        std::memcpy(buffer, report.data(), n);
        if (readCount) *readCount = n;
        return true;
    }
}

void SimReceiver::InterruptReads(DeviceHandleValue handle) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        const auto it = handles_.find(handle);
        if (it != handles_.end()) it->second.interruptSerial++;
    }
    changed_.notify_all();
}

bool SimReceiver::Close(DeviceHandleValue handle) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // A handle from an earlier plug-in can still be closed, since only its presence in the map
        // matters. A read waiting on it wakes and fails with an invalid handle.
        if (handles_.erase(handle) == 0) {
            tLastError = err::kInvalidHandle;
            return false;
        }
    }
    changed_.notify_all();
    return true;
}

uint32_t SimReceiver::LastError() const { return tLastError; }
void SimReceiver::SetLastError(uint32_t error) { tLastError = error; }

std::string SimReceiver::ErrorText(uint32_t error) const {
    for (const auto& e : kErrorTexts)
        if (e.error == error) return e.text;
    return {};
}

void SimReceiver::SetDeviceChangeListener(DeviceChangeListener listener) {
    std::lock_guard<std::mutex> lock(mutex_);
    listener_ = std::move(listener);
}

// --- Plug and unplug ---

void SimReceiver::Plug() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (plugged_) return;
        plugged_ = true;
        enabled_ = false;
    }
    changed_.notify_all();
    Notify(DeviceChange::Arrival);
}

void SimReceiver::Unplug() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (!plugged_) return;
        plugged_ = false;
        enabled_ = false;
        // Makes the handles opened so far stale for good. The stream is off as well, so after the
        // next Plug it has to be enabled again; memory_ is not touched.
        ++plugGeneration_;
    }
    changed_.notify_all();
    Notify(DeviceChange::Removal);
}

bool SimReceiver::IsPlugged() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return plugged_;
}

void SimReceiver::Notify(DeviceChange change) {
    DeviceChangeListener listener;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Copied under the lock and called outside it, so a listener may call back into the
        // receiver without deadlock. Plug and Unplug release the mutex before calling Notify for
        // the same reason: it cannot be locked twice.
        listener = listener_;
    }
    if (listener) listener(change, kInterfacePath);
}

}  // namespace zx
