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
#endif

namespace zx {

namespace {

std::optional<long long> ParseNumber(const std::string& text, int base) {
    if (text.empty()) return std::nullopt;
    char* end = nullptr;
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
        if (!count || !code || *count < 0 || *count > 1000000 || *code <= 0 || *code > 0xFFFFFFFFLL)
            return fail("fail needs a count and an error number");
        sim.FailNextCalls(static_cast<int>(*count), static_cast<uint32_t>(*code));
    } else if (verb == "short" && a.empty()) {
        sim.ShortenNextReply();
    } else if (verb == "mismatch" && a.empty()) {
        sim.CorruptNextWrite();
    } else if (verb == "status" && b.empty() && (a == "AA" || a == "BB" || a == "00")) {
        sim.SetStatusReply(static_cast<uint8_t>(*ParseNumber(a, 16)));
    } else {
        return fail("unknown command");
    }
    return true;
}

SimControlPipe::~SimControlPipe() { Close(); }

#ifdef ZX_HAVE_FIFO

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
        pollfd fds[2] = {{fifo_, POLLIN, 0}, {wake_[0], POLLIN, 0}};
        if (::poll(fds, 2, -1) < 0) {
            if (errno == EINTR) continue;
            return;
        }
        if (fds[1].revents) return;
        const ssize_t n = ::read(fifo_, buffer, sizeof buffer);
        if (n <= 0) continue;
        pending.append(buffer, static_cast<std::size_t>(n));
        for (std::size_t eol; (eol = pending.find('\n')) != std::string::npos;) {
            std::string line = pending.substr(0, eol);
            pending.erase(0, eol + 1);
            if (!line.empty() && line.back() == '\r') line.pop_back();
            if (!line.empty()) handler(line);
        }
        // A runaway writer without line ends cannot grow this without bound.
        if (pending.size() > 4096) pending.clear();
    }
}

void SimControlPipe::Close() {
    if (reader_.joinable()) {
        const char stop = 1;
        (void)!::write(wake_[1], &stop, 1);
        reader_.join();
    }
    for (int* fd : {&fifo_, &wake_[0], &wake_[1]}) {
        if (*fd >= 0) ::close(*fd);
        *fd = -1;
    }
}

#else

bool SimControlPipe::Open(const std::string& path, LineHandler, std::string& error) {
    error = path + ": named pipes are not available on this system";
    return false;
}

void SimControlPipe::Close() {}

#endif

}  // namespace zx
