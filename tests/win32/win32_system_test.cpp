// The Windows backends against the real system calls, as far as a machine without the receiver
// can show them (these also run under Wine, which words its error texts differently: texts are
// only checked for being there).
#include <gtest/gtest.h>

#include <windows.h>

#include <array>
#include <atomic>
#include <chrono>
#include <thread>

#include "device/discovery.h"
#include "platform/receiver/make_receiver.h"
#include "platform/receiver/win32/win32_receiver.h"

namespace zx {
namespace {

TEST(Win32SystemReceiver, NoReceiverIsFoundAndNothingIsShown) {
    Win32Receiver receiver;
    DeviceState state;
    DeviceDiscovery discovery(receiver, state);
    EXPECT_FALSE(discovery.FindDevice(state.DeviceIdPattern));
    const std::optional<DeviceFailure> failure = discovery.OpenDevice();
    EXPECT_EQ(state.DeviceHandle.load(), kInvalidHandle);
    EXPECT_TRUE(state.DeviceMissing);
    EXPECT_TRUE(state.DevicePath.empty());
    // Nothing the window would show: no step failed, or one the system has no text for.
    EXPECT_TRUE(!failure || SystemCallFailureText(*failure).empty());
}

TEST(Win32SystemReceiver, TheUsbDeviceSetCanBeWalkedToItsEnd) {
    Win32Receiver receiver;
    ASSERT_TRUE(receiver.OpenDeviceSet()) << receiver.LastError();
    uint32_t index = 0;
    while (receiver.EnumDevice(index)) ++index;
    EXPECT_EQ(receiver.LastError(), err::kNoMoreItems);
    receiver.CloseDeviceSet();
}

TEST(Win32SystemReceiver, OpeningAMadeUpPathFailsWithFileOrPathNotFound) {
    Win32Receiver receiver;
    const char* paths[] = {
        "\\\\?\\usb#vid_054c&pid_0268#none#{a5dcbf10-6530-11d2-901f-00c04fb951ed}",
        "C:\\zephyrix-no-such-receiver",
    };
    for (const char* path : paths) {
        EXPECT_EQ(receiver.Open(path), kInvalidHandle) << path;
        const uint32_t error = receiver.LastError();
        EXPECT_TRUE(error == err::kFileNotFound || error == err::kPathNotFound) << path << ": " << error;
    }
}

TEST(Win32SystemReceiver, SystemHasTextsForTheErrorsWeShow) {
    Win32Receiver receiver;
    for (uint32_t error : {err::kFileNotFound, err::kAccessDenied, err::kInvalidHandle, err::kInsufficientBuffer}) {
        EXPECT_FALSE(receiver.ErrorText(error).empty()) << error;
    }
}

TEST(Win32SystemReceiver, LastErrorIsTheThreadsOwn) {
    Win32Receiver receiver;
    std::atomic<int> stage{0};
    uint32_t other = 0;
    std::thread worker([&] {
        receiver.SetLastError(err::kAccessDenied);
        stage = 1;
        while (stage.load() != 2) {
        }
        other = receiver.LastError();
    });
    // Plain spinning: a system call here could itself change this thread's error.
    while (stage.load() != 1) {
    }
    receiver.SetLastError(err::kDevNotExist);
    const uint32_t mine = receiver.LastError();
    stage = 2;
    worker.join();
    EXPECT_EQ(mine, err::kDevNotExist);
    EXPECT_EQ(other, err::kAccessDenied);
}

// A synchronous read waiting on another thread ends when the reads are interrupted: the way the
// worker is stopped at program end. An anonymous pipe stands in for the receiver.
TEST(Win32SystemReceiver, InterruptEndsASynchronousReadOnAnotherThread) {
    HANDLE readEnd = nullptr;
    HANDLE writeEnd = nullptr;
    ASSERT_TRUE(CreatePipe(&readEnd, &writeEnd, nullptr, 0));
    Win32Receiver receiver;
    const auto handle = reinterpret_cast<DeviceHandleValue>(readEnd);
    std::atomic<bool> done{false};
    bool ok = true;
    uint32_t error = 0;
    std::thread reader([&] {
        std::array<uint8_t, kInputReportSize> report{};
        uint32_t got = 0;
        ok = receiver.ReadReport(handle, report.data(), kInputReportSize, &got);
        error = receiver.LastError();
        done = true;
    });
    // Interrupt until the read has ended: it may not have started when the first call comes.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done && std::chrono::steady_clock::now() < deadline) {
        receiver.InterruptReads(handle);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    if (!done) {
        DWORD written = 0;
        WriteFile(writeEnd, "x", 1, &written, nullptr);  // let the thread go before failing
    }
    reader.join();
    EXPECT_TRUE(done.load());
    EXPECT_FALSE(ok);
    EXPECT_EQ(error, static_cast<uint32_t>(ERROR_OPERATION_ABORTED));
    EXPECT_TRUE(receiver.Close(handle));
    CloseHandle(writeEnd);
}

TEST(Win32SystemReceiver, WindowsBuildsTalkToTheDriverUnlessTheSimulatorIsAsked) {
    EXPECT_EQ(ChooseReceiverBackend(nullptr), ReceiverBackend::Driver);
    EXPECT_EQ(ChooseReceiverBackend(""), ReceiverBackend::Driver);
    EXPECT_EQ(ChooseReceiverBackend("C:\\Users\\me\\receiver.bin"), ReceiverBackend::Simulated);
    EXPECT_NE(dynamic_cast<Win32Receiver*>(MakeDriverReceiver().get()), nullptr);
}

}  // namespace
}  // namespace zx
