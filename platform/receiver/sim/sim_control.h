// Setting the simulated receiver up from the environment, and steering it while the tool runs
// through a named pipe of text commands: plug, unplug, pad N, fail N E, short, mismatch, status AA|BB|00.
#pragma once

#include <atomic>
#include <functional>
#include <optional>
#include <string>
#include <thread>

#include "platform/receiver/sim/sim_receiver.h"

namespace zx {

struct SimEnvironment {
    SimOptions options;
    std::optional<uint8_t> pad;  // ZEPHYRIX_SIM_PAD
    std::string controlPath;     // ZEPHYRIX_SIM_CONTROL
    std::string problems;        // malformed variables, for standard error
};

// Reads ZEPHYRIX_SIM_STATE (memory image; `defaultStatePath` when unset), ZEPHYRIX_SIM_PLUGGED
// ("0" starts unplugged, "1" plugged), ZEPHYRIX_SIM_PAD, ZEPHYRIX_SIM_TRACE (checked by opening
// it for appending) and ZEPHYRIX_SIM_CONTROL. A value that cannot be used is named in `problems`.
SimEnvironment ReadSimEnvironment(const std::string& defaultStatePath);

// Carries out one command line; false with a reason when it is unknown or malformed.
bool ApplySimCommand(SimReceiver& sim, const std::string& line, std::string& error);

// A named pipe that the tool creates and reads one line at a time, on a thread of its own: a FIFO
// at a path on POSIX systems; on Windows `\\.\pipe\<name>` (a bare name gets that prefix),
// inbound, one writer at a time, one after another. Elsewhere Open() reports that it is not
// available.
class SimControlPipe {
public:
    using LineHandler = std::function<void(const std::string& line)>;
    ~SimControlPipe();
    // Creates the pipe and starts reading. An existing FIFO at the path is reused; on Windows a
    // name that another process already serves is refused.
    bool Open(const std::string& path, LineHandler handler, std::string& error);
    void Close();

private:
    void ReadLoop(LineHandler handler);
#ifdef _WIN32
    void* pipe_ = nullptr;  // HANDLEs, kept out of this header
    void* stop_ = nullptr;
#else
    int fifo_ = -1;
    int wake_[2] = {-1, -1};
#endif
    std::thread reader_;
};

}  // namespace zx
