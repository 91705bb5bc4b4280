// A lock per user and name, held through an open file in the user's own runtime folder and let go
// by the system when its holder ends, however it ends. A window holds kWindowLockName shared for
// its whole run (windows of separate test runs go together); the console program holds it alone
// while it talks to the receiver, so each knows of the other without the other's toolkit.
#pragma once

#include <chrono>
#include <string>

namespace zx {

extern const char* const kWindowLockName;   // shared by windows, taken alone by a console run
extern const char* const kConsoleLockName;  // one console run at a time talks to the receiver

// The folder the locks live in: $XDG_RUNTIME_DIR, else a folder of the user's own under /tmp; on
// Windows the user's temporary folder. Empty when none can be had.
std::string UserLockFolder();

class UserLock {
public:
    enum class Mode { Shared, Exclusive };
    enum class Outcome {
        Held,    // this object holds the lock
        Busy,    // another holds it in a mode that excludes this one
        Failed,  // the lock file could not be opened; `Error()` says why
    };

    // Takes the lock `name` in `mode`; while another holder is in the way, tries again until
    // `wait` has passed (zero: one try).
    static UserLock Take(const std::string& name, Mode mode, std::chrono::milliseconds wait = {});

    UserLock(UserLock&& other) noexcept;
    UserLock& operator=(UserLock&& other) noexcept;
    UserLock(const UserLock&) = delete;
    UserLock& operator=(const UserLock&) = delete;
    ~UserLock();

    Outcome Result() const { return outcome_; }
    bool Held() const { return outcome_ == Outcome::Held; }
    const std::string& Error() const { return error_; }

private:
    enum class Attempt { Held, Busy, Failed };
    UserLock() = default;
    // The system's half: opening the lock file, one try at the lock, letting go.
    bool Open(const std::string& name);
    Attempt TryLock(Mode mode);
    void Release();

    Outcome outcome_ = Outcome::Failed;
    std::string error_;
#ifdef _WIN32
    void* file_ = nullptr;  // a HANDLE, kept out of this header
#else
    int fd_ = -1;
#endif
};

}  // namespace zx
