// What tests and the control channel may do to the simulated receiver, and what they may see.
#include <algorithm>
#include <cstring>

#include "platform/receiver/sim/sim_receiver.h"

namespace zx {

void SimReceiver::SetPadQuality(std::optional<uint8_t> value) {
    std::lock_guard<std::mutex> lock(mutex_);
    padQuality_ = value;
}

// A second call replaces the remaining count and error; it does not add to them.
void SimReceiver::FailNextCalls(int count, uint32_t error) {
    std::lock_guard<std::mutex> lock(mutex_);
    failCount_ = count;
    failError_ = error;
}

// Unlike FailNextCalls, entries accumulate, and an earlier one for the same request stays in the
// list.
void SimReceiver::FailRequest(uint16_t value, uint16_t index, int count, uint32_t error) {
    std::lock_guard<std::mutex> lock(mutex_);
    targetedFailures_.push_back({value, index, count, error});
}

void SimReceiver::ShortenNextReply() {
    std::lock_guard<std::mutex> lock(mutex_);
    shortenNext_ = true;
}

void SimReceiver::CorruptNextWrite() {
    std::lock_guard<std::mutex> lock(mutex_);
    corruptNextWrite_ = true;
}

void SimReceiver::SetStatusReply(uint8_t reply) {
    std::lock_guard<std::mutex> lock(mutex_);
    statusReply_ = reply;
}

void SimReceiver::FailEnumeration(SimEnumStep step, uint32_t error) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (error == 0)
        enumFailures_.erase(step);
    else
        enumFailures_[step] = error;
}

// Returns a copy taken under the lock, so later writes do not change what the caller holds.
SimMemory SimReceiver::Memory() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return memory_;
}

void SimReceiver::WriteMemoryDirect(uint16_t offset, const uint8_t* bytes, std::size_t length) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (offset >= mem::kSize) return;
    // The offset test above keeps this subtraction from wrapping. Ten bytes at offset 250 are cut
    // to the six that fit in 256.
    length = std::min<std::size_t>(length, mem::kSize - offset);
    std::memcpy(memory_.data() + offset, bytes, length);
    Persist(memory_);
}

bool SimReceiver::StreamEnabled() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return enabled_;
}

int SimReceiver::OpenHandleCount() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return static_cast<int>(handles_.size());
}

// Adds both kinds: two calls left from FailNextCalls and a targeted entry with three left give 5.
int SimReceiver::PendingFailures() const {
    std::lock_guard<std::mutex> lock(mutex_);
    int pending = failCount_;
    for (const TargetedFailure& f : targetedFailures_) pending += f.count;
    return pending;
}

// Takes no lock itself; the caller must hold mutex_. Locking here would deadlock Served and
// WaitForServed, which already hold it.
SimServed SimReceiver::ServedNow() const { return {deviceSets_, reportSerial_, waitingReads_}; }

SimServed SimReceiver::Served() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return ServedNow();
}

bool SimReceiver::WaitForServed(const std::function<bool(const SimServed&)>& reached,
                                std::chrono::milliseconds timeout) const {
    std::unique_lock<std::mutex> lock(mutex_);
    // The condition is tested before the first wait, so counts already reached return at once;
    // false means the time ran out first. It runs with mutex_ held, so it must judge by its
    // argument and not call back into locking methods such as Served.
    return servedGrew_.wait_for(lock, timeout, [&] { return reached(ServedNow()); });
}

}  // namespace zx
