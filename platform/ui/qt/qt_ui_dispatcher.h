// The interface thread's dispatcher on Qt: tasks run on the thread of the QApplication.
#pragma once

#include <QObject>
#include <QPointer>

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>

#include "platform/dispatch/ui_dispatcher.h"

namespace zx {

class QtUiDispatcher : public UiDispatcher {
public:
    QtUiDispatcher();
    ~QtUiDispatcher() override;

    void Post(std::function<void()> task) override;
    bool Invoke(std::function<void()> task) override;
    // From now on nothing new runs, and a worker waiting in Invoke for a task that has not
    // started gets false at once. Called on the interface thread before the worker is joined.
    void Shutdown();
    bool OnInterfaceThread() const;

private:
    struct Job;
    std::unique_ptr<QObject> receiver_;  // lives on the interface thread
    std::atomic<bool> closed_{false};
    std::mutex mutex_;
    std::condition_variable changed_;
};

}  // namespace zx
