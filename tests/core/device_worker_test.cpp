#include "device/device_worker.h"

#include <gtest/gtest.h>

#include <fstream>
#include <thread>
#include <utility>

#include "device/device_change.h"
#include "device/pad_quality.h"
#include "pc/pc_settings.h"
#include "platform/receiver/sim/sim_receiver.h"
#include "ps3/ps3_settings.h"
#include "support/recording_boxes.h"
#include "support/temp_dir.h"
#include "support/thread_dispatcher.h"
#include "support/trace_lines.h"

namespace zx {
namespace {

using namespace std::chrono_literals;
using testing::RecordingBoxes;
using testing::TempDir;
using testing::ThreadDispatcher;

// Waits for a condition that another thread brings about; fails the test after a generous time.
template <typename F>
bool Eventually(F condition, std::chrono::milliseconds limit = 30000ms) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < deadline) {
        if (condition()) return true;
        std::this_thread::sleep_for(2ms);
    }
    return condition();
}

// The window as the worker sees it, with the real models behind it, telling failures as it does.
struct FakePages : DeviceEvents {
    FakePages(DeviceState& s, MessageBoxes& b) : state(s), boxes(b) {}

    void Ps3SettingsRead(const Ps3DeviceRead& read) override {
        ++ps3Loads;
        for (const std::string& message : Ps3LoadMessages(read)) boxes.ShowOk(message);
        (void)ps3.ApplyPs3Read(read);
    }
    void SearchFailed(const DeviceFailure& failure) override {
        const std::string text = SystemCallFailureText(failure);
        if (!text.empty()) boxes.ShowOk(text);
    }
    void ArrivalNotOpened() override { boxes.ShowOk(ReplugText); }
    void PcBlockRead(const PcBlockBytes& block) override { pc.LoadFromDevice(block); }
    void ConnectionChanged(bool connected, const std::string&) override {
        // The window refreshes the labels of a PC page in front; a hidden one catches up later.
        if (connected && pcVisible) {
            ++labelRefreshes;
            pc.LabelsRefreshed();
        }
    }
    void PadQualityRead(int value) override {
        ++padReads;
        if (pcVisible ? pcMeter.Update(value) : ps3Meter.Update(value)) ++(pcVisible ? pcRepaints : ps3Repaints);
    }

    DeviceState& state;
    MessageBoxes& boxes;
    PcSettings pc;
    Ps3Settings ps3;
    // Touched on the dispatcher's thread only; tests read them through it.
    bool pcVisible = true;
    int labelRefreshes = 0;
    PadQualityMeter pcMeter, ps3Meter;
    int pcRepaints = 0, ps3Repaints = 0;
    int padReads = 0;  // values handed over, repainted or not
    std::atomic<int> ps3Loads{0};
};

class WorkerTest : public ::testing::Test {
protected:
    explicit WorkerTest(bool plugged = true)
        : sim(Options(plugged)), transport(sim, state), pages(state, boxes) {
        // The main window's device-change handling, as the shell wires it.
        sim.SetDeviceChangeListener([this](DeviceChange c, const std::string& name) { worker.DeviceChanged(c, name); });
        sim.SetPadQuality(150);
    }
    ~WorkerTest() override {
        ui.Shutdown();
        worker.Stop();
        // A report's meter value posted before the shutdown reaches `pages`, which goes first.
        ui.Finish();
    }
    SimOptions Options(bool plugged) {
        SimOptions o;
        o.plugged = plugged;
        o.reportInterval = 1ms;
        o.tracePath = dir.File("trace.txt");
        return o;
    }
    std::vector<std::string> Trace() { return testing::TraceRequests(dir.File("trace.txt")); }
    void ClearTrace() { std::ofstream(dir.File("trace.txt"), std::ios::trunc); }
    bool Connected() { return Eventually([&] { return state.DeviceConnected.load(); }); }
    bool Disconnected() { return Eventually([&] { return !state.DeviceConnected.load(); }); }
    void SetTag(const char* tag) { sim.WriteMemoryDirect(8, reinterpret_cast<const uint8_t*>(tag), 4); }

