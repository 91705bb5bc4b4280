// Hands work from the device worker to the interface thread.
#pragma once

#include <functional>

namespace zx {

class UiDispatcher {
public:
    virtual ~UiDispatcher() = default;
    // Queues the task for the interface thread and returns at once; dropped when shutting down.
    virtual void Post(std::function<void()> task) = 0;
    // Runs the task on the interface thread and waits for it. False when the dispatcher is
    // shutting down and the task did not run, so a worker never waits on a closed window.
    virtual bool Invoke(std::function<void()> task) = 0;
};

}  // namespace zx
