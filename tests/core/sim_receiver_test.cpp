/*
 * Exercises the simulated receiver through the real discovery and transport: its 256-byte memory,
 * handles, report stream, injected faults, image file and trace. A Rig joins the parts around one
 * DeviceState; Open must come first, because it supplies the handle the transport needs. Writes
 * change the receiver's memory and, where a state path is given, an image file that later
 * instances read. Tests with a reader thread wait on the receiver's served counters instead of
 * sleeping.
 */
#include "platform/receiver/sim/sim_receiver.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <iterator>
#include <set>
#include <sstream>

#ifndef _WIN32
#include <sys/stat.h>
#endif

#include "device/discovery.h"
#include "device/report_transport.h"
#include "support/temp_dir.h"

namespace zx {
namespace {

using namespace std::chrono_literals;
using testing::TempDir;

// Lists the direct entries of a folder, whatever their kind, so a leftover temporary file shows
// up. A set makes the listing order irrelevant.
std::set<std::string> Names(const std::filesystem::path& folder) {
    std::set<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(folder)) names.insert(e.path().filename().string());
    return names;
}

// Reads the lines without their line ends. A file that cannot be opened gives an empty list.
std::vector<std::string> Lines(const std::string& path) {
    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// The simulator behind the real discovery and transport, as the product uses it.
struct Rig {
    explicit Rig(SimOptions options = {}) : sim(options) {}
    // May be called again after a replug; state then holds the new handle and failure the outcome
    // of the new search, empty when nothing failed.
    void Open() { failure = discovery.OpenDevice(); }

    // Must stay ahead of discovery and transport, which are built from it and from state. Members
    // are created in this order and destroyed in reverse.
    SimReceiver sim;
    DeviceState state;
    DeviceDiscovery discovery{sim, state};
    ReportTransport transport{sim, state};
    std::optional<DeviceFailure> failure;  // the last opening's search
    PcBlockBytes pcBlock{};  // what WritePcBlock sends
};

TEST(SimReceiver, StartsWithTheFactoryImage) {
    // Taken as a copy, because the temporary receiver is gone at the end of this statement.
    const SimMemory m = SimReceiver().Memory();
    EXPECT_EQ(std::string(m.begin() + 8, m.begin() + 12), "S2.0");
    EXPECT_EQ(m[0x3E], 0x33);
    EXPECT_EQ(m[0x3E + 31], 0x46);
    // The PC block is 64 bytes from 0x3E, but the factory fills only its first half; offsets 32 to
    // 63 are zero.
    for (int i = 32; i < 64; ++i) EXPECT_EQ(m[0x3E + i], 0) << i;
    EXPECT_EQ(m[0x7F], 3);
    // The fourteen bytes from 0x80 to 0x8D each hold their own offset, 0 to 13.
    for (int k = 0; k < 14; ++k) EXPECT_EQ(m[0x80 + k], k);
    EXPECT_EQ(m[0x8E], 20);
    EXPECT_EQ(m[0x8F], 0);
    EXPECT_EQ(m[0xFF], 0);
}

TEST(SimReceiver, IsFoundOpenedAndAnswersTheCatalogue) {
    Rig rig;
    rig.Open();
    EXPECT_EQ(rig.state.DevicePath, SimReceiver::kInterfacePath);
    ASSERT_NE(rig.state.DeviceHandle.load(), kInvalidHandle);
    EXPECT_FALSE(rig.failure);

    bool ready = false;
    EXPECT_EQ(rig.transport.ProbeStatus(ready), kResultOk);
    EXPECT_TRUE(ready);
    EXPECT_EQ(rig.transport.SendOutputReport(), kResultOk);
    // Sending the output report must not start the stream. EnableDevice starts it and
    // QuiesceDevice stops it.
    EXPECT_FALSE(rig.sim.StreamEnabled());
    EXPECT_EQ(rig.transport.EnableDevice(), kResultOk);
    EXPECT_TRUE(rig.sim.StreamEnabled());
    EXPECT_EQ(rig.transport.QuiesceDevice(), kResultOk);
    EXPECT_FALSE(rig.sim.StreamEnabled());

    DeviceInfoBytes info{};
    EXPECT_EQ(rig.transport.ReadDeviceInfo(info), kResultOk);
    // The text stands at bytes 8 to 11 here as it does in memory, so the device information is
    // read from the start of memory.
    EXPECT_EQ(std::string(info.begin() + 8, info.begin() + 12), "S2.0");

    // Memory round trip through the whole window.
    rig.pcBlock.fill(0x61);
    EXPECT_EQ(rig.transport.WritePcBlock(rig.pcBlock), kResultOk);
    PcBlockBytes back{};
    EXPECT_EQ(rig.transport.ReadPcBlock(back), kResultOk);
    EXPECT_EQ(back, rig.pcBlock);
    const uint8_t tail[2] = {0x12, 0x34};
    // Two bytes at 0xFE fill 0xFE and 0xFF, the last places in memory, so this is the highest
    // write of this length that fits.
    EXPECT_EQ(rig.transport.WriteMemory(0xFE, 2, tail), kResultOk);
    EXPECT_EQ(rig.sim.Memory()[0xFF], 0x34);
    // Past the end of memory, or another report: the receiver stalls.
    uint8_t sink[4];
    // Four bytes from 0xFE would reach 0x101. The read fails as a whole instead of returning the
    // two bytes that exist.
    EXPECT_EQ(rig.transport.ReadMemory(0xFE, 4, sink), err::kGenFailure);
    const std::array<uint8_t, 14> block{};
    EXPECT_EQ(rig.transport.WritePs3BlockVerified(block), kResultOk);
}

TEST(SimReceiver, UnknownRequestsAndControlCodesFail) {
    Rig rig;
    rig.Open();
    const DeviceHandleValue h = rig.state.DeviceHandle;
    // The record is built by hand to name a report outside the transport's operations. Its first
    // two bytes, low byte first, make the value 0x0399.
    std::array<uint8_t, 512> in{}, out{};
    uint32_t count = 0;
    in[0] = 0x99;
    in[1] = 0x03;  // feature report 0x99
    EXPECT_FALSE(rig.sim.Control(h, kGetReportIoctl, in.data(), 512, out.data(), 512, &count));
    EXPECT_EQ(rig.sim.LastError(), err::kGenFailure);
    // The same record under a foreign control code gets a different error, so the two refusals can
    // be told apart.
    EXPECT_FALSE(rig.sim.Control(h, 0x220000, in.data(), 512, out.data(), 512, &count));
    EXPECT_EQ(rig.sim.LastError(), err::kInvalidFunction);
}

TEST(SimReceiver, HandlesAcrossUnplugAndClose) {
    Rig rig;
    std::vector<std::pair<DeviceChange, std::string>> notes;
    rig.sim.SetDeviceChangeListener([&](DeviceChange c, const std::string& n) { notes.emplace_back(c, n); });
    rig.Open();
    // Kept to show later that the new opening gives another number, not the old one again.
    const DeviceHandleValue before = rig.state.DeviceHandle;
    bool ready = false;

    rig.sim.Unplug();
    // While unplugged, three views must agree: the old handle is not connected, opening finds no
    // file, and the search finds no device.
    EXPECT_EQ(rig.transport.ProbeStatus(ready), err::kDeviceNotConnected);
    EXPECT_EQ(rig.sim.Open(SimReceiver::kInterfacePath), kInvalidHandle);
    EXPECT_EQ(rig.sim.LastError(), err::kFileNotFound);
    EXPECT_FALSE(rig.discovery.FindDevice(rig.state.DeviceIdPattern));

    rig.sim.Plug();
    // A handle from before the unplug stays dead; a new open works.
    EXPECT_EQ(rig.transport.ProbeStatus(ready), err::kDeviceNotConnected);
    // Plugging in alone does not revive the transport; a new opening has to put a fresh handle
    // into state.
    rig.Open();
    EXPECT_NE(rig.state.DeviceHandle.load(), before);
    EXPECT_EQ(rig.transport.ProbeStatus(ready), kResultOk);

    EXPECT_TRUE(rig.sim.Close(rig.state.DeviceHandle));
    // A closed handle is invalid, whereas one cut off by an unplug is not connected. Closing it a
    // second time fails with the same invalid-handle error.
    EXPECT_EQ(rig.transport.ProbeStatus(ready), err::kInvalidHandle);
    EXPECT_FALSE(rig.sim.Close(rig.state.DeviceHandle));
    EXPECT_EQ(rig.sim.LastError(), err::kInvalidHandle);

    // Only the unplug and the plug are announced; opening and closing add no notes. The size is
    // asserted before the entries are read.
    ASSERT_EQ(notes.size(), 2u);
    EXPECT_EQ(notes[0].first, DeviceChange::Removal);
    EXPECT_EQ(notes[1].first, DeviceChange::Arrival);
    EXPECT_EQ(notes[1].second, SimReceiver::kInterfacePath);
}

TEST(SimReceiver, StreamsReportsOnlyWhileEnabledAndEndsReadsOnUnplugOrInterrupt) {
    SimOptions options;
    // A short interval keeps the reads below quick.
    options.reportInterval = 1ms;
    Rig rig(options);
    rig.Open();
    rig.sim.SetPadQuality(150);
    const DeviceHandleValue h = rig.state.DeviceHandle;
    std::array<uint8_t, kInputReportSize> report{};
    uint32_t got = 0;

    // Not enabled: the read waits until something ends it.
    // Last-error numbers belong to the calling thread, so the reader reports its own.
    auto waiting = std::async(std::launch::async, [&] {
        // The reader writes to report and got, so the test must not touch them until waiting.get()
        // has returned.
        return rig.sim.ReadReport(h, report.data(), 49, &got) ? 0u : rig.sim.LastError();
    });
    // Makes sure the reader is already inside ReadReport; otherwise the interrupt might come
    // before there was a read to end.
    EXPECT_TRUE(rig.sim.WaitForServed([](const SimServed& s) { return s.waitingReads == 1; }, 30s));
    // A wait of zero only looks: the read must still be pending while the stream is off.
    EXPECT_EQ(waiting.wait_for(0ms), std::future_status::timeout);
    // Ends the read with the same error as an unplug, but the handle stays usable: the calls that
    // follow enable the device and read through it.
    rig.sim.InterruptReads(h);
    EXPECT_EQ(waiting.get(), err::kDeviceNotConnected);

    ASSERT_EQ(rig.transport.EnableDevice(), kResultOk);
    // The stream keeps delivering, and each report is 49 bytes long with the pad quality at offset
    // 28.
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(rig.sim.ReadReport(h, report.data(), 49, &got));
        EXPECT_EQ(got, 49u);
        EXPECT_EQ(report[28], 150);
    }

    // Taken before the second reader starts, so that the wait below is satisfied only by a report
    // served to that reader.
    const uint64_t served = rig.sim.Served().reports;
    auto pending = std::async(std::launch::async, [&] {
        // The reader has its own buffer, as it runs while the test thread goes on.
        std::array<uint8_t, kInputReportSize> r{};
        uint32_t n = 0;
        bool ok = true;
        while (ok) ok = rig.sim.ReadReport(h, r.data(), 49, &n);
        // Reached once a read fails. The error is fetched here because the test thread would get
        // its own number instead.
        return rig.sim.LastError();
    });
    // Unplugged while the reader is being served.
    EXPECT_TRUE(rig.sim.WaitForServed([&](const SimServed& s) { return s.reports > served; }, 30s));
    rig.sim.Unplug();
    // get() also waits for the thread to finish, so the receiver is not destroyed under a running
    // read.
    EXPECT_EQ(pending.get(), err::kDeviceNotConnected);
}

TEST(SimReceiver, CountsTheSearchesAndReportsItServes) {
    Rig rig;
    rig.Open();
    // One opening asks for exactly one device set.
    EXPECT_EQ(rig.sim.Served().deviceSets, 1u);
    // A refused search was asked for all the same.
    rig.sim.FailEnumeration(SimEnumStep::DeviceSet, err::kAccessDenied);
    EXPECT_FALSE(rig.discovery.FindDevice(rig.state.DeviceIdPattern));
    EXPECT_EQ(rig.sim.Served().deviceSets, 2u);

    // The failed search has not disturbed the handle from the first opening, so the device can
    // still be enabled.
    ASSERT_EQ(rig.transport.EnableDevice(), kResultOk);
    std::array<uint8_t, kInputReportSize> report{};
    uint32_t got = 0;
    for (uint64_t i = 1; i <= 3; ++i) {
        // Each successful read raises the count by exactly one.
        ASSERT_TRUE(rig.sim.ReadReport(rig.state.DeviceHandle, report.data(), 49, &got));
        EXPECT_EQ(rig.sim.Served().reports, i);
    }
    // A finished read no longer counts as waiting.
    EXPECT_EQ(rig.sim.Served().waitingReads, 0);
}

TEST(SimReceiver, FaultInjection) {
    Rig rig;
    rig.Open();
    bool ready = true;

    rig.sim.SetStatusReply(0xBB);
    EXPECT_EQ(rig.transport.ProbeStatus(ready), kResultOk);
    EXPECT_FALSE(ready);
    rig.sim.SetStatusReply(0x00);
    // The reply has the right length, but 0x00 is no known answer; that gives the same result as a
    // wrong count.
    EXPECT_EQ(rig.transport.ProbeStatus(ready), kResultWrongCount);

    // Each call uses up one of the two failures, because EnableDevice does not repeat. The third
    // call goes through.
    rig.sim.FailNextCalls(2, err::kAccessDenied);
    EXPECT_EQ(rig.transport.EnableDevice(), err::kAccessDenied);
    EXPECT_EQ(rig.transport.EnableDevice(), err::kAccessDenied);
    EXPECT_EQ(rig.transport.EnableDevice(), kResultOk);

    rig.sim.ShortenNextReply();
    uint8_t byte = 0;
    EXPECT_EQ(rig.transport.ReadMemory(0x7F, 1, &byte), kResultWrongCount);
    // A reply that is too short must not be copied, so the byte keeps its starting value.
    EXPECT_EQ(byte, 0);

    Ps3BlockBytes block{};
    // The block holds 13 down to 0.
    for (uint8_t k = 0; k < 14; ++k) block[k] = static_cast<uint8_t>(13 - k);
    // The damaged write itself reports success, and only the read-back finds the difference. The
    // fault lasts for one write, so the second attempt succeeds.
    rig.sim.CorruptNextWrite();
    EXPECT_EQ(rig.transport.WritePs3BlockVerified(block), kResultMismatch);
    EXPECT_EQ(rig.transport.WritePs3BlockVerified(block), kResultOk);
}

TEST(SimReceiver, EnumerationStepsFailOnRequest) {
    struct Case {
        SimEnumStep step;
        // Whether the search still finds the device. Failing at the device set or the hardware ids
        // leaves nothing to match, while a failure at the two interface steps comes with a found
        // device, so SearchFailure has to be looked at as well.
        bool found;
        const char* message;
    };
    const Case cases[] = {
        {SimEnumStep::DeviceSet, false, "GetClassDevs(All Present Devices) FAILURE: Access is denied.\n"},
        {SimEnumStep::HardwareIds, false, "GetDeviceRegistryProperty FAILURE: Access is denied.\n"},
        {SimEnumStep::Interface, true, "SetupDiEnumDeviceInterfaces FAILURE: Access is denied.\n"},
        {SimEnumStep::InterfaceDetail, true, "SetupDiGetDeviceInterfaceDetail FAILURE: Access is denied.\n"},
    };
    for (const Case& c : cases) {
        // A fresh rig for each case, so no failure or fault carries over.
        Rig rig;
        rig.sim.FailEnumeration(c.step, err::kAccessDenied);
        EXPECT_EQ(rig.discovery.FindDevice(rig.state.DeviceIdPattern), c.found) << c.message;
        ASSERT_TRUE(rig.discovery.SearchFailure()) << c.message;
        EXPECT_EQ(SystemCallFailureText(*rig.discovery.SearchFailure()), c.message);
        // Error 0 takes the fault away, and the same search then succeeds.
        rig.sim.FailEnumeration(c.step, 0);
        EXPECT_TRUE(rig.discovery.FindDevice(rig.state.DeviceIdPattern));
    }
}

TEST(SimReceiver, MemoryPersistsAcrossInstances) {
    TempDir dir;
    SimOptions options;
    options.statePath = dir.File("receiver.bin");
    {
        Rig rig(options);
        // The image is created when the receiver is constructed, before anything is opened.
        EXPECT_EQ(std::filesystem::file_size(options.statePath), 256u);
        rig.Open();
        const uint8_t high = 4;
        ASSERT_EQ(rig.transport.WriteMemory(0x7F, 1, &high), kResultOk);
    }
    // Built after the first receiver is gone, so the 4 can only have come from the file.
    SimReceiver again(options);
    EXPECT_EQ(again.Memory()[0x7F], 4);
    // The write-back must leave nothing beside the image.
    EXPECT_EQ(Names(dir.Path()), std::set<std::string>{"receiver.bin"});
}

// Two programs on one image, one after the other (the window waits for a console run): an
// opening reads what the other wrote since; an image gone meanwhile changes nothing.
TEST(SimReceiver, AnOpeningReadsWhatAnotherProgramWroteToTheImage) {
    TempDir dir;
    SimOptions options;
    options.statePath = dir.File("receiver.bin");
    // Constructed before the other program writes, so it holds the factory value until it is
    // opened.
    SimReceiver window(options);
    {
        SimReceiver console(options);
        const uint8_t high = 4;
        // This write needs no open handle, and it reaches the file as well as the memory.
        console.WriteMemoryDirect(0x7F, &high, 1);
    }
    EXPECT_EQ(window.Memory()[0x7F], kFactoryImage[0x7F]) << "read at the opening, not before";
    const DeviceHandleValue first = window.Open(SimReceiver::kInterfacePath);
    ASSERT_NE(first, kInvalidHandle);
    EXPECT_EQ(window.Memory()[0x7F], 4);
    window.Close(first);

    // With the image gone, the next opening keeps the 4 already in memory; it neither fails nor
    // falls back to the factory's 3.
    std::filesystem::remove(options.statePath);
    const DeviceHandleValue second = window.Open(SimReceiver::kInterfacePath);
    ASSERT_NE(second, kInvalidHandle);
    EXPECT_EQ(window.Memory()[0x7F], 4);
}

// What the file under the image's name holds, links not followed.
std::string Snapshot(const std::filesystem::path& path) {
    namespace fs = std::filesystem;
    // Looks at the entry itself; a status that follows links would describe the target instead.
    const fs::file_status status = fs::symlink_status(path);
    // The type comes first, so that entries whose contents are not read, such as folders and
    // pipes, still differ from one another and from a missing one.
    std::string s = std::to_string(static_cast<int>(status.type())) + ":";
    if (fs::is_symlink(status)) return s + fs::read_symlink(path).string();
    // Only regular files are opened, because opening a pipe for reading would wait for a writer.
    if (fs::is_regular_file(status)) {
        std::ifstream in(path, std::ios::binary);
        s.append(std::istreambuf_iterator<char>(in), {});
    }
    return s;
}

TEST(SimReceiver, WhatIsNoImageIsLeftAloneForTheWholeRunAndEveryWriteRefused) {
    namespace fs = std::filesystem;
    struct Case {
        const char* what;
        // Puts the unsuitable entry at the image's path before the simulator starts.
        std::function<void(const fs::path&)> make;
        const char* reason;
    };
    const Case cases[] = {
        {"a short file", [](const fs::path& p) { std::ofstream(p, std::ios::binary) << "short"; },
         "is 5 bytes, not a 256-byte memory image"},
        {"a 1 MB file",
         [](const fs::path& p) {
             // 1 << 20 is 1048576, the size the message has to state.
             std::ofstream(p, std::ios::binary) << std::string(1 << 20, 'x');
         },
         "is 1048576 bytes, not a 256-byte memory image"},
        {"a folder", [](const fs::path& p) { fs::create_directory(p); }, "is a folder"},
#ifndef _WIN32
        // A plain open of a pipe would wait for a writer.
        {"a named pipe", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }, "is a named pipe"},
        {"a link to a device", [](const fs::path& p) { fs::create_symlink("/dev/null", p); }, "is a device"},
#endif
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        SimOptions options;
        options.statePath = dir.File("receiver.bin");
        c.make(options.statePath);
        // Taken before the simulator exists, to compare with what is there after it has gone.
        const std::string before = Snapshot(options.statePath);

        ::testing::internal::CaptureStderr();
        {
            Rig rig(options);
            // Without a usable image the receiver still runs, on the factory contents.
            EXPECT_EQ(rig.sim.Memory(), kFactoryImage);
            rig.Open();
            // Taken, the write would be gone at the next start.
            const uint8_t high = 4;
            EXPECT_EQ(rig.transport.WriteMemory(0x7F, 1, &high), err::kGenFailure);
            EXPECT_EQ(rig.sim.Memory(), kFactoryImage);
        }
        // Fetched after the rig is destroyed, so that anything said on closing is included.
        const std::string said = ::testing::internal::GetCapturedStderr();

        EXPECT_NE(said.find(options.statePath + " " + c.reason), std::string::npos) << said;
        EXPECT_NE(said.find("the write is refused"), std::string::npos) << said;
        // Neither the refused write nor the end of the run may replace the entry, and no temporary
        // file may stay beside it.
        EXPECT_EQ(Snapshot(options.statePath), before);
        EXPECT_EQ(Names(dir.Path()), std::set<std::string>{"receiver.bin"});
    }
}

