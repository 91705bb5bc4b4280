/*
 * Takes a named lock by opening a small file and locking it through the system, with one set of
 * platform calls for Windows and one for the rest. Take drives the work: Open finds the folder and
 * opens the file, TryLock makes single non-blocking tries, and Release closes the file on every
 * path that ends without the lock. The result starts as Failed, so an early return needs only the
 * reason in error_. Lock files stay behind after use; the lock on the open file counts, not the
 * file's existence.
 */
#include "platform/lock/user_lock.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <utility>

#ifdef _WIN32
#include <windows.h>

#include "platform/receiver/win32/win32_text.h"
#else
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace zx {

const char* const kWindowLockName = "zephyrix-window";
const char* const kConsoleLockName = "zephyrix-console";

namespace {
// Between tries at a lock someone else holds.
constexpr std::chrono::milliseconds kRetryPause{10};
}  // namespace

UserLock::UserLock(UserLock&& other) noexcept { *this = std::move(other); }

// Ownership moves with the handle: the source is left Failed and without one, so its destructor
// closes nothing. The self check comes first because Release would otherwise drop the very lock
// being kept.
UserLock& UserLock::operator=(UserLock&& other) noexcept {
    if (this == &other) return *this;
    Release();
    outcome_ = std::exchange(other.outcome_, Outcome::Failed);
    error_ = std::move(other.error_);
#ifdef _WIN32
    file_ = std::exchange(other.file_, nullptr);
#else
    fd_ = std::exchange(other.fd_, -1);
#endif
    return *this;
}

UserLock::~UserLock() { Release(); }

UserLock UserLock::Take(const std::string& name, Mode mode, std::chrono::milliseconds wait) {
    UserLock lock;
    if (!lock.Open(name)) return lock;
    // The steady clock keeps the wait right when the wall clock is changed. The deadline is looked
    // at only after a try, so zero still gives one, and a wait of 25 ms tries at about 0, 10, 20
    // and 30 ms.
    const auto deadline = std::chrono::steady_clock::now() + wait;
    for (;;) {
        switch (lock.TryLock(mode)) {
            case Attempt::Held:
                lock.outcome_ = Outcome::Held;
                return lock;
            case Attempt::Failed:
                lock.Release();
                return lock;
            case Attempt::Busy:
                break;
        }
        if (std::chrono::steady_clock::now() >= deadline) break;
        std::this_thread::sleep_for(kRetryPause);
    }
    lock.Release();
    lock.outcome_ = Outcome::Busy;
    return lock;
}

#ifdef _WIN32

std::string UserLockFolder() {
    wchar_t buffer[MAX_PATH + 1];
    const DWORD n = ::GetTempPathW(MAX_PATH + 1, buffer);
    // A result above MAX_PATH is the size needed, not a length written, so the buffer must not be
    // read then.
    if (n == 0 || n > MAX_PATH) return {};
    std::wstring folder(buffer, n);
    while (!folder.empty() && (folder.back() == L'\\' || folder.back() == L'/')) folder.pop_back();
    return WideToUtf8(folder);
}

bool UserLock::Open(const std::string& name) {
    const std::string folder = UserLockFolder();
    if (folder.empty()) {
        error_ = "no temporary folder for the lock";
        return false;
    }
    const std::string path = folder + "\\" + name + ".lock";
    // Sharing everything lets other holders open the same file, which leaves the contest to
    // LockFileEx.
    HANDLE file = ::CreateFileW(Utf8ToWide(path).c_str(), GENERIC_READ | GENERIC_WRITE,
                                FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_ALWAYS,
                                FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        error_ = path + ": error " + std::to_string(::GetLastError());
        return false;
    }
    file_ = file;
    return true;
}

UserLock::Attempt UserLock::TryLock(Mode mode) {
    const DWORD flags = LOCKFILE_FAIL_IMMEDIATELY | (mode == Mode::Exclusive ? LOCKFILE_EXCLUSIVE_LOCK : 0);
    // Zeroed, this puts the locked byte at offset 0; a range past the end may be locked, so an
    // empty file will do.
    OVERLAPPED at{};
    if (::LockFileEx(static_cast<HANDLE>(file_), flags, 0, 1, 0, &at)) return Attempt::Held;
    const DWORD error = ::GetLastError();
    if (error == ERROR_LOCK_VIOLATION || error == ERROR_SHARING_VIOLATION) return Attempt::Busy;
    error_ = "locking: error " + std::to_string(error);
    return Attempt::Failed;
}

void UserLock::Release() {
    // Closing the handle gives the lock back.
    if (file_) ::CloseHandle(static_cast<HANDLE>(file_));
    file_ = nullptr;
    if (outcome_ == Outcome::Held) outcome_ = Outcome::Failed;
}

#else

std::string UserLockFolder() {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    struct stat st {};
    if (runtime && runtime[0] == '/' && ::stat(runtime, &st) == 0 && S_ISDIR(st.st_mode)) return runtime;
    // A folder of our own under /tmp: made private, and taken only when nobody else owns it or
    // could have slipped a link in its place.
    const std::string folder = "/tmp/zephyrix-" + std::to_string(::getuid());
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) return {};
    // lstat looks at a link itself, not its target. Mode 0755 passes, 0775 does not.
    if (::lstat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::getuid() ||
        (st.st_mode & (S_IWGRP | S_IWOTH)) != 0)
        return {};
    return folder;
}

bool UserLock::Open(const std::string& name) {
    const std::string folder = UserLockFolder();
    if (folder.empty()) {
        error_ = "no private runtime folder for the lock";
        return false;
    }
    const std::string path = folder + "/" + name + ".lock";
    // Close-on-exec matters for the lock too: a started program inheriting the descriptor would
    // keep it held after Release.
    fd_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NOCTTY, 0600);
    if (fd_ < 0) {
        error_ = path + ": " + std::strerror(errno);
        return false;
    }
    return true;
}

UserLock::Attempt UserLock::TryLock(Mode mode) {
    const int operation = (mode == Mode::Exclusive ? LOCK_EX : LOCK_SH) | LOCK_NB;
    for (;;) {
        if (::flock(fd_, operation) == 0) return Attempt::Held;
        if (errno != EINTR) break;
    }
    if (errno == EWOULDBLOCK) return Attempt::Busy;
    error_ = std::string("locking: ") + std::strerror(errno);
    return Attempt::Failed;
}

void UserLock::Release() {
    // Closing the descriptor gives the lock back.
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    // Busy and Failed stay as they are; only a lock actually held turns into Failed.
    if (outcome_ == Outcome::Held) outcome_ = Outcome::Failed;
}

#endif

}  // namespace zx
