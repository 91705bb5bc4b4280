// One connection run without a window, and the scoped pause of report reading, against the
// simulated receiver.
#include "device/connect.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "platform/receiver/sim/sim_receiver.h"
#include "support/temp_dir.h"
#include "support/trace_lines.h"

namespace zx {
namespace {

using testing::TempDir;

struct Rig {
    explicit Rig(bool plugged = true) : sim(Options(plugged)), transport(sim, state) {}
    SimOptions Options(bool plugged) {
        SimOptions o;
        o.plugged = plugged;
        o.tracePath = dir.File("trace.txt");
        return o;
    }
    std::vector<std::string> Requests() { return testing::TraceRequests(dir.File("trace.txt")); }

    // The order matters: members are built from the top, Options reads dir while sim is being
    // built, and transport is handed sim and state.
    TempDir dir;
    DeviceState state;
    SimReceiver sim;
    ReportTransport transport;
};

TEST(ConnectOnce, ReadsTheReceiverAsTheWindowsConnectionDoes) {
    struct Case {
        const char* tag;
        bool keepsPs3;
    };
    // The expected outcome turns on the tag: S2.0 keeps PS3 settings, while with S1.1 and S1.0 the
    // connection still succeeds and leaves snapshot.ps3 empty.
    for (const Case c : {Case{"S2.0", true}, Case{"S1.1", false}, Case{"S1.0", false}}) {
        Rig rig;
        rig.sim.WriteMemoryDirect(mem::kFirmwareTag, reinterpret_cast<const uint8_t*>(c.tag), kFirmwareTagSize);
        PcBlockBytes onDevice{};
        // A different value in each place, 0x20 at the first byte up to 0x5F at the 64th, so a
        // block read from a shifted address or cut short would not compare equal.
        for (std::size_t i = 0; i < onDevice.size(); ++i) onDevice[i] = static_cast<uint8_t>(0x20 + i);
        rig.sim.WriteMemoryDirect(mem::kPcBlock, onDevice.data(), onDevice.size());
        const uint8_t high = 4;
        rig.sim.WriteMemoryDirect(mem::kSensitivity, &high, 1);

        ReceiverSnapshot snapshot;
        ASSERT_EQ(ConnectOnce(rig.sim, rig.state, rig.transport, snapshot), ConnectOutcome::Connected) << c.tag;
        EXPECT_TRUE(rig.state.DeviceConnected) << c.tag;
        EXPECT_EQ(snapshot.identity.firmwareTag, c.tag);
        EXPECT_EQ(snapshot.identity.keepsPs3Settings, c.keepsPs3) << c.tag;
        EXPECT_EQ(snapshot.pcBlock, onDevice) << c.tag;
        ASSERT_EQ(snapshot.ps3.has_value(), c.keepsPs3) << c.tag;
        if (c.keepsPs3) {
            EXPECT_EQ(snapshot.ps3->result, kResultOk);
            EXPECT_EQ(snapshot.ps3->sensitivity, std::optional<uint8_t>(high));
            EXPECT_TRUE(snapshot.ps3->block && snapshot.ps3->firingPeriod);
        }
        EXPECT_FALSE(snapshot.searchFailure) << c.tag;
    }
}

TEST(ConnectOnce, SaysWhenThereIsNoReceiverOrItFailsToAnswer) {
    Rig unplugged(false);
    ReceiverSnapshot snapshot;
    EXPECT_EQ(ConnectOnce(unplugged.sim, unplugged.state, unplugged.transport, snapshot), ConnectOutcome::NoReceiver);
    EXPECT_FALSE(unplugged.state.DeviceConnected);
    EXPECT_TRUE(unplugged.Requests().empty()) << "nothing was asked of a receiver that is not there";

    Rig failing;
    // 1000 is far more than the handful of requests a connection makes, so the failures cannot run
    // out partway and let it succeed.
    failing.sim.FailNextCalls(1000, err::kInvalidFunction);
    EXPECT_EQ(ConnectOnce(failing.sim, failing.state, failing.transport, snapshot), ConnectOutcome::ReceiverError);
    EXPECT_FALSE(failing.state.DeviceConnected);

    // A search whose step fails says which, with the system's text, and finds nothing.
    Rig refused;
    refused.sim.FailEnumeration(SimEnumStep::DeviceSet, err::kAccessDenied);
    // A snapshot of its own, so the failure found in it can only come from this search.
    ReceiverSnapshot none;
    // The outcome is the same as for an unplugged receiver; searchFailure is what tells the two
    // apart.
    EXPECT_EQ(ConnectOnce(refused.sim, refused.state, refused.transport, none), ConnectOutcome::NoReceiver);
    ASSERT_TRUE(none.searchFailure);
    EXPECT_EQ(none.searchFailure->step, "GetClassDevs(All Present Devices)");
    EXPECT_EQ(none.searchFailure->code, err::kAccessDenied);
    EXPECT_FALSE(none.searchFailure->systemText.empty());
}

TEST(ReadPs3Settings, TheFirstSettingMissingIsTheStepThatFailed) {
    struct Case {
        const char* what;
        uint16_t failedIndex;
        bool block, sensitivity, firing;
    };
    // The settings are read in this order and the first failure ends the reading: with the
    // sensitivity request failing, the block is there but the firing speed is missing too,
    // although its own request was not set to fail.
    const Case cases[] = {{"mapping block", mem::kPs3Block, false, false, false},
                          {"sensitivity", mem::kSensitivity, true, false, false},
                          {"firing speed", mem::kFiringPeriod, true, true, false}};
    for (const Case& c : cases) {
        Rig rig;
        // ReadPs3Settings works on a connection already made, so the test opens the receiver and
        // stores the handle itself.
        rig.state.DeviceHandle = rig.sim.Open(SimReceiver::kInterfacePath);
        rig.sim.FailRequest(kMemoryReport, c.failedIndex, 1, err::kGenFailure);
        const Ps3DeviceRead read = ReadPs3Settings(rig.transport);
        EXPECT_EQ(read.result, err::kGenFailure) << c.what;
        EXPECT_EQ(read.block.has_value(), c.block) << c.what;
        EXPECT_EQ(read.sensitivity.has_value(), c.sensitivity) << c.what;
        EXPECT_EQ(read.firingPeriod.has_value(), c.firing) << c.what;
    }
}

TEST(ReportReadingPause, ResumesReadingAtItsEndAsItsKindAsks) {
    using Start = ReportReadingPause::Start;
    using End = ReportReadingPause::End;
    struct Case {
        const char* what;
        Start start;
        End end;
        bool requestsPause;  // a request inside pauses reading, as a save does
        bool keep;           // the program ends inside
        bool enableSent;
        bool allowedAfter;
    };
    const Case cases[] = {
        {"a load", Start::PauseNow, End::Resume, false, false, false, true},
        {"a save", Start::ByRequests, End::WakeAndResume, true, false, true, true},
        {"a save refused before its requests", Start::ByRequests, End::WakeAndResume, false, false, true, true},
        {"an exit whose saves ran and failed", Start::ByRequests, End::WakeIfPaused, true, false, true, true},
        {"an exit whose saves never reached the receiver", Start::ByRequests, End::WakeIfPaused, false, false, false, true},
        {"an exit whose saves went through", Start::ByRequests, End::WakeIfPaused, true, true, false, false},
    };
    for (const Case& c : cases) {
        Rig rig;
        int resumesTold = 0;
        rig.transport.SetReadingResumedListener([&] { ++resumesTold; });
        rig.state.DeviceHandle = rig.sim.Open(SimReceiver::kInterfacePath);
        // Reading starts out allowed, as during a connection, so a pause that takes effect can be
        // seen.
        rig.state.ReportReadingAllowed = true;
        // Clears the trace of the setup, so that the requests counted below come from the pause
        // and its end.
        std::remove(rig.dir.File("trace.txt").c_str());
        {
            // The end of this scope is what is tested: the destructor resumes reading as c.end
            // says, so the checks have to stand after the block.
            ReportReadingPause pause(rig.transport, rig.state, c.start, c.end);
            if (c.start == Start::PauseNow) {
                EXPECT_FALSE(rig.state.ReportReadingAllowed) << c.what;
            }
            if (c.requestsPause) rig.transport.PauseReportReading();
            if (c.keep) pause.KeepPaused();
        }
        const std::vector<std::string> requests = rig.Requests();
        // WakeAndResume sends the enable request even where nothing had paused, as for the refused
        // save; WakeIfPaused sends it after a pause; Resume sends none.
        EXPECT_EQ(requests.size(), c.enableSent ? 1u : 0u) << c.what;
        if (c.enableSent && !requests.empty()) {
            EXPECT_EQ(requests.front(), "SET value=03F4 index=0000 length=4") << c.what;
        }
        EXPECT_EQ(rig.state.ReportReadingAllowed.load(), c.allowedAfter) << c.what;
        // Whatever waits for reading to go on hears of it whenever the pause ends one.
        const bool resumed = !c.keep && (c.start == Start::PauseNow || c.requestsPause || c.end != End::WakeIfPaused);
        // A load tells the listener once although it sends no request; an exit whose saves never
        // arrived tells it nothing, as nothing was paused; KeepPaused silences it even after a
        // pause.
        EXPECT_EQ(resumesTold, resumed ? 1 : 0) << c.what;
    }
}

}  // namespace
}  // namespace zx