#ifndef _WIN32
TEST(SimReceiver, ImageBehindALinkIsUsedWhereItLiesAndTheLinkKept) {
    namespace fs = std::filesystem;
    TempDir dir;
    fs::create_directory(dir.Path() / "images");
    // The factory holds 3 at 0x7F. A stored 2 proves that the image behind the link was read.
    SimMemory stored = kFactoryImage;
    stored[0x7F] = 2;
    std::ofstream(dir.File("images/receiver.bin"), std::ios::binary)
        .write(reinterpret_cast<const char*>(stored.data()), stored.size());
    SimOptions options;
    options.statePath = dir.File("receiver.bin");
    // The target is relative, so it is resolved from the folder of the link and not from the
    // working directory.
    fs::create_symlink("images/receiver.bin", options.statePath);
    {
        Rig rig(options);
        EXPECT_EQ(rig.sim.Memory()[0x7F], 2);
        rig.Open();
        const uint8_t high = 4;
        ASSERT_EQ(rig.transport.WriteMemory(0x7F, 1, &high), kResultOk);
    }
    // Replacing the file under the link's own name would leave a plain file here and the real
    // image unchanged.
    ASSERT_TRUE(fs::is_symlink(options.statePath));
    EXPECT_EQ(fs::read_symlink(options.statePath), "images/receiver.bin");
    // Any temporary used for the write-back must also be gone from the target's folder.
    EXPECT_EQ(Names(dir.Path() / "images"), std::set<std::string>{"receiver.bin"});
    EXPECT_EQ(SimReceiver(options).Memory()[0x7F], 4);

    // A link to an image not made yet: the image is made where it points.
    options.statePath = dir.File("fresh.bin");
    // At this point the link points to nothing; constructing the receiver has to create the target
    // and keep the link.
    fs::create_symlink("images/fresh.bin", options.statePath);
    SimReceiver fresh(options);
    EXPECT_TRUE(fs::is_symlink(options.statePath));
    EXPECT_EQ(fs::file_size(dir.Path() / "images" / "fresh.bin"), 256u);
}
#endif

