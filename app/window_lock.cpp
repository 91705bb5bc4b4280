/*
 * Tries the shared lock at once and, while it is busy, again at each timer tick; the first try
 * that is not busy stops the timer.
 */
#include "app/window_lock.h"

#include <utility>

namespace zx {

WindowLock::WindowLock(std::string name, std::chrono::milliseconds retry) : name_(std::move(name)) {
    retry_.setInterval(retry);
    connect(&retry_, &QTimer::timeout, this, [this] {
        if (!TryOnce()) return;
        retry_.stop();
        emit taken();
    });
}

bool WindowLock::TakeOrWait() {
    if (TryOnce()) return true;
    retry_.start();
    return false;
}

bool WindowLock::TryOnce() {
    ++tries_;
    UserLock lock = UserLock::Take(name_, UserLock::Mode::Shared);
    const bool busy = lock.Result() == UserLock::Outcome::Busy;
    // Replaces the previous try's result, busy or not, so Held() speaks of the latest one.
    lock_.emplace(std::move(lock));
    return !busy;
}

}  // namespace zx
