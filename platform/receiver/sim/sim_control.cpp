/*
 * Turns environment variables into start-up options for the simulated receiver and text lines into
 * calls on it while it runs. ReadSimEnvironment collects complaints instead of stopping, so one
 * bad variable does not hide the next. SimControlPipe owns a reader thread that gathers bytes,
 * cuts them into lines with TakeLines and passes each to the handler given to Open;
 * ApplySimCommand is the parser for such a line. The pipe has a POSIX, a Windows and an empty
 * implementation, and in the first two Close wakes the thread and joins it before releasing what
 * the thread uses.
 */
#include "platform/receiver/sim/sim_control.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>

#if defined(__unix__) || defined(__APPLE__)
#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>
#define ZX_HAVE_FIFO 1
#elif defined(_WIN32)
#include <windows.h>
#endif

namespace zx {

namespace {

// The whole text must be the number: "12x" stops strtoll at the x and gives nothing, as does empty
// text.
std::optional<long long> ParseNumber(const std::string& text, int base) {
    if (text.empty()) return std::nullopt;
    char* end = nullptr;
    // strtoll sets errno on overflow but does not clear it on success, so an older error would
    // otherwise look like a bad number.
    errno = 0;
    const long long value = std::strtoll(text.c_str(), &end, base);
    if (errno != 0 || *end != '\0') return std::nullopt;
    return value;
}

std::optional<uint8_t> ParseByte(const std::string& text) {
    const auto v = ParseNumber(text, 10);
    if (!v || *v < 0 || *v > 255) return std::nullopt;
    return static_cast<uint8_t>(*v);
}

// Opens the file for appending, as every traced call will, creating it if need be.
bool CanAppendTo(const std::string& path, std::string& why) {
#ifdef ZX_HAVE_FIFO
    // Non-blocking, so that a pipe without a reader cannot hold the start.
    const int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
    // A FIFO without a reader fails here with ENXIO and is therefore reported as not appendable.
    if (fd < 0) {
        why = std::strerror(errno);
        return false;
    }
    ::close(fd);
    return true;
#else
    std::FILE* file = std::fopen(path.c_str(), "ab");
    if (!file) {
        why = std::strerror(errno);
        return false;
    }
    std::fclose(file);
    return true;
#endif
}

// Hands over every complete line of what has arrived; the rest waits for more.
void TakeLines(std::string& pending, const SimControlPipe::LineHandler& handler) {
    // Reading "pad 7\r\nplu" hands over "pad 7" and leaves "plu" in pending until its line end
    // arrives. Empty lines are dropped. The handler runs on the caller's thread, which for
    // SimControlPipe is the reader thread.
    for (std::size_t eol; (eol = pending.find('\n')) != std::string::npos;) {
        std::string line = pending.substr(0, eol);
        pending.erase(0, eol + 1);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!line.empty()) handler(line);
    }
    // A runaway writer without line ends cannot grow this without bound.
    if (pending.size() > 4096) pending.clear();
}

// Null for a variable that is unset or empty, so callers need only one test.
const char* Env(const char* name) {
    const char* v = std::getenv(name);
    return v && *v ? v : nullptr;
}

}  // namespace

SimEnvironment ReadSimEnvironment(const std::string& defaultStatePath) {
    SimEnvironment env;
    env.options.statePath = Env("ZEPHYRIX_SIM_STATE") ? Env("ZEPHYRIX_SIM_STATE") : defaultStatePath;
    if (const char* plugged = Env("ZEPHYRIX_SIM_PLUGGED")) {
        const std::string value = plugged;
        if (value == "0" || value == "1")
            env.options.plugged = value == "1";
        else
            env.problems += "ZEPHYRIX_SIM_PLUGGED is not 0 or 1: " + value + "\n";
    }
    if (const char* trace = Env("ZEPHYRIX_SIM_TRACE")) {
        // The path is kept even if the check below fails; the check only adds a line to the
        // problems.
        env.options.tracePath = trace;
        std::string why;
        if (!CanAppendTo(trace, why))
            env.problems += std::string("ZEPHYRIX_SIM_TRACE cannot be appended to: ") + trace + ": " + why + "\n";
    }
    if (const char* pad = Env("ZEPHYRIX_SIM_PAD")) {
        env.pad = ParseByte(pad);
        if (!env.pad) env.problems += std::string("ZEPHYRIX_SIM_PAD is not a byte 0 to 255: ") + pad + "\n";
    }
    if (const char* control = Env("ZEPHYRIX_SIM_CONTROL")) env.controlPath = control;
    return env;
}

