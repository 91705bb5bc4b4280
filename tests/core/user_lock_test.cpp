// The per-user lock that tells the window and the console program of each other.
#include "platform/lock/user_lock.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <thread>

#ifndef _WIN32
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include "support/temp_dir.h"

namespace zx {
namespace {

using Mode = UserLock::Mode;
using Outcome = UserLock::Outcome;

// Each test's locks in a runtime folder of its own.
class UserLockTest : public ::testing::Test {
protected:
    // Runs before each test body, so a variable changed by one test is set anew for the next, and
    // a forked child inherits it.
    void SetUp() override {
#ifndef _WIN32
        ::setenv("XDG_RUNTIME_DIR", dir_.Path().string().c_str(), 1);
#endif
    }
    testing::TempDir dir_;
};

TEST_F(UserLockTest, SharedHoldersGoTogetherAndAnExclusiveOneGoesAlone) {
    struct Case {
        Mode first;
        Mode second;
        Outcome secondGets;
    };
    const Case cases[] = {
        {Mode::Shared, Mode::Shared, Outcome::Held},
        {Mode::Shared, Mode::Exclusive, Outcome::Busy},
        {Mode::Exclusive, Mode::Shared, Outcome::Busy},
        {Mode::Exclusive, Mode::Exclusive, Outcome::Busy},
    };
    for (const Case& c : cases) {
        // Both modes' numbers go into the name, so each pair gets a lock of its own and nothing
        // carries over from the pair before.
        const std::string name =
            "lock-" + std::to_string(static_cast<int>(c.first)) + std::to_string(static_cast<int>(c.second));
        {
            // The inner block sets how long both locks live: they end at its brace, before the
            // Exclusive take below, which would be Busy while either was held.
            const UserLock first = UserLock::Take(name, c.first);
            ASSERT_TRUE(first.Held()) << first.Error();
            const UserLock second = UserLock::Take(name, c.second);
            // Both takes come from one process, so the lock has to keep two holders apart even
            // there, not just between processes.
            EXPECT_EQ(second.Result(), c.secondGets) << name;
            // Another name is another lock.
            EXPECT_TRUE(UserLock::Take(name + "-other", Mode::Exclusive).Held()) << name;
        }
        // Let go, the lock is anyone's.
        EXPECT_TRUE(UserLock::Take(name, Mode::Exclusive).Held()) << name;
    }
}

TEST_F(UserLockTest, AWaitThatOutlastsTheHolderGetsTheLock) {
    // Optional, so that the other thread can end the lock with reset while this one waits.
    std::optional<UserLock> holder = UserLock::Take("window", Mode::Exclusive);
    ASSERT_TRUE(holder->Held());
    // The release may come before or during the wait, and either order passes. The minute is only
    // an upper bound.
    std::thread release([&holder] { holder.reset(); });
    const UserLock waiter = UserLock::Take("window", Mode::Shared, std::chrono::minutes(1));
    release.join();
    EXPECT_TRUE(waiter.Held()) << waiter.Error();
}

#ifndef _WIN32
TEST_F(UserLockTest, AHolderThatIsKilledLetsGo) {
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const UserLock held = UserLock::Take("window", Mode::Exclusive);
        const char said = held.Held() ? 'y' : 'n';
        (void)!::write(ready[1], &said, 1);
        // The child never gets back to the test runner, and the destructor of its lock never runs,
        // so only the death of the process can let go.
        for (;;) ::pause();
    }
    ::close(ready[1]);
    char said = 0;
    // Blocks until the child has tried for the lock. With this side's write end closed, a child
    // that dies early gives 0 bytes instead of a hang.
    ASSERT_EQ(::read(ready[0], &said, 1), 1);
    ::close(ready[0]);
    EXPECT_EQ(said, 'y');
    EXPECT_EQ(UserLock::Take("window", Mode::Shared).Result(), Outcome::Busy);
    ::kill(child, SIGKILL);
    int status = 0;
    // Once the child is reaped its descriptors are closed, so the next take can't race with its
    // exit.
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(UserLock::Take("window", Mode::Shared).Held());
}

TEST_F(UserLockTest, AFolderThatCannotHoldTheLockIsSaidSo) {
    ::setenv("XDG_RUNTIME_DIR", dir_.File("missing/folder").c_str(), 1);
    // No such folder: the lock goes to the user's own folder under /tmp.
    EXPECT_EQ(UserLockFolder(), "/tmp/zephyrix-" + std::to_string(::getuid()));
    EXPECT_TRUE(UserLock::Take("zx-test-fallback", Mode::Shared).Held());
    // This lock lay outside the test's own folder, so its file is removed by hand, after the
    // temporary above has let go.
    std::remove((UserLockFolder() + "/zx-test-fallback.lock").c_str());
    ::setenv("XDG_RUNTIME_DIR", dir_.Path().string().c_str(), 1);
    // A directory takes the lock file's place, which stops even root, whom permission bits would
    // not.
    ASSERT_EQ(::mkdir(dir_.File("window.lock").c_str(), 0700), 0);
    const UserLock refused = UserLock::Take("window", Mode::Shared);
    EXPECT_EQ(refused.Result(), Outcome::Failed);
    EXPECT_NE(refused.Error().find("window.lock"), std::string::npos) << refused.Error();
}
#endif

}  // namespace
}  // namespace zx
