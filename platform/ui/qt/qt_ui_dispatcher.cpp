/*
 * Hands tasks to the interface thread through Qt's event queue, aimed at an object that lives on
 * that thread. Post returns at once, while Invoke blocks a worker until its job is done, or until
 * the dispatcher closes with the job not yet started. The flags of a job are guarded by the mutex,
 * so both threads agree on whether it ran.
 */
#include "platform/ui/qt/qt_ui_dispatcher.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QThread>

namespace zx {

struct QtUiDispatcher::Job {
    std::function<void()> task;
    bool started = false;
    bool done = false;
    bool abandoned = false;
};

QtUiDispatcher::QtUiDispatcher() : receiver_(std::make_unique<QObject>()) {}

QtUiDispatcher::~QtUiDispatcher() { Shutdown(); }

bool QtUiDispatcher::OnInterfaceThread() const { return QThread::currentThread() == receiver_->thread(); }

void QtUiDispatcher::Post(std::function<void()> task) {
    if (closed_) return;
    QMetaObject::invokeMethod(
        receiver_.get(),
        [this, task = std::move(task)] {
            if (!closed_) task();
        },
        Qt::QueuedConnection);
}

bool QtUiDispatcher::Invoke(std::function<void()> task) {
    if (closed_) return false;
    // Waiting here for the thread's own queue would never end, so the task runs directly.
    if (OnInterfaceThread()) {
        task();
        return true;
    }
    // Shared, because the queued call may outlive an Invoke that gave up.
    auto job = std::make_shared<Job>();
    job->task = std::move(task);
    QMetaObject::invokeMethod(
        receiver_.get(),
        [this, job] {
            {
                std::lock_guard<std::mutex> lock(mutex_);
                // The waiter has returned, and what the task refers to may be gone with it.
                if (job->abandoned) return;
                job->started = true;
            }
            job->task();
            {
                std::lock_guard<std::mutex> lock(mutex_);
                job->done = true;
            }
            changed_.notify_all();
        },
        Qt::QueuedConnection);
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        if (job->done) return true;
        // A started job is waited for even after closing, since it may still use the caller's
        // data.
        if (closed_ && !job->started) {
            job->abandoned = true;
            return false;
        }
        changed_.wait(lock);
    }
}

void QtUiDispatcher::Shutdown() {
    {
        // Although closed_ is atomic, it is set under the mutex: otherwise a waiter between its
        // check and its wait could miss the wake-up.
        std::lock_guard<std::mutex> lock(mutex_);
        closed_ = true;
    }
    changed_.notify_all();
}

}  // namespace zx