// Missing words stay empty, so each branch can check its word count by testing a or b, and a
// fourth word is refused outright. "fail 3 1167" becomes FailNextCalls(3, 1167). On failure the
// error ends with the offending line.
bool ApplySimCommand(SimReceiver& sim, const std::string& line, std::string& error) {
    std::istringstream in(line);
    std::string verb, a, b, extra;
    in >> verb >> a >> b >> extra;
    const auto fail = [&](const std::string& why) {
        error = why + ": " + line;
        return false;
    };
    if (!extra.empty()) return fail("too many words");
    if (verb == "plug" && a.empty()) {
        sim.Plug();
    } else if (verb == "unplug" && a.empty()) {
        sim.Unplug();
    } else if (verb == "pad" && b.empty()) {
        const auto value = ParseByte(a);
        if (!value) return fail("pad needs a byte 0 to 255");
        sim.SetPadQuality(value);
    } else if (verb == "fail") {
        const auto count = ParseNumber(a, 10);
        const auto code = ParseNumber(b, 10);
        // These limits make both casts below lossless, and an error number of 0 is refused because
        // it would mean success.
        if (!count || !code || *count < 0 || *count > 1000000 || *code <= 0 || *code > 0xFFFFFFFFLL)
            return fail("fail needs a count and an error number");
        sim.FailNextCalls(static_cast<int>(*count), static_cast<uint32_t>(*code));
    } else if (verb == "short" && a.empty()) {
        sim.ShortenNextReply();
    } else if (verb == "mismatch" && a.empty()) {
        sim.CorruptNextWrite();
    } else if (verb == "status" && b.empty() && (a == "AA" || a == "BB" || a == "00")) {
        // The condition above admits just three spellings, so the parse cannot come back empty;
        // "AA" gives 170. Lower case is refused.
        sim.SetStatusReply(static_cast<uint8_t>(*ParseNumber(a, 16)));
    } else {
        return fail("unknown command");
    }
    return true;
}

// Destroying a std::thread that is still joinable ends the program, so the reader has to be joined
// first.
SimControlPipe::~SimControlPipe() { Close(); }

#ifdef ZX_HAVE_FIFO

// Closing first makes a repeated Open legal: assigning to a reader_ that is still joinable would
// terminate the program.
bool SimControlPipe::Open(const std::string& path, LineHandler handler, std::string& error) {
    Close();
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0) {
        if (!S_ISFIFO(st.st_mode)) {
            error = path + " exists and is not a named pipe";
            return false;
        }
    } else if (::mkfifo(path.c_str(), 0600) != 0) {
        error = path + ": " + std::strerror(errno);
        return false;
    }
    // Held open for writing too, so that the pipe never reads as ended between two writers.
    fifo_ = ::open(path.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
    if (fifo_ < 0 || ::pipe(wake_) != 0) {
        // The message is built before Close, whose own system calls may change errno.
        error = path + ": " + std::strerror(errno);
        Close();
        return false;
    }
    reader_ = std::thread([this, handler = std::move(handler)] { ReadLoop(handler); });
    return true;
}

