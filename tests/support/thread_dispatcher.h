// A stand-in for the interface thread: runs posted and invoked tasks in order on a thread of its own.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <mutex>
#include <thread>

#include "platform/dispatch/ui_dispatcher.h"

namespace zx::testing {

class ThreadDispatcher : public UiDispatcher {
public:
    ThreadDispatcher() : thread_([this] { Loop(); }) {}
    ~ThreadDispatcher() override { Finish(); }

    void Post(std::function<void()> task) override {
        std::lock_guard<std::mutex> lock(mutex_);
        if (closed_) return;
        tasks_.push_back(std::move(task));
        wake_.notify_one();
    }
    bool Invoke(std::function<void()> task) override {
        auto done = std::make_shared<std::promise<bool>>();
        auto result = done->get_future();
        {
            std::lock_guard<std::mutex> lock(mutex_);
            if (closed_) return false;
            tasks_.push_back([task = std::move(task), done] {
                task();
                done->set_value(true);
            });
            wake_.notify_one();
        }
        return result.get();
    }
    // Runs `task` on the interface thread and waits, for tests that read page state safely.
    template <typename F>
    auto Read(F task) {
        using R = decltype(task());
        R value{};
        Invoke([&] { value = task(); });
        return value;
    }
    // Waits until every task queued so far has run.
    void Drain() { Invoke([] {}); }
    // Refuses new work from now on; queued tasks still run.
    void Shutdown() {
        std::lock_guard<std::mutex> lock(mutex_);
        closed_ = true;
        wake_.notify_one();
    }
    // Shuts down and returns once the queued tasks have run: what they reach must outlive this
    // call, not the dispatcher.
    void Finish() {
        Shutdown();
        if (thread_.joinable()) thread_.join();
    }

private:
    void Loop() {
        for (;;) {
            std::function<void()> task;
            {
                std::unique_lock<std::mutex> lock(mutex_);
                wake_.wait(lock, [this] { return closed_ || !tasks_.empty(); });
                if (tasks_.empty()) return;
                task = std::move(tasks_.front());
                tasks_.pop_front();
            }
            task();
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> tasks_;
    bool closed_ = false;
    std::thread thread_;
};

}  // namespace zx::testing