TEST(SimReceiver, WriteBackTakesAFreshTemporaryAndTellsWhyItFails) {
    namespace fs = std::filesystem;
    TempDir dir;
    SimOptions options;
    options.statePath = dir.File("receiver.bin");
    // What an earlier write-back may have left under a name of its own.
    fs::create_directory(options.statePath + ".tmp");
    {
        Rig rig(options);
        rig.Open();
        const uint8_t high = 4;
        // The folder occupies the name receiver.bin.tmp, so a write-back that insisted on that
        // name would fail.
        ASSERT_EQ(rig.transport.WriteMemory(0x7F, 1, &high), kResultOk);
    }
    EXPECT_EQ(SimReceiver(options).Memory()[0x7F], 4);
    // The folder is still there: the write-back must not clear away what it did not create.
    EXPECT_EQ(Names(dir.Path()), (std::set<std::string>{"receiver.bin", "receiver.bin.tmp"}));

    // The folder disappears while the simulator runs.
    fs::create_directory(dir.Path() / "gone");
    options.statePath = dir.File("gone/receiver.bin");
    SimReceiver sim(options);
    // Removed after construction, so that only the later write-back can meet the missing folder.
    fs::remove_all(dir.Path() / "gone");
    ::testing::internal::CaptureStderr();
    const uint8_t high = 4;
    sim.WriteMemoryDirect(0x7F, &high, 1);
    const std::string said = ::testing::internal::GetCapturedStderr();
    // Taken from the standard library, because the wording differs between systems.
    const std::string reason = std::make_error_code(std::errc::no_such_file_or_directory).message();
    EXPECT_NE(said.find("cannot write " + options.statePath + ": " + reason), std::string::npos) << said;
}