    TempDir dir;
    DeviceState state;
    RecordingBoxes boxes;
    SimReceiver sim;
    ReportTransport transport;
    ThreadDispatcher ui;
    FakePages pages;
    DeviceWorker worker{sim, state, transport, ui, pages};
};

const std::vector<std::string> kConnectRequests = {
    "GET value=03BA index=0000 length=1",  "SET value=0201 index=0000 length=48", "SET value=03F4 index=0000 length=4",
    "GET value=03EE index=0000 length=16", "GET value=03EE index=003E length=64", "GET value=03EE index=0080 length=14",
    "GET value=03EE index=007F length=1",  "GET value=03EE index=008E length=1",
};

TEST_F(WorkerTest, AReceiverPresentAtStartConnectsAndLoadsBothBlocks) {
    PcBlockBytes onDevice{};
    for (std::size_t i = 0; i < kPcBlockSize; ++i) onDevice[i] = static_cast<uint8_t>(0x41 + i % 26);
    sim.WriteMemoryDirect(mem::kPcBlock, onDevice.data(), onDevice.size());
    const uint8_t high = 4;
    sim.WriteMemoryDirect(mem::kSensitivity, &high, 1);

    worker.Start();
    ASSERT_TRUE(Connected());
    EXPECT_EQ(Trace(), kConnectRequests);
    ui.Drain();
    EXPECT_EQ(ui.Read([&] { return pages.pc.PcBlock(); }), onDevice);
    EXPECT_EQ(ui.Read([&] { return pages.pc.PcBlockSaved(); }), onDevice);
    EXPECT_FALSE(ui.Read([&] { return pages.pc.Changed(); }));
    EXPECT_EQ(ui.Read([&] { return pages.ps3.Sensitivity(); }), 4);
    EXPECT_FALSE(ui.Read([&] { return pages.ps3.Ps3HasChanges(); }));
    EXPECT_EQ(ui.Read([&] { return pages.labelRefreshes; }), 1);
    EXPECT_FALSE(ui.Read([&] { return pages.pc.PcLabelsStale(); }));
    EXPECT_TRUE(boxes.Shown().empty());
    // Reports flow: ten samples of 150 give the value 100 on the visible PC page.
    EXPECT_TRUE(Eventually([&] { return ui.Read([&] { return pages.pcMeter.MeterText; }) == "100"; }));
    EXPECT_EQ(ui.Read([&] { return pages.ps3Meter.MeterValue; }), 0);
    EXPECT_EQ(worker.PadQualityValue.load(), 100);
}

TEST_F(WorkerTest, AHiddenPcPageGetsNoRefreshButStaysStaleAndThePs3PageGetsTheMeter) {
    ui.Invoke([&] { pages.pcVisible = false; });
    worker.Start();
    ASSERT_TRUE(Connected());
    EXPECT_EQ(ui.Read([&] { return pages.labelRefreshes; }), 0);
    EXPECT_TRUE(ui.Read([&] { return pages.pc.PcLabelsStale(); }));
    EXPECT_TRUE(Eventually([&] { return ui.Read([&] { return pages.ps3Meter.MeterValue; }) == 100; }));
    EXPECT_EQ(ui.Read([&] { return pages.pcMeter.MeterValue; }), 0);
    // The same value again repaints nothing: wait until the worker has handed it over.
    const auto [repaints, reads] = ui.Read([&] { return std::pair(pages.ps3Repaints, pages.padReads); });
    ASSERT_TRUE(Eventually([&] { return ui.Read([&] { return pages.padReads; }) > reads; }));
    EXPECT_EQ(ui.Read([&] { return pages.ps3Repaints; }), repaints);
}