void SimControlPipe::ReadLoop(LineHandler handler) {
    std::string pending;
    char buffer[256];
    for (;;) {
        // The thread sleeps on two descriptors without a timeout: the FIFO for commands and the
        // wake pipe for the stop.
        pollfd fds[2] = {{fifo_, POLLIN, 0}, {wake_[0], POLLIN, 0}};
        if (::poll(fds, 2, -1) < 0) {
            if (errno == EINTR) continue;
            return;
        }
        // The stop is looked at before the FIFO, so input that has not been read by then is
        // dropped.
        if (fds[1].revents) return;
        const ssize_t n = ::read(fifo_, buffer, sizeof buffer);
        // The FIFO is non-blocking; a read that finds nothing returns to poll instead of ending
        // the thread.
        if (n <= 0) continue;
        pending.append(buffer, static_cast<std::size_t>(n));
        TakeLines(pending, handler);
    }
}

// One byte in the wake pipe ends the poll in ReadLoop. The descriptors may be closed only after
// the join, or the thread could poll a number already reused for something else. Not to be called
// from the line handler, which runs on the thread being joined.
void SimControlPipe::Close() {
    if (reader_.joinable()) {
        const char stop = 1;
        (void)!::write(wake_[1], &stop, 1);
        reader_.join();
    }
    // Resetting to -1 makes a second Close harmless, such as the destructor's after an explicit
    // one, and lets Open clean up when only some descriptors exist.
    for (int* fd : {&fifo_, &wake_[0], &wake_[1]}) {
        if (*fd >= 0) ::close(*fd);
        *fd = -1;
    }
}

#elif defined(_WIN32)

namespace {

std::string SystemMessage(DWORD code) {
    char* text = nullptr;
    const DWORD n = ::FormatMessageA(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
                                         FORMAT_MESSAGE_IGNORE_INSERTS,
                                     nullptr, code, 0, reinterpret_cast<char*>(&text), 0, nullptr);
    // When the system has no text for the code, the number itself is given, as in "error 231".
    std::string message = n && text ? std::string(text, n) : "error " + std::to_string(code);
    // FORMAT_MESSAGE_ALLOCATE_BUFFER makes the system allocate the text, and the caller has to
    // free it with LocalFree.
    if (text) ::LocalFree(text);
    while (!message.empty() && (message.back() == '\n' || message.back() == '\r' || message.back() == ' '))
        message.pop_back();
    return message;
}

// Waits for the overlapped call to finish or for the stop; false when stopped or failed. A stop
// cancels the call and waits for the cancel, so that `overlapped` is no longer in use.
bool Finish(HANDLE pipe, HANDLE stop, OVERLAPPED& overlapped, DWORD& count) {
    const HANDLE waits[2] = {stop, overlapped.hEvent};
    // The stop comes first in the array, so it wins when both events are signalled: the wait
    // reports the lowest index.
    if (::WaitForMultipleObjects(2, waits, FALSE, INFINITE) != WAIT_OBJECT_0 + 1) {
        ::CancelIoEx(pipe, &overlapped);
        ::GetOverlappedResult(pipe, &overlapped, &count, TRUE);
        return false;
    }
    return ::GetOverlappedResult(pipe, &overlapped, &count, FALSE) != FALSE;
}

}  // namespace

bool SimControlPipe::Open(const std::string& path, LineHandler handler, std::string& error) {
    Close();
    // A path that starts with two backslashes is taken as a full pipe name; a bare "sim" becomes
    // \\.\pipe\sim.
    const std::string name = path.rfind("\\\\", 0) == 0 ? path : "\\\\.\\pipe\\" + path;
    // The variable comes from the environment in the ANSI code page.
    std::wstring wide(name.size(), L'\0');
    // The buffer starts with one wide character per byte, which is enough for the conversion, and
    // is then cut to the count actually written.
    wide.resize(static_cast<std::size_t>(
        ::MultiByteToWideChar(CP_ACP, 0, name.data(), static_cast<int>(name.size()), wide.data(),
                              static_cast<int>(wide.size()))));
    // The first instance only: another process already reading this name would take half the lines.
    const HANDLE pipe = ::CreateNamedPipeW(wide.c_str(),
                                           PIPE_ACCESS_INBOUND | FILE_FLAG_OVERLAPPED | FILE_FLAG_FIRST_PIPE_INSTANCE,
                                           PIPE_TYPE_BYTE | PIPE_READMODE_BYTE | PIPE_WAIT | PIPE_REJECT_REMOTE_CLIENTS,
                                           1, 0, 4096, 0, nullptr);
    if (pipe == INVALID_HANDLE_VALUE) {
        error = name + ": " + SystemMessage(::GetLastError());
        return false;
    }
    pipe_ = pipe;
    // Manual-reset, because the stop is tested twice: Finish waits on it and ReadLoop then checks
    // it again. An auto-reset event would be used up by the first wait.
    stop_ = ::CreateEventW(nullptr, TRUE, FALSE, nullptr);
    if (!stop_) {
        error = name + ": " + SystemMessage(::GetLastError());
        Close();
        return false;
    }
    reader_ = std::thread([this, handler = std::move(handler)] { ReadLoop(handler); });
    return true;
}

