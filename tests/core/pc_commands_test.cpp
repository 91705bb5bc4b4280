// SAVE of the PC page through the real transport against the simulated receiver.
#include "pc/pc_commands.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "pc/pc_block.h"
#include "platform/receiver/sim/sim_receiver.h"
#include "ps3/ps3_settings.h"
#include "support/recording_boxes.h"
#include "support/temp_dir.h"
#include "support/trace_lines.h"

namespace zx {
namespace {

using testing::RecordingBoxes;
using testing::TempDir;
using Lines = std::vector<std::string>;

// Full trace lines, so an exact match also checks that the request succeeded and moved all 4
// bytes. The two differ only in the second data byte.
const char* const kQuiesce = "SET value=03F4 index=0000 length=4 data=420B0000 result=0 count=4";
const char* const kEnable = "SET value=03F4 index=0000 length=4 data=420C0000 result=0 count=4";

// A receiver connected and loaded, as the worker leaves it; the trace starts empty.
struct Rig {
    // Without a connection nothing is opened, read or loaded: the model keeps its defaults and
    // state its initial values.
    explicit Rig(bool connected = true) {
        SimOptions options;
        options.tracePath = dir.File("trace.txt");
        sim = std::make_unique<SimReceiver>(options);
        transport = std::make_unique<ReportTransport>(*sim, state);
        if (!connected) return;
        state.DeviceHandle = sim->Open(SimReceiver::kInterfacePath);
        PcBlockBytes block{};
        EXPECT_EQ(transport->ReadPcBlock(block), kResultOk);
        pc.LoadFromDevice(block);
        EXPECT_EQ(ps3.LoadPs3Settings(*transport, boxes), kResultOk);
        state.DeviceConnected = true;
        state.ReportReadingAllowed = true;
        // Drops the lines written by the reads above, so that a test sees only what its save
        // sends.
        std::remove(dir.File("trace.txt").c_str());
    }
    Lines Trace() const { return testing::TraceLines(dir.File("trace.txt")); }
    uint8_t DeviceByte(std::size_t offset) const { return sim->Memory()[offset]; }

    // Declared first and so destroyed last: the simulator writes its trace into this directory. In
    // the same way the transport goes before the simulator and the state it was given.
    TempDir dir;
    DeviceState state;
    RecordingBoxes boxes;
    std::unique_ptr<SimReceiver> sim;
    std::unique_ptr<ReportTransport> transport;
    PcSettings& PcModel() { return pc; }

    PcSettings pc;    // loaded as a connection loads it
    Ps3Settings ps3;  // loaded as a connection loads it
};

TEST(SaveToDevice, WritesChecksAndEnablesAgain) {
    Rig rig;
    rig.PcModel().AssignSlot(15, 0x41, 0xA2);
    // Set to false so that the true expected below can only come from the save.
    rig.state.ReportReadingAllowed = false;
    pc::SaveToDevice(rig.state, rig.pc, *rig.transport, rig.boxes);
    EXPECT_EQ(rig.boxes.Shown(), Lines{PcSavedText});
    EXPECT_EQ(rig.DeviceByte(mem::kPcBlock + 15), 0x41);
    EXPECT_EQ(rig.DeviceByte(mem::kPcBlock + 32 + 15), 0xA2);
    EXPECT_FALSE(rig.PcModel().Changed());
    EXPECT_TRUE(rig.state.ReportReadingAllowed);
    const Lines trace = rig.Trace();
    ASSERT_EQ(trace.size(), 4u);
    EXPECT_EQ(trace[0], kQuiesce);
    // rfind with position 0 matches only at the start of the line, so the 64 data bytes are left
    // open here; the two DeviceByte checks cover the edited ones.
    EXPECT_EQ(trace[1].rfind("SET value=03EE index=003E length=64 data=", 0), 0u) << trace[1];
    EXPECT_EQ(trace[2].rfind("GET value=03EE index=003E length=64 data=", 0), 0u) << trace[2];
    EXPECT_EQ(trace[3], kEnable);
}

TEST(SaveToDevice, RefusesWithoutAReceiverOrWithoutAChange) {
    struct Case {
        const char* what;
        bool connected;
        bool edit;       // change a slot
        bool editBack;   // and change it back
        const char* message;
    };
    // The first case has an edit pending, so the missing receiver must be what is reported. The
    // last one shows that bytes decide, not the fact of an edit: 0x31 becomes 0x5A and then 0x31
    // again.
    const Case cases[] = {
        {"no receiver", false, true, false, pc::DeviceNotFoundText},
        {"right after a connection", true, false, false, pc::NoChangeText},
        {"a change undone", true, true, true, pc::NoChangeText},
    };
    for (const Case& c : cases) {
        Rig rig(c.connected);
        const bool allowed = rig.state.ReportReadingAllowed;
        const uint8_t before = rig.PcModel().MainKey(15);
        if (c.edit) rig.PcModel().AssignSlot(15, 0x5A, 0);
        if (c.editBack) rig.PcModel().AssignSlot(15, before, 0);
        pc::SaveToDevice(rig.state, rig.pc, *rig.transport, rig.boxes);
        EXPECT_EQ(rig.boxes.Shown(), Lines{c.message}) << c.what;
        // Even a quiesce alone would show up here; a refusal has to come before the first request.
        EXPECT_TRUE(rig.Trace().empty()) << c.what << ": nothing is sent";
        EXPECT_EQ(rig.state.ReportReadingAllowed.load(), allowed) << c.what;
    }
    EXPECT_EQ(std::string(pc::DeviceNotFoundText),
              "Zephyrix device not found. \r\nPlug-in your Zephyrix Receiver dongle while press and hold the button "
              "on it!");
}

TEST(SaveToDevice, ResetOnADeviceHoldingTheDefaultsIsNoChange) {
    Rig rig;
    // Reset gives the default block, which a fresh simulator holds already, so there is nothing to
    // write.
    rig.pc.Reset();
    pc::SaveToDevice(rig.state, rig.pc, *rig.transport, rig.boxes);
    EXPECT_EQ(rig.boxes.Shown(), Lines{pc::NoChangeText});
}

TEST(SaveToDevice, AFailedWriteIsReportedOnceAndTheReceiverIsStillEnabled) {
    Rig rig;
    rig.PcModel().AssignSlot(15, 0x41, 0);
    const PcBlockBytes savedBefore = rig.PcModel().PcBlockSaved();
    // Aimed at the block write by its value and offset, so the quiesce before it and the enable
    // after it still succeed.
    rig.sim->FailRequest(0x03EE, mem::kPcBlock, 1, err::kAccessDenied);
    pc::SaveToDevice(rig.state, rig.pc, *rig.transport, rig.boxes);
    EXPECT_EQ(rig.boxes.Shown(), Lines{CommErrorText});
    EXPECT_EQ(rig.PcModel().PcBlockSaved(), savedBefore);
    // Reading is allowed again although the save failed; otherwise a failed save would leave the
    // receiver quiesced and its reports unread.
    EXPECT_TRUE(rig.state.ReportReadingAllowed);
    const Lines trace = rig.Trace();
    ASSERT_EQ(trace.size(), 3u) << "nothing is read back";
    EXPECT_EQ(trace[0], kQuiesce);
    EXPECT_NE(trace[1].find("result=5"), std::string::npos) << trace[1];
    EXPECT_EQ(trace[2], kEnable);
}

}  // namespace
}  // namespace zx