TEST_F(WorkerTest, OldFirmwareSkipsThePs3LoadAndStaysSet) {
    SetTag("S1.0");
    worker.Start();
    ASSERT_TRUE(Connected());
    EXPECT_TRUE(state.OldFirmware);
    EXPECT_EQ(pages.ps3Loads.load(), 0);
    EXPECT_EQ(Trace(), std::vector<std::string>(kConnectRequests.begin(), kConnectRequests.begin() + 5));

    sim.Unplug();
    ASSERT_TRUE(Disconnected());
    SetTag("S2.0");
    sim.Plug();
    ASSERT_TRUE(Connected());
    EXPECT_TRUE(state.OldFirmware);
    EXPECT_EQ(pages.ps3Loads.load(), 0);
}

TEST_F(WorkerTest, AStatusReplyOfBusyConnectsButReadsNoReport) {
    sim.SetStatusReply(0xBB);
    worker.Start();
    ASSERT_TRUE(Connected());
    const auto trace = Trace();
    ASSERT_EQ(trace.size(), 6u);  // no output report, no enable
    EXPECT_EQ(trace[1], kConnectRequests[3]);
    // Once the worker has ended, whatever it would have done on this connection is done.
    worker.Stop();
    EXPECT_EQ(Trace(), trace) << "nothing asked of the receiver after connecting";
    EXPECT_FALSE(sim.StreamEnabled());
    EXPECT_EQ(ui.Read([&] { return pages.pcRepaints; }), 0);
    EXPECT_EQ(worker.PadQualityValue.load(), 0);
}

