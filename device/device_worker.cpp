#include "device/device_worker.h"

#include <chrono>

#include "device/device_change.h"
#include "platform/text/translatable.h"

namespace zx {

const char* const ReplugText = ZX_TRANSLATABLE("Messages", "Please Re-plug in your Zephyrix.\r\n");

namespace {
// An interrupt reaches only a read already under way: the stop sends another after this long
// while the worker has not ended.
constexpr auto kInterruptRetry = std::chrono::milliseconds(20);
}  // namespace

DeviceWorker::DeviceWorker(ReceiverPort& port, DeviceState& state, ReportTransport& transport, UiDispatcher& ui,
                           DeviceEvents& events)
    : port_(port), state_(state), transport_(transport), ui_(ui), events_(events), discovery_(port, state) {
    transport_.SetReadingResumedListener([this] { Wake(); });
}

DeviceWorker::~DeviceWorker() {
    Stop();
    transport_.SetReadingResumedListener(nullptr);
}

void DeviceWorker::Start() {
    if (thread_.joinable()) return;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        finished_ = false;
    }
    thread_ = std::thread([this] { Run(); });
}

void DeviceWorker::Stop() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        state_.StopRequested = true;
    }
    changed_.notify_all();
    if (!thread_.joinable()) return;
    // A read waiting for a report would keep the worker for good: end it, and any read the worker
    // starts before it sees the stop.
    std::unique_lock<std::mutex> lock(mutex_);
    while (!finished_) {
        lock.unlock();
        const DeviceHandleValue handle = state_.DeviceHandle.load();
        if (handle != kInvalidHandle) port_.InterruptReads(handle);
        lock.lock();
        changed_.wait_for(lock, kInterruptRetry, [this] { return finished_; });
    }
    lock.unlock();
    thread_.join();
}

bool DeviceWorker::DeviceChanged(DeviceChange change, const std::string& interfaceName) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (!HandleDeviceChange(state_, change, interfaceName)) return false;
        if (change == DeviceChange::Arrival) arrived_ = true;
    }
    changed_.notify_all();
    return true;
}

bool DeviceWorker::ArrivalPending() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return arrived_;
}

void DeviceWorker::Wake() {
    // Taking the lock orders the change before a waiter's next look, so no wake is lost between
    // its look and its sleep.
    { std::lock_guard<std::mutex> lock(mutex_); }
    changed_.notify_all();
}

bool DeviceWorker::WaitForArrival() {
    std::unique_lock<std::mutex> lock(mutex_);
    changed_.wait(lock, [this] { return arrived_ || state_.StopRequested; });
    if (state_.StopRequested) return false;
    arrived_ = false;
    return true;
}

void DeviceWorker::WaitUntilReadable() {
    std::unique_lock<std::mutex> lock(mutex_);
    changed_.wait(lock, [this] {
        return state_.StopRequested || state_.DeviceMissing || (ready_ && state_.ReportReadingAllowed);
    });
}

void DeviceWorker::OpenDevice() {
    if (const std::optional<DeviceFailure> failure = discovery_.OpenDevice())
        (void)ui_.Invoke([this, &failure] { events_.SearchFailed(*failure); });  // false: the program ends
}

void DeviceWorker::Run() {
    ready_ = false;
    OpenDevice();
    while (!state_.StopRequested) {
        if (state_.DeviceHandle.load() == kInvalidHandle) {
            if (!WaitForArrival()) continue;
            OpenDevice();
            if (state_.DeviceHandle.load() == kInvalidHandle) {
                (void)ui_.Invoke([this] { events_.ArrivalNotOpened(); });  // false: the program ends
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
    {
        std::lock_guard<std::mutex> lock(mutex_);
        finished_ = true;
    }
    changed_.notify_all();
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
    if (!RunConnectSequence(transport_, state_, ready_, reads, identity)) return false;
    return ui_.Invoke([&] {
        state_.DeviceConnected = true;
        events_.ConnectionChanged(true, identity.firmwareTag);
    });
}

void DeviceWorker::ReportLoop() {
    std::array<uint8_t, kInputReportSize> report{};
    while (!state_.StopRequested && !state_.DeviceMissing) {
        if (!state_.ReportReadingAllowed || !ready_) {
            WaitUntilReadable();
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
