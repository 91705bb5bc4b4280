/*
 * Asks a running window one question over a local channel and collects its answer until a
 * deadline. The two versions of AskOpenWindow, a named pipe on Windows and a Unix socket
 * elsewhere, take the same path: build the user's own channel name, connect, send the query line,
 * then append what arrives until ReadWindowAnswer finds the answer complete. Every failure on the
 * way gives an empty result, so the caller sees only an answer or none.
 */
#include "cli/open_window.h"

#include <algorithm>
#include <string>

#ifdef _WIN32
#include <windows.h>

#include <cwchar>
#include <cstdlib>
#else
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstring>
#endif

namespace zx::cli {

namespace {

using Clock = std::chrono::steady_clock;

// Never negative: poll takes a negative timeout as no limit, and -1 cast to DWORD is INFINITE. 3
// ms past the deadline gives 0, which only checks and returns.
int RemainingMs(Clock::time_point deadline) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return left > 0 ? static_cast<int>(left) : 0;
}

}  // namespace

#ifdef _WIN32

namespace {

// Closes the handle when the exchange ends, however it ends.
struct OwnedHandle {
    HANDLE handle = INVALID_HANDLE_VALUE;
    OwnedHandle() = default;
    explicit OwnedHandle(HANDLE h) : handle(h) {}
    OwnedHandle(const OwnedHandle&) = delete;
    OwnedHandle& operator=(const OwnedHandle&) = delete;
    ~OwnedHandle() {
        // Both values are tested because CreateEventW fails with null and CreateFileW with
        // INVALID_HANDLE_VALUE.
        if (handle && handle != INVALID_HANDLE_VALUE) ::CloseHandle(handle);
    }
};

// One overlapped read or write, waited for until the deadline; the bytes it moved, or -1.
long long Transfer(HANDLE pipe, HANDLE event, bool write, void* buffer, DWORD size, Clock::time_point deadline) {
    OVERLAPPED overlapped{};
    overlapped.hEvent = event;
    ::ResetEvent(event);
    const BOOL started = write ? ::WriteFile(pipe, buffer, size, nullptr, &overlapped)
                               : ::ReadFile(pipe, buffer, size, nullptr, &overlapped);
    // ERROR_IO_PENDING is the normal case of an operation still running. One that finished at once
    // has set the event too, so the wait below returns immediately.
    if (!started && ::GetLastError() != ERROR_IO_PENDING) return -1;
    if (::WaitForSingleObject(event, static_cast<DWORD>(RemainingMs(deadline))) != WAIT_OBJECT_0) {
        ::CancelIo(pipe);
        // Cancelling does not end the operation at once. Waiting for it here matters because the
        // system may still use `overlapped` and the caller's buffer, both of which go away after
        // the return.
        DWORD ignored = 0;
        ::GetOverlappedResult(pipe, &overlapped, &ignored, TRUE);
        return -1;
    }
    DWORD moved = 0;
    if (!::GetOverlappedResult(pipe, &overlapped, &moved, FALSE)) return -1;
    return moved;
}

}  // namespace

std::optional<CommandOutput> AskOpenWindow(const WindowQuery& query, std::chrono::milliseconds wait) {
    const Clock::time_point deadline = Clock::now() + wait;
    // The name the window listens on, as it makes it: its base, a dash and the user's name.
    const wchar_t* user = ::_wgetenv(L"USERNAME");
    std::wstring base;
    for (const char* c = kWindowChannelBase; *c; ++c) base += static_cast<wchar_t>(*c);
    const std::wstring name = L"\\\\.\\pipe\\" + base + L"-" + (user ? user : L"");
    OwnedHandle pipe;
    for (;;) {
        pipe.handle = ::CreateFileW(name.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                                    FILE_FLAG_OVERLAPPED, nullptr);
        if (pipe.handle != INVALID_HANDLE_VALUE) break;
        // Every instance of the pipe busy with another start: wait for one to come free.
        if (::GetLastError() != ERROR_PIPE_BUSY) return std::nullopt;
        // Zero is caught before the call because WaitNamedPipeW takes 0 as the pipe's own default
        // timeout, not as no wait. A successful wait reserves nothing: another client may get the
        // instance first, hence the loop.
        const int left = RemainingMs(deadline);
        if (left == 0 || !::WaitNamedPipeW(name.c_str(), static_cast<DWORD>(left))) return std::nullopt;
    }
    const OwnedHandle event(::CreateEventW(nullptr, TRUE, FALSE, nullptr));
    if (!event.handle) return std::nullopt;
    std::string request = WindowQueryLine(query);
    // A request written only in part counts as a failure, since the window would have an
    // unfinished line.
    if (Transfer(pipe.handle, event.handle, true, request.data(), static_cast<DWORD>(request.size()), deadline) !=
        static_cast<long long>(request.size()))
        return std::nullopt;
    std::string received;
    char buffer[4096];
    for (;;) {
        const long long n = Transfer(pipe.handle, event.handle, false, buffer, sizeof(buffer), deadline);
        if (n <= 0) return std::nullopt;
        // An answer may come in several pieces, so the whole text so far is read again after each
        // one.
        received.append(buffer, static_cast<std::size_t>(n));
        CommandOutput output;
        const WindowAnswerRead read = ReadWindowAnswer(received, output);
        if (read == WindowAnswerRead::Complete) return output;
        if (read == WindowAnswerRead::Foreign) return std::nullopt;
    }
}

#else

std::optional<CommandOutput> AskOpenWindow(const WindowQuery& query, std::chrono::milliseconds wait) {
    const Clock::time_point deadline = Clock::now() + wait;
    // The window's name in the abstract namespace, as it binds it: its base, a dash and the user's id.
    const std::string name = std::string(kWindowChannelBase) + "-" + std::to_string(::getuid());
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The first byte of sun_path stays zero, which marks an abstract name, so the name starts at
    // index 1 and may fill the rest. With Linux's 108 bytes that is at most 107.
    const std::size_t length = std::min(name.size(), sizeof(address.sun_path) - 1);
    std::memcpy(address.sun_path + 1, name.data(), length);
    // Only the bytes in use are counted, because trailing zeros would be part of an abstract name
    // and it would not match. A 12-byte name on Linux gives 2 + 1 + 12 = 15.
    const auto addressLength = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + length);

    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return std::nullopt;
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), addressLength) != 0) return std::nullopt;
    const std::string request = WindowQueryLine(query);
    // MSG_NOSIGNAL turns a window that has just closed into an error here; otherwise SIGPIPE would
    // end the program.
    if (::send(fd, request.data(), request.size(), MSG_NOSIGNAL) != static_cast<ssize_t>(request.size()))
        return std::nullopt;
    std::string received;
    char buffer[4096];
    for (;;) {
        pollfd p{fd, POLLIN, 0};
        const int ready = ::poll(&p, 1, RemainingMs(deadline));
        // A signal is no answer and no failure: the wait starts again with the time that is left.
        if (ready < 0 && errno == EINTR) continue;
        if (ready <= 0) return std::nullopt;
        const ssize_t n = ::recv(fd, buffer, sizeof(buffer), 0);
        if (n < 0 && errno == EINTR) continue;
        // Zero means that the window closed the connection before its answer was complete.
        if (n <= 0) return std::nullopt;
        received.append(buffer, static_cast<std::size_t>(n));
        CommandOutput output;
        const WindowAnswerRead read = ReadWindowAnswer(received, output);
        if (read == WindowAnswerRead::Complete) return output;
        if (read == WindowAnswerRead::Foreign) return std::nullopt;
    }
}

#endif

}  // namespace zx::cli