TEST_F(WorkerTest, AFailedLoadClosesTheDeviceAndWaitsForTheNextArrival) {
    struct Case {
        const char* name;
        uint16_t index;
        uint32_t error;
        std::size_t messages;  // only the PS3 load speaks
    };
    const Case cases[] = {{"device information", mem::kDeviceInfo, err::kGenFailure, 0},
                          {"PC block", mem::kPcBlock, err::kInvalidFunction, 0},
                          {"PS3 block", mem::kPs3Block, err::kGenFailure, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DeviceState s;
        RecordingBoxes b;
        SimOptions o;
        o.reportInterval = 1ms;
        SimReceiver r(o);
        r.FailRequest(0x03EE, c.index, 1, c.error);
        ReportTransport t(r, s);
        ThreadDispatcher d;
        FakePages p(s, b);
        DeviceWorker w(r, s, t, d, p);
        r.SetDeviceChangeListener([&](DeviceChange ch, const std::string& n) { w.DeviceChanged(ch, n); });
        w.Start();
        // The failed request is the event; only after it does a closed device mean anything.
        ASSERT_TRUE(Eventually([&] {
            return r.PendingFailures() == 0 && r.OpenHandleCount() == 0 && s.DeviceHandle.load() == kInvalidHandle;
        }));
        EXPECT_FALSE(s.DeviceConnected);
        EXPECT_EQ(b.Shown().size(), c.messages);
        // The next arrival shows what the worker did while the receiver stayed plugged: an
        // opening of its own would have needed a search of its own, or left the arrival unused.
        r.Unplug();
        r.Plug();
        EXPECT_TRUE(Eventually([&] { return s.DeviceConnected.load(); }));
        EXPECT_EQ(r.Served().deviceSets, 2u);  // at start and at the arrival: not reopened in between
        EXPECT_FALSE(w.ArrivalPending());
        EXPECT_EQ(b.Shown().size(), c.messages);
        d.Shutdown();
        w.Stop();
        d.Finish();  // what the worker posted reaches `p`, which goes first
    }
}

TEST_F(WorkerTest, AReadInterruptedForAPagesRequestIsNoReportAndNoRemoval) {
    // A receiver that sends no report: the worker's read waits until something interrupts it.
    DeviceState s;
    RecordingBoxes b;
    SimOptions o;
    o.reportInterval = std::chrono::hours(1);
    SimReceiver r(o);
    ReportTransport t(r, s);
    ThreadDispatcher d;
    FakePages p(s, b);
    DeviceWorker w(r, s, t, d, p);
    w.Start();
    ASSERT_TRUE(Eventually([&] { return s.DeviceConnected.load() && s.ReportReadWaiting.load(); }));

    t.PauseReportReading();
    EXPECT_FALSE(s.ReportReadWaiting);
    uint8_t byte = 0;
    EXPECT_EQ(t.ReadMemory(mem::kSensitivity, 1, &byte), kResultOk) << "the page's request goes through";
    EXPECT_TRUE(s.DeviceConnected);
    EXPECT_EQ(r.OpenHandleCount(), 1);
    // Allowed again, the worker reads on the same connection.
    t.ResumeReportReading();
    EXPECT_TRUE(Eventually([&] { return s.ReportReadWaiting.load(); }));
    EXPECT_TRUE(s.DeviceConnected);
    EXPECT_TRUE(b.Shown().empty());
    d.Shutdown();
    w.Stop();
    d.Finish();  // what the worker posted reaches `p`, which goes first
}

TEST_F(WorkerTest, RemovalEndsTheConnectionAndTheNextArrivalReloads) {
    worker.Start();
    ASSERT_TRUE(Connected());
    ASSERT_TRUE(Eventually([&] { return worker.PadQualityValue.load() == 100; }));
    sim.Unplug();
    ASSERT_TRUE(Disconnected());
    EXPECT_TRUE(Eventually([&] { return state.DeviceHandle.load() == kInvalidHandle; }));
    EXPECT_EQ(sim.OpenHandleCount(), 0);

    PcBlockBytes changed{};
    changed.fill(0x5A);
    sim.WriteMemoryDirect(mem::kPcBlock, changed.data(), changed.size());
    ClearTrace();
    sim.Plug();
    ASSERT_TRUE(Connected());
    EXPECT_EQ(Trace(), kConnectRequests);
    EXPECT_EQ(ui.Read([&] { return pages.pc.PcBlock(); }), changed);
    EXPECT_EQ(pages.ps3Loads.load(), 2);
}

TEST_F(WorkerTest, AnArrivalWhoseOpenFailsAsksForAReplugOnce) {
    const std::vector<std::string> askedOnce{"Please Re-plug in your Zephyrix.\r\n"};
    sim.Unplug();
    worker.Start();
    ASSERT_TRUE(sim.WaitForServed([](const SimServed& s) { return s.deviceSets >= 1; }, 30s));
    // An arrival, but the receiver cannot be opened.
    ASSERT_TRUE(worker.DeviceChanged(DeviceChange::Arrival, SimReceiver::kInterfacePath));
    // The arrival's search comes after the one at start: by then the start has said all it would.
    ASSERT_TRUE(sim.WaitForServed([](const SimServed& s) { return s.deviceSets >= 2; }, 30s));
    ASSERT_TRUE(Eventually([&] { return !boxes.Shown().empty(); }));
    EXPECT_EQ(boxes.Shown(), askedOnce);  // the arrival's alone: nothing present at start was silent
    sim.Plug();
    EXPECT_TRUE(Connected());
    // The plug is the next arrival: asking again or trying again on its own before it would show
    // as another box, another search, or the arrival left unused.
    EXPECT_EQ(boxes.Shown(), askedOnce);
    EXPECT_EQ(sim.Served().deviceSets, 3u);
    EXPECT_FALSE(worker.ArrivalPending());
}

TEST_F(WorkerTest, AnArrivalDuringAConnectionIsPendingWhenItEnds) {
    worker.Start();
    ASSERT_TRUE(Connected());
    ASSERT_TRUE(worker.DeviceChanged(DeviceChange::Arrival, SimReceiver::kInterfacePath));
    EXPECT_TRUE(worker.ArrivalPending());
    ClearTrace();
    // A failed report read ends the connection; the receiver stays plugged, and the pending
    // arrival has the worker open and connect again at once.
    // An interrupt reaches only a read under way, so it is repeated until one ends the
    // connection; the handle of the next connection is another and is never touched.
    const DeviceHandleValue first = state.DeviceHandle.load();
    ASSERT_TRUE(Eventually([&] {
        sim.InterruptReads(first);
        return Trace().size() >= kConnectRequests.size();
    }));
    EXPECT_TRUE(Connected());
    EXPECT_EQ(Trace(), kConnectRequests);
    EXPECT_FALSE(worker.ArrivalPending());
}

// The worker's waits have no time limit: the stop's signal alone ends each of them, and a signal
// lost on the way would leave the stop waiting for good.
TEST(WorkerWaits, EachEndsOnTheStopAlone) {
    struct Case {
        const char* what;
        bool plugged;
        uint8_t status;
        bool pausedByAPage;
    };
    const Case cases[] = {
        {"waiting for an arrival", false, 0xAA, false},
        {"a receiver that is not ready", true, 0xBB, false},
        {"reading paused for a page's requests", true, 0xAA, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DeviceState s;
        RecordingBoxes b;
        SimOptions o;
        o.plugged = c.plugged;
        o.reportInterval = 1ms;
        SimReceiver r(o);
        r.SetStatusReply(c.status);
        ReportTransport t(r, s);
        ThreadDispatcher d;
        FakePages p(s, b);
        DeviceWorker w(r, s, t, d, p);
        w.Start();
        if (!c.plugged) {
            // The search at start found nothing; from there the worker waits for an arrival.
            ASSERT_TRUE(r.WaitForServed([](const SimServed& served) { return served.deviceSets >= 1; }, 30s));
        } else {
            ASSERT_TRUE(Eventually([&] { return s.DeviceConnected.load(); }));
            // A receiver that is ready streams reports until a page pauses the reading.
            if (c.status == 0xAA) ASSERT_TRUE(r.WaitForServed([](const SimServed& served) { return served.reports >= 1; }, 30s));
            if (c.pausedByAPage) t.PauseReportReading();
        }
        d.Shutdown();
        w.Stop();
        d.Finish();  // what the worker posted reaches `p`, which goes first
        EXPECT_FALSE(w.Running());
        EXPECT_TRUE(s.StopRequested);
        EXPECT_EQ(r.OpenHandleCount(), 0);
        EXPECT_TRUE(b.Shown().empty());
    }
}

TEST_F(WorkerTest, AResumeWakesAWorkerWaitingWithReadingPaused) {
    worker.Start();
    ASSERT_TRUE(Connected());
    ASSERT_TRUE(Eventually([&] { return worker.PadQualityValue.load() == 100; }));
    transport.PauseReportReading();
    // Samples of 0 make the meter -50: only reports read after the resume can bring it there.
    sim.SetPadQuality(0);
    EXPECT_EQ(worker.PadQualityValue.load(), 100);
    transport.ResumeReportReading();
    EXPECT_TRUE(Eventually([&] { return worker.PadQualityValue.load() == -50; }));
    EXPECT_TRUE(state.DeviceConnected);
}

TEST_F(WorkerTest, StopInterruptsAReadThatWaitsForAReport) {
    worker.Start();
    ASSERT_TRUE(Connected());
    ASSERT_TRUE(Eventually([&] { return worker.PadQualityValue.load() == 100; }));
    // With the stream stopped the read waits forever unless interrupted.
    ASSERT_EQ(transport.QuiesceDevice(), kResultOk);
    ui.Shutdown();
    worker.Stop();
    EXPECT_FALSE(worker.Running());
    EXPECT_EQ(sim.OpenHandleCount(), 0);
}

TEST(PadQuality, MeterValuesAndTexts) {
    struct Case {
        uint32_t average;
        int value;
        const char* text;
    };
    const Case cases[] = {{0, -50, "-50"}, {1, -48, "-48"}, {31, -1, "-01"},  {32, 0, "000"},
                          {33, 0, "000"},  {34, 1, "001"},  {150, 100, "100"}, {255, 188, "188"}};
    for (const Case& c : cases) {
        EXPECT_EQ(PadQualityFromAverage(c.average), c.value) << c.average;
        EXPECT_EQ(PadQualityText(c.value), c.text) << c.average;
    }
    int previous = PadQualityFromAverage(0);
    for (uint32_t a = 1; a <= 255; ++a) {
        EXPECT_GE(PadQualityFromAverage(a), previous) << a;
        previous = PadQualityFromAverage(a);
    }
}

TEST(PadQuality, TenSamplesAndTheEleventhReportCloseARound) {
    PadQualitySampler sampler;
    std::array<uint8_t, kInputReportSize> report{};
    // 1509 over ten reports: average 150 with the fraction dropped; the eleventh's byte is ignored.
    const uint8_t samples[10] = {150, 150, 150, 150, 150, 150, 150, 150, 150, 159};
    for (uint8_t s : samples) {
        report[kPadQualityByte] = s;
        EXPECT_FALSE(sampler.AddReport(report.data()).has_value());
    }
    report[kPadQualityByte] = 0;
    EXPECT_EQ(sampler.AddReport(report.data()), 100);
    // The next round starts afresh.
    report[kPadQualityByte] = 32;
    for (int i = 0; i < 10; ++i) EXPECT_FALSE(sampler.AddReport(report.data()).has_value());
    report[kPadQualityByte] = 255;
    EXPECT_EQ(sampler.AddReport(report.data()), 0);
}

TEST(PadQuality, AnEqualValueRepaintsNothing) {
    PadQualityMeter meter;
    EXPECT_FALSE(meter.Update(0));  // a first value of 0 leaves the text empty
    EXPECT_EQ(meter.MeterText, "");
    EXPECT_TRUE(meter.Update(-1));
    EXPECT_EQ(meter.MeterText, "-01");
    EXPECT_FALSE(meter.Update(-1));
    EXPECT_TRUE(meter.Update(188));
    EXPECT_EQ(meter.MeterText, "188");
}

TEST(DeviceChange, OnlyTheReceiversNamesCount) {
    struct Case {
        std::string name;
        DeviceChange change;
        bool ours;
    };
    const Case cases[] = {
        {"\\\\?\\usb#vid_054c&pid_0268#1#{a5dcbf10-6530-11d2-901f-00c04fb951ed}", DeviceChange::Arrival, true},
        {"\\\\?\\USB#VID_054C&PID_0268#1#{A5DCBF10-6530-11D2-901F-00C04FB951ED}", DeviceChange::Removal, true},
        {"\\\\?\\usb#vid_046d&pid_c52b#2#{a5dcbf10-6530-11d2-901f-00c04fb951ed}", DeviceChange::Arrival, false},
        {"\\\\?\\usb#vid_054c&pid_0269#2", DeviceChange::Removal, false},
    };
    for (const Case& c : cases) {
        DeviceState s;
        s.DeviceMissing = c.change == DeviceChange::Arrival;
        s.ReportReadingAllowed = c.change == DeviceChange::Removal;
        SimReceiver r;
        ReportTransport t(r, s);
        ThreadDispatcher d;
        RecordingBoxes b;
        FakePages p(s, b);
        DeviceWorker w(r, s, t, d, p);  // not started: the change alone is looked at
        EXPECT_EQ(w.DeviceChanged(c.change, c.name), c.ours) << c.name;
        const bool arrived = c.ours && c.change == DeviceChange::Arrival;
        const bool removed = c.ours && c.change == DeviceChange::Removal;
        EXPECT_EQ(w.ArrivalPending(), arrived) << c.name;
        EXPECT_EQ(s.ReportReadingAllowed.load(), arrived || (!c.ours && c.change == DeviceChange::Removal)) << c.name;
        EXPECT_EQ(s.DeviceMissing.load(), removed || (!c.ours && c.change == DeviceChange::Arrival)) << c.name;
    }
}

}  // namespace
}  // namespace zx