TEST(SimReceiver, AWriteItsImageCannotKeepFailsAndChangesNothing) {
    namespace fs = std::filesystem;
    TempDir dir;
    SimOptions options;
    // The folder does not exist, so the image can be neither read nor created. The receiver opens
    // all the same.
    options.statePath = dir.File("missing/receiver.bin");
    ::testing::internal::CaptureStderr();
    Rig rig(options);
    rig.Open();
    PcBlockBytes block{};
    block.fill(0x41);
    rig.pcBlock = block;
    // The PC block's write is repeated as with any receiver that fails it; each time it fails.
    EXPECT_EQ(rig.transport.WritePcBlock(rig.pcBlock), err::kGenFailure);
    const uint8_t high = 4;
    EXPECT_EQ(rig.transport.WriteMemory(0x7F, 1, &high), err::kGenFailure);
    // A refused write must leave the memory as it was, or the receiver would show data that the
    // next start loses.
    EXPECT_EQ(rig.sim.Memory(), kFactoryImage);
    const std::string said = ::testing::internal::GetCapturedStderr();
    const std::string reason = "cannot write " + options.statePath + ": ";
    ASSERT_NE(said.find(reason), std::string::npos) << said;
    // The first and the last occurrence coincide only if the message was printed once, despite the
    // many refused writes.
    EXPECT_EQ(said.find(reason), said.rfind(reason)) << "told once:\n" << said;

    // Once the folder is there, the image keeps what is written.
    fs::create_directory(dir.Path() / "missing");
    // The failure is not remembered: every write tries the image again, so this one succeeds once
    // the folder exists.
    EXPECT_EQ(rig.transport.WriteMemory(0x7F, 1, &high), kResultOk);
    EXPECT_EQ(rig.sim.Memory()[0x7F], 4);
    // A second receiver reads the value from the file, which shows that it was stored.
    EXPECT_EQ(SimReceiver(options).Memory()[0x7F], 4);
}

