// The window's share of the receiver: the window lock, which every window holds shared and a
// console run holds alone while it talks to the receiver. A window that finds a console run
// holding it waits for the run to end without blocking the interface thread: it tries again on a
// timer, a try being one non-blocking call.
#pragma once

#include <QObject>
#include <QTimer>

#include <chrono>
#include <optional>
#include <string>

#include "platform/lock/user_lock.h"

namespace zx {

class WindowLock : public QObject {
    Q_OBJECT
public:
    explicit WindowLock(std::string name = kWindowLockName,
                        std::chrono::milliseconds retry = std::chrono::milliseconds(200));

    // One try now. True when the window may use the receiver at once: the lock is held, or no lock
    // can be had at all (then no console run can hold it either). Otherwise the tries go on, on
    // the interface thread, until `taken`.
    bool TakeOrWait();
    bool Held() const { return lock_ && lock_->Held(); }
    // Tries made so far, the first included.
    int Tries() const { return tries_; }

signals:
    // The console run has let go and the window holds the lock; emitted once.
    void taken();

private:
    bool TryOnce();

    std::string name_;
    std::optional<UserLock> lock_;
    QTimer retry_;
    int tries_ = 0;
};

}  // namespace zx
