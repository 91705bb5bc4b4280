/*
 * Keeps one flag under a mutex: signals given before a wait collapse into one, and the wait that
 * finds the flag set clears it under the same lock.
 */
#include "device/auto_reset_event.h"

namespace zx {

void AutoResetEvent::Signal() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        signalled_ = true;
    }
    changed_.notify_one();
}

bool AutoResetEvent::Wait(std::chrono::milliseconds timeout) {
    std::unique_lock<std::mutex> lock(mutex_);
    if (!changed_.wait_for(lock, timeout, [this] { return signalled_; })) return false;
    signalled_ = false;
    return true;
}

bool AutoResetEvent::IsSignalled() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return signalled_;
}

}  // namespace zx
