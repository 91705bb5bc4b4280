/*
 * Checks how the simulated receiver is steered from outside: by text commands, by environment
 * variables and, except on Windows, by a named pipe that delivers command lines. Commands are
 * applied directly to a SimReceiver, and their effect is mostly observed through the real
 * transport on a handle opened by discovery. The environment becomes a set of options, an optional
 * pad value and a text of problems. Since the environment belongs to the whole process, the tests
 * remove the variables they set.
 */
#include "platform/receiver/sim/sim_control.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <system_error>

#include "device/discovery.h"
#include "device/report_transport.h"
#include "support/temp_dir.h"

namespace zx {
namespace {

using namespace std::chrono_literals;

// Sets a variable for the whole process, or removes it when value is null.
void SetEnv(const char* name, const char* value) {
#ifdef _WIN32
    // On Windows an empty value removes the variable, so null is passed as one.
    _putenv_s(name, value ? value : "");
#else
    // The 1 allows overwriting, which is needed where a test gives the same variable a second
    // value.
    if (value)
        ::setenv(name, value, 1);
    else
        ::unsetenv(name);
#endif
}

TEST(SimControl, CommandsSteerTheReceiverAndBadOnesAreRefused) {
    SimReceiver sim;
    // Shared by discovery and transport: OpenDevice stores the handle here and the transport uses
    // it for its calls.
    DeviceState state;
    DeviceDiscovery discovery(sim, state);
    ReportTransport transport(sim, state);
    std::string why;

    ASSERT_TRUE(ApplySimCommand(sim, "unplug", why));
    EXPECT_FALSE(sim.IsPlugged());
    ASSERT_TRUE(ApplySimCommand(sim, "plug", why));
    EXPECT_TRUE(sim.IsPlugged());
    discovery.OpenDevice();

    ASSERT_TRUE(ApplySimCommand(sim, "status BB", why));
    // Starts as true so that the BB answer has to change it.
    bool ready = true;
    EXPECT_EQ(transport.ProbeStatus(ready), kResultOk);
    EXPECT_FALSE(ready);
    ASSERT_TRUE(ApplySimCommand(sim, "status AA", why));

    // One call fails with error 31. EnableDevice does not repeat failed calls, so the error
    // reaches the caller and the next call succeeds.
    ASSERT_TRUE(ApplySimCommand(sim, "fail 1 31", why));
    EXPECT_EQ(transport.EnableDevice(), 31u);
    EXPECT_EQ(transport.EnableDevice(), kResultOk);

    // The one-byte reply loses its byte, so the count is 0 where 1 was asked for.
    ASSERT_TRUE(ApplySimCommand(sim, "short", why));
    uint8_t byte = 0;
    EXPECT_EQ(transport.ReadMemory(0x7F, 1, &byte), kResultWrongCount);

    ASSERT_TRUE(ApplySimCommand(sim, "mismatch", why));
    const uint8_t four = 4;
    // The write reports success although something other than 4 is stored; only reading the memory
    // reveals it.
    ASSERT_EQ(transport.WriteMemory(0x7F, 1, &four), kResultOk);
    EXPECT_NE(sim.Memory()[0x7F], 4);

    ASSERT_TRUE(ApplySimCommand(sim, "pad 200", why));
    // Reports flow only while the device is enabled; without this the read below would wait.
    ASSERT_EQ(transport.EnableDevice(), kResultOk);
    std::array<uint8_t, kInputReportSize> report{};
    uint32_t got = 0;
    ASSERT_TRUE(sim.ReadReport(state.DeviceHandle, report.data(), 49, &got));
    EXPECT_EQ(report[28], 200);

    // Covers unknown words, missing or surplus arguments, and numbers that are malformed or
    // outside 0 to 255. Error 0 is refused as well: the transport counts a failed call with last
    // error 0 as a success.
    for (const char* bad : {"", "jump", "plug now", "pad", "pad 256", "pad -1", "pad x", "fail 1", "fail x 5",
                            "fail 1 0", "status CC", "status", "unplug 3"}) {
        // Cleared so that a reason left by the previous command cannot pass for this one's.
        why.clear();
        EXPECT_FALSE(ApplySimCommand(sim, bad, why)) << bad;
        EXPECT_FALSE(why.empty()) << bad;
    }
    // The last refused command was "unplug 3", so this also shows that a refusal changes nothing.
    EXPECT_TRUE(sim.IsPlugged());
}

#ifndef _WIN32
TEST(SimControl, ThePipeDeliversOneLineAtATime) {
    testing::TempDir dir;
    const std::string path = dir.File("control");
    std::mutex mutex;
    std::condition_variable arrived;
    std::vector<std::string> lines;
    // Declared after the mutex, the condition and the lines its callback uses, so it is destroyed
    // before them if an assertion leaves the test early.
    SimControlPipe pipe;
    std::string error;
    ASSERT_TRUE(pipe.Open(
        path,
        [&](const std::string& line) {
            std::lock_guard<std::mutex> lock(mutex);
            lines.push_back(line);
            arrived.notify_all();
        },
        error))
        << error;
    // Two writers one after the other: the pipe does not end between them.
    std::ofstream(path) << "unplug\npad 7\r\n";
    // Each temporary stream closes at the end of its statement, so the first writer has gone
    // before this one opens. Four line ends yield three lines: the blank one is dropped, and "pad
    // 7" loses its carriage return.
    std::ofstream(path) << "\nplug\n";
    std::unique_lock<std::mutex> lock(mutex);
    // The condition is tested before waiting, so lines that have already arrived count. Five
    // seconds is just the upper limit.
    ASSERT_TRUE(arrived.wait_for(lock, 5s, [&] { return lines.size() == 3; }));
    EXPECT_EQ(lines, (std::vector<std::string>{"unplug", "pad 7", "plug"}));
    // Released before closing, so that a callback still waiting for the mutex can finish.
    lock.unlock();
    pipe.Close();

    // A path that exists and is no pipe is refused.
    std::ofstream(dir.File("plain")) << "x";
    SimControlPipe other;
    EXPECT_FALSE(other.Open(dir.File("plain"), [](const std::string&) {}, error));
    EXPECT_NE(error.find("not a named pipe"), std::string::npos);
}
#endif

TEST(SimControl, EnvironmentChoosesTheStateAndTheStart) {
    SetEnv("ZEPHYRIX_SIM_PLUGGED", "0");
    // 300 is refused, so pad stays empty and the variable is named in problems.
    SetEnv("ZEPHYRIX_SIM_PAD", "300");
    SetEnv("ZEPHYRIX_SIM_STATE", nullptr);
    SimEnvironment env = ReadSimEnvironment("/default/receiver.bin");
    EXPECT_EQ(env.options.statePath, "/default/receiver.bin");
    EXPECT_FALSE(env.options.plugged);
    EXPECT_FALSE(env.pad.has_value());
    EXPECT_NE(env.problems.find("ZEPHYRIX_SIM_PAD"), std::string::npos);

    SetEnv("ZEPHYRIX_SIM_STATE", "/elsewhere.bin");
    SetEnv("ZEPHYRIX_SIM_PAD", "42");
    // With the variable removed, the receiver starts plugged in.
    SetEnv("ZEPHYRIX_SIM_PLUGGED", nullptr);
    env = ReadSimEnvironment("/default/receiver.bin");
    EXPECT_EQ(env.options.statePath, "/elsewhere.bin");
    EXPECT_TRUE(env.options.plugged);
    EXPECT_EQ(env.pad, 42);
    EXPECT_TRUE(env.problems.empty());
    SetEnv("ZEPHYRIX_SIM_STATE", nullptr);
    SetEnv("ZEPHYRIX_SIM_PAD", nullptr);
}

TEST(SimControl, EnvironmentNamesWhatItCannotUse) {
    testing::TempDir dir;
    struct Case {
        const char* variable;
        std::string value;
        bool plugged;
        std::string problem;  // empty: none
    };
    // The system's reason follows the path; its words are the system's own, so only its presence
    // is checked.
    const Case cases[] = {
        {"ZEPHYRIX_SIM_PLUGGED", "1", true, ""},
        {"ZEPHYRIX_SIM_PLUGGED", "0", false, ""},
        {"ZEPHYRIX_SIM_PLUGGED", "abc", true, "ZEPHYRIX_SIM_PLUGGED is not 0 or 1: abc"},
        {"ZEPHYRIX_SIM_PLUGGED", "00", true, "ZEPHYRIX_SIM_PLUGGED is not 0 or 1: 00"},
        {"ZEPHYRIX_SIM_TRACE", dir.File("trace.txt"), true, ""},
        {"ZEPHYRIX_SIM_TRACE", dir.Path().string(), true, dir.Path().string() + ": "},
        {"ZEPHYRIX_SIM_TRACE", dir.File("none/trace.txt"), true, dir.File("none/trace.txt") + ": "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.variable) + "=" + c.value);
        SetEnv(c.variable, c.value.c_str());
        const SimEnvironment env = ReadSimEnvironment("/default/receiver.bin");
        // Removed before the checks, because a failing assertion leaves the test at once and would
        // leave the variable behind.
        SetEnv(c.variable, nullptr);
        EXPECT_EQ(env.options.plugged, c.plugged);
        if (c.problem.empty()) {
            EXPECT_TRUE(env.problems.empty()) << env.problems;
        } else {
            EXPECT_NE(env.problems.find(c.variable), std::string::npos) << env.problems;
            const std::size_t at = env.problems.find(c.problem);
            ASSERT_NE(at, std::string::npos) << env.problems;
            // A problem text ending in a space is only the path part. At least one character must
            // follow it on the same line.
            if (c.problem.back() == ' ') {
                const std::size_t end = at + c.problem.size();
                EXPECT_TRUE(end < env.problems.size() && env.problems[end] != '\n') << "a reason follows: " << env.problems;
            }
        }
        // A trace that cannot be written is still asked for, as before.
        if (std::string(c.variable) == "ZEPHYRIX_SIM_TRACE") {
            EXPECT_EQ(env.options.tracePath, c.value);
        }
    }
}

}  // namespace
}  // namespace zx
