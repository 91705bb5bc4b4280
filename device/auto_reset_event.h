// An event that one wait consumes; a signal given while nobody waits stays pending.
#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>

namespace zx {

class AutoResetEvent {
public:
    void Signal();
    // True when the event was signalled within the timeout; consumes the signal.
    bool Wait(std::chrono::milliseconds timeout);
    // Looks without consuming (for tests and diagnostics).
    bool IsSignalled() const;

private:
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    bool signalled_ = false;
};

}  // namespace zx
