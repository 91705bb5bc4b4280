// The control pipe of the simulated receiver on Windows: a named pipe served by the tool, which
// writers open and close one after another.
#include <gtest/gtest.h>

#include <windows.h>

#include <condition_variable>
#include <mutex>
#include <string>
#include <vector>

#include "platform/receiver/sim/sim_control.h"

namespace zx {
namespace {

using namespace std::chrono_literals;

std::string PipeName(const char* what) {
    return "\\\\.\\pipe\\zephyrix-test-" + std::to_string(::GetCurrentProcessId()) + "-" + what;
}

std::wstring Wide(const std::string& text) { return std::wstring(text.begin(), text.end()); }

// Opens the pipe as a writer; while the tool is still finishing with the writer before, the one
// instance is busy, and the wait is for it to listen again.
HANDLE OpenWriter(const std::string& name) {
    const std::wstring wide = Wide(name);
    for (;;) {
        const HANDLE h = ::CreateFileW(wide.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
        if (h != INVALID_HANDLE_VALUE || ::GetLastError() != ERROR_PIPE_BUSY) return h;
        if (!::WaitNamedPipeW(wide.c_str(), NMPWAIT_WAIT_FOREVER)) return INVALID_HANDLE_VALUE;
    }
}

bool Write(HANDLE h, const std::string& text) {
    DWORD written = 0;
    return ::WriteFile(h, text.data(), static_cast<DWORD>(text.size()), &written, nullptr) && written == text.size();
}

struct Received {
    std::mutex mutex;
    std::condition_variable arrived;
    std::vector<std::string> lines;

    SimControlPipe::LineHandler Handler() {
        return [this](const std::string& line) {
            std::lock_guard<std::mutex> lock(mutex);
            lines.push_back(line);
            arrived.notify_all();
        };
    }
    bool WaitFor(std::size_t count) {
        std::unique_lock<std::mutex> lock(mutex);
        return arrived.wait_for(lock, 10s, [&] { return lines.size() >= count; });
    }
};

TEST(SimControlPipeWin32, WritersOneAfterAnotherAreReadLineByLine) {
    const std::string name = PipeName("lines");
    Received received;
    SimControlPipe pipe;
    std::string error;
    ASSERT_TRUE(pipe.Open(name, received.Handler(), error)) << error;

    // One writer, a line split over two writes and a line end as the command prompt writes it.
    HANDLE writer = OpenWriter(name);
    ASSERT_NE(writer, INVALID_HANDLE_VALUE) << ::GetLastError();
    EXPECT_TRUE(Write(writer, "unplug\npa"));
    EXPECT_TRUE(Write(writer, "d 7\r\n\n"));
    ASSERT_TRUE(received.WaitFor(2));
    ::CloseHandle(writer);

    // The next writer is heard too; its last line ends with the writer.
    writer = OpenWriter(name);
    ASSERT_NE(writer, INVALID_HANDLE_VALUE) << ::GetLastError();
    EXPECT_TRUE(Write(writer, "plug\nstatus BB"));
    ::CloseHandle(writer);
    ASSERT_TRUE(received.WaitFor(4));
    {
        std::lock_guard<std::mutex> lock(received.mutex);
        EXPECT_EQ(received.lines, (std::vector<std::string>{"unplug", "pad 7", "plug", "status BB"}));
    }
    pipe.Close();
}

TEST(SimControlPipeWin32, ABareNameIsAPipeNameAndIsServedOnce) {
    const std::string bare = "zephyrix-test-" + std::to_string(::GetCurrentProcessId()) + "-bare";
    Received received;
    SimControlPipe pipe;
    std::string error;
    ASSERT_TRUE(pipe.Open(bare, received.Handler(), error)) << error;

    SimControlPipe second;
    EXPECT_FALSE(second.Open("\\\\.\\pipe\\" + bare, [](const std::string&) {}, error));
    EXPECT_NE(error.find(bare), std::string::npos) << error;

    const HANDLE writer = OpenWriter("\\\\.\\pipe\\" + bare);
    ASSERT_NE(writer, INVALID_HANDLE_VALUE) << ::GetLastError();
    EXPECT_TRUE(Write(writer, "short\n"));
    ASSERT_TRUE(received.WaitFor(1));
    ::CloseHandle(writer);
    std::lock_guard<std::mutex> lock(received.mutex);
    EXPECT_EQ(received.lines, std::vector<std::string>{"short"});
}

TEST(SimControlPipeWin32, CloseEndsTheReaderWithOrWithoutAWriter) {
    const std::string name = PipeName("close");
    std::string error;
    {
        // Nobody has connected: the reader waits for a writer when Close comes.
        SimControlPipe pipe;
        ASSERT_TRUE(pipe.Open(name, [](const std::string&) {}, error)) << error;
        pipe.Close();
        const HANDLE gone = ::CreateFileW(Wide(name).c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
        EXPECT_EQ(gone, INVALID_HANDLE_VALUE);
        if (gone != INVALID_HANDLE_VALUE) ::CloseHandle(gone);
    }
    {
        // The name is free again; this time a writer is connected and silent.
        Received received;
        SimControlPipe pipe;
        ASSERT_TRUE(pipe.Open(name, received.Handler(), error)) << error;
        const HANDLE writer = OpenWriter(name);
        ASSERT_NE(writer, INVALID_HANDLE_VALUE) << ::GetLastError();
        EXPECT_TRUE(Write(writer, "plug\n"));
        ASSERT_TRUE(received.WaitFor(1));
        pipe.Close();
        EXPECT_FALSE(Write(writer, "unplug\n"));
        ::CloseHandle(writer);
        std::lock_guard<std::mutex> lock(received.mutex);
        EXPECT_EQ(received.lines, std::vector<std::string>{"plug"});
    }
}

}  // namespace
}  // namespace zx