void SimControlPipe::ReadLoop(LineHandler handler) {
    const HANDLE pipe = pipe_;
    const HANDLE stop = stop_;
    OVERLAPPED overlapped{};
    overlapped.hEvent = ::CreateEventW(nullptr, TRUE, FALSE, nullptr);
    if (!overlapped.hEvent) return;
    std::string pending;
    char buffer[256];
    for (bool running = true; running;) {
        DWORD count = 0;
        ::ResetEvent(overlapped.hEvent);
        // An overlapped connect normally returns FALSE, and the error tells the cases apart:
        // pending means no writer yet, while ERROR_PIPE_CONNECTED means one arrived before this
        // call.
        bool connected = ::ConnectNamedPipe(pipe, &overlapped) != FALSE;
        if (!connected) {
            const DWORD why = ::GetLastError();
            if (why == ERROR_PIPE_CONNECTED) {
                connected = true;
            } else if (why == ERROR_IO_PENDING) {
                // Failing here other than by the stop would fail again at once: give up instead.
                if (!Finish(pipe, stop, overlapped, count)) break;
                connected = true;
            } else if (why != ERROR_NO_DATA) {  // no data: that writer has gone already
                break;
            }
        }
        // One writer until it closes its end; its last line may lack the line end.
        while (connected) {
            ::ResetEvent(overlapped.hEvent);
            // Immediate success and a pending read both go on to Finish, which supplies the byte
            // count in either case.
            if (!::ReadFile(pipe, buffer, sizeof buffer, nullptr, &overlapped) && ::GetLastError() != ERROR_IO_PENDING)
                break;
            if (!Finish(pipe, stop, overlapped, count)) {
                // Finish also fails when the writer closes its end. Only a signalled stop ends the
                // outer loop; otherwise the pipe is made ready for the next writer.
                running = ::WaitForSingleObject(stop, 0) != WAIT_OBJECT_0;
                break;
            }
            pending.append(buffer, count);
            TakeLines(pending, handler);
        }
        // Adding the missing line end lets TakeLines deliver a final "plug" sent without one.
        // After a stop the remainder is discarded.
        if (!pending.empty() && running) {
            pending += '\n';
            TakeLines(pending, handler);
        }
        // Leftover text must not run into the next writer's first line.
        pending.clear();
        ::DisconnectNamedPipe(pipe);
    }
    ::CloseHandle(overlapped.hEvent);
}

void SimControlPipe::Close() {
    if (reader_.joinable()) {
        ::SetEvent(stop_);
        // The join comes before the handles are closed, since ReadLoop works on copies of them
        // until it returns.
        reader_.join();
    }
    for (void** handle : {&pipe_, &stop_}) {
        if (*handle) ::CloseHandle(*handle);
        *handle = nullptr;
    }
}

#else

bool SimControlPipe::Open(const std::string& path, LineHandler, std::string& error) {
    error = path + ": named pipes are not available on this system";
    return false;
}

// Open starts no thread here, so there is nothing to stop or release.
void SimControlPipe::Close() {}

#endif

}  // namespace zx
