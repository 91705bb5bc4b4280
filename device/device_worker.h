// The background thread that owns the connection: opens the receiver when it is present or
// arrives, runs the connect sequence, loads both settings blocks, and feeds the pad-quality
// meter from the input reports until the receiver goes away or the program ends.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

#include "device/blocks.h"
#include "device/connect.h"
#include "device/device_state.h"
#include "device/discovery.h"
#include "device/pad_quality.h"
#include "device/report_transport.h"
#include "platform/receiver/receiver_port.h"
#include "platform/ui/message_boxes.h"
#include "platform/ui/ui_dispatcher.h"

namespace zx {

extern const char* const ReplugText;

// What the worker tells the settings above it, each on the interface thread: the models take
// the reads, the window the connection's state and the meter's values.
class DeviceEvents {
public:
    virtual ~DeviceEvents() = default;
    // The PC block as a connection read it: what the receiver holds from now on.
    virtual void PcBlockRead(const PcBlockBytes& block) = 0;
    // A connection's PS3 settings read, as far as it went.
    virtual void Ps3SettingsRead(const Ps3DeviceRead& read) = 0;
    // The connection is complete (with the receiver's firmware tag) or it went.
    virtual void ConnectionChanged(bool connected, const std::string& firmwareTag) = 0;
    // A new pad-quality value from the input reports, -50 to 188.
    virtual void PadQualityRead(int value) = 0;
};

struct WorkerTiming {
    std::chrono::milliseconds arrivalWait{1000};  // one wait for an arrival
    std::chrono::milliseconds idleWait{50};       // while report reading is paused
    std::chrono::milliseconds stopWait{50};       // the closing side's wait for the worker's end
};

class DeviceWorker {
public:
    DeviceWorker(ReceiverPort& port, DeviceState& state, ReportTransport& transport, MessageBoxes& boxes,
                 UiDispatcher& ui, DeviceEvents& events, WorkerTiming timing = {});
    ~DeviceWorker();
    DeviceWorker(const DeviceWorker&) = delete;
    DeviceWorker& operator=(const DeviceWorker&) = delete;

    void Start();
    // Sets StopRequested and waits the bounded time for WorkerFinishedEvent; then interrupts a
    // waiting report read and joins, so nothing is left running. The dispatcher should already
    // refuse new work, or a worker waiting on the interface thread would hold up the join.
    // Returns whether the worker had signalled its end within the bounded wait.
    bool Stop();
    bool Running() const { return thread_.joinable(); }

    // The last computed meter value, -50 to 188.
    std::atomic<int> PadQualityValue{0};

private:
    void Run();
    bool ConnectSequence();
    void ReportLoop();
    void CloseDevice();
    bool WaitForArrival();
    // Waits up to `timeout`, returning early when Stop() is called.
    void Pause(std::chrono::milliseconds timeout);

    ReceiverPort& port_;
    DeviceState& state_;
    ReportTransport& transport_;
    MessageBoxes& boxes_;
    UiDispatcher& ui_;
    DeviceEvents& events_;
    DeviceDiscovery discovery_;
    WorkerTiming timing_;

    bool ready_ = false;
    PadQualitySampler sampler_;
    std::atomic<bool> finished_{false};
    std::mutex pauseMutex_;
    std::condition_variable pauseWake_;
    std::thread thread_;
};

}  // namespace zx