TEST(SimReceiver, TracesEveryControlCall) {
    TempDir dir;
    SimOptions options;
    options.tracePath = dir.File("trace.txt");
    Rig rig(options);
    rig.Open();
    ASSERT_EQ(rig.transport.EnableDevice(), kResultOk);
    uint8_t two[2];
    ASSERT_EQ(rig.transport.ReadMemory(0x7F, 2, two), kResultOk);
    rig.sim.FailNextCalls(1, err::kAccessDenied);
    // QuiesceDevice gives up at once on error 5 and so leaves a single line in the trace. An error
    // it repeats would add a line for each attempt.
    EXPECT_EQ(rig.transport.QuiesceDevice(), err::kAccessDenied);
    rig.sim.ShortenNextReply();
    // The trace shows this call as result 0 with count 1, because the receiver did answer. It is
    // the transport that rejects one byte where two were asked for.
    EXPECT_EQ(rig.transport.ReadMemory(0x7F, 2, two), kResultWrongCount);
    // Opening leaves no line; only the four control calls do. Reading two bytes from 0x7F gives 03
    // and then 00, the first byte at 0x80. The failed call is listed without data and with count
    // 0.
    EXPECT_EQ(Lines(options.tracePath),
              (std::vector<std::string>{
                  "SET value=03F4 index=0000 length=4 data=420C0000 result=0 count=4",
                  "GET value=03EE index=007F length=2 data=0300 result=0 count=2",
                  "SET value=03F4 index=0000 length=4 data= result=5 count=0",
                  "GET value=03EE index=007F length=2 data=03 result=0 count=1",
              }));
}

}  // namespace
}  // namespace zx
