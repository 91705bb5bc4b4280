#include "device/device_worker.h"

#include <algorithm>

namespace zx {

const char* const ReplugText = "Please Re-plug in your Zephyrix.\r\n";

namespace {
constexpr auto kInterruptRetry = std::chrono::milliseconds(20);
}  // namespace

DeviceWorker::DeviceWorker(ReceiverPort& port, DeviceState& state, ReportTransport& transport,
                           MessageBoxes& boxes, UiDispatcher& ui, DeviceEvents& events, WorkerTiming timing)
    : port_(port),
      state_(state),
      transport_(transport),
      boxes_(boxes),
      ui_(ui),
      events_(events),
      discovery_(port, state, boxes),
      timing_(timing) {}

DeviceWorker::~DeviceWorker() { Stop(); }

void DeviceWorker::Start() {
    if (thread_.joinable()) return;
    finished_ = false;
    thread_ = std::thread([this] { Run(); });
}

bool DeviceWorker::Stop() {
    state_.StopRequested = true;
    pauseWake_.notify_all();
    if (!thread_.joinable()) return false;
    const bool signalled = state_.WorkerFinishedEvent.Wait(timing_.stopWait);
    // A read waiting for a report would keep the worker forever; end it, and any read the
    // worker manages to start before it sees the flag.
    while (!finished_) {
        const DeviceHandleValue handle = state_.DeviceHandle.load();
        if (handle != kInvalidHandle) port_.InterruptReads(handle);
        std::unique_lock<std::mutex> lock(pauseMutex_);
        pauseWake_.wait_for(lock, kInterruptRetry, [this] { return finished_.load(); });
    }
    thread_.join();
    return signalled;
}

void DeviceWorker::Pause(std::chrono::milliseconds timeout) {
    std::unique_lock<std::mutex> lock(pauseMutex_);
    pauseWake_.wait_for(lock, timeout, [this] { return state_.StopRequested.load(); });
}

bool DeviceWorker::WaitForArrival() {
    // The event is waited on in short slices so that a stop is noticed at once.
    const auto deadline = std::chrono::steady_clock::now() + timing_.arrivalWait;
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) return false;
        if (state_.DeviceArrivedEvent.Wait(std::min(left, timing_.idleWait))) return true;
        if (state_.StopRequested) return false;
    }
}

void DeviceWorker::Run() {
    ready_ = false;
    discovery_.OpenDevice();
    while (!state_.StopRequested) {
        if (state_.DeviceHandle.load() == kInvalidHandle) {
            if (!WaitForArrival()) continue;
            discovery_.OpenDevice();
            if (state_.DeviceHandle.load() == kInvalidHandle) {
                boxes_.ShowOk(ReplugText);
                continue;
            }
        }
        if (!ConnectSequence()) {
            CloseDevice();
            continue;
        }
        ReportLoop();
        CloseDevice();
        if (state_.StopRequested) break;
        const bool wasConnected = state_.DeviceConnected.exchange(false);
        if (wasConnected) ui_.Post([this] { events_.ConnectionChanged(false, {}); });
    }
    state_.WorkerFinishedEvent.Signal();
    {
        std::lock_guard<std::mutex> lock(pauseMutex_);
        finished_ = true;
    }
    pauseWake_.notify_all();
}

namespace {
// A connection's reads, handed to the interface thread as they arrive.
class ReadsToEvents : public ConnectionReads {
public:
    ReadsToEvents(UiDispatcher& ui, DeviceEvents& events) : ui_(ui), events_(events) {}
    bool PcBlockRead(const PcBlockBytes& block) override {
        return ui_.Invoke([&] { events_.PcBlockRead(block); });
    }
    bool Ps3SettingsRead(const Ps3DeviceRead& read) override {
        return ui_.Invoke([&] { events_.Ps3SettingsRead(read); });
    }

private:
    UiDispatcher& ui_;
    DeviceEvents& events_;
};
}  // namespace

bool DeviceWorker::ConnectSequence() {
    ReadsToEvents reads(ui_, events_);
    ReceiverIdentity identity;
    if (!RunConnectSequence(transport_, state_, boxes_, ready_, reads, identity)) return false;
    return ui_.Invoke([&] {
        state_.DeviceConnected = true;
        events_.ConnectionChanged(true, identity.firmwareTag);
    });
}

void DeviceWorker::ReportLoop() {
    std::array<uint8_t, kInputReportSize> report{};
    while (!state_.StopRequested && !state_.DeviceMissing) {
        if (!state_.ReportReadingAllowed || !ready_) {
            Pause(timing_.idleWait);
            continue;
        }
        // Announced before the flag is looked at again, so that a caller that pauses reading either
        // stops this read before it starts or sees it waiting and interrupts it.
        state_.ReportReadWaiting = true;
        if (!state_.ReportReadingAllowed) {
            state_.ReportReadWaiting = false;
            continue;
        }
        uint32_t got = 0;
        const bool read = port_.ReadReport(state_.DeviceHandle.load(), report.data(), kInputReportSize, &got);
        state_.ReportReadWaiting = false;
        // A read interrupted to make way for other requests is no report, not a removal.
        if (!read && !state_.ReportReadingAllowed && !state_.DeviceMissing && !state_.StopRequested) continue;
        if (!read) break;
        if (const auto value = sampler_.AddReport(report.data())) {
            PadQualityValue = *value;
            const int v = *value;
            ui_.Post([this, v] { events_.PadQualityRead(v); });
        }
    }
}

void DeviceWorker::CloseDevice() {
    const DeviceHandleValue handle = state_.DeviceHandle.load();
    if (handle == kInvalidHandle) return;
    if (!port_.Close(handle)) (void)port_.LastError();  // read and dropped
    state_.DeviceHandle = kInvalidHandle;
}

}  // namespace zx
