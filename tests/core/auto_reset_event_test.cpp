/*
 * Checks that an event keeps one pending signal until a single wait consumes it, and that a signal
 * ends another thread's wait.
 */
#include "device/auto_reset_event.h"

#include <gtest/gtest.h>

#include <thread>

namespace zx {
namespace {

using namespace std::chrono_literals;

TEST(AutoResetEvent, SignalBeforeWaitStaysPendingAndOneWaitConsumesIt) {
    AutoResetEvent event;
    EXPECT_FALSE(event.IsSignalled());
    event.Signal();
    event.Signal();  // a second signal does not count twice
    EXPECT_TRUE(event.Wait(0ms));
    EXPECT_FALSE(event.Wait(0ms));
}

TEST(AutoResetEvent, WakesAWaiterOnAnotherThread) {
    AutoResetEvent event;
    std::thread signaller([&] { event.Signal(); });
    // The signal may come before this wait begins or during it; either way the wait must succeed.
    EXPECT_TRUE(event.Wait(5s));
    signaller.join();
    EXPECT_FALSE(event.IsSignalled());
}

}  // namespace
}  // namespace zx
