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
#include "device/device_state.h"
#include "device/discovery.h"
#include "device/pad_quality.h"
#include "device/report_transport.h"
#include "platform/receiver/receiver_port.h"
#include "platform/ui/message_boxes.h"
#include "platform/ui/ui_dispatcher.h"

namespace zx {

extern const char* const ReplugText;

// The two pages as the worker reaches them.
class WorkerPages {
public:
    virtual ~WorkerPages() = default;
    // On the worker's thread: the PS3 page's load from the device. Its device requests run here;
    // the page hands its model changes to the interface thread itself. 0 or a result code.
    virtual Result LoadPs3FromDevice(UiDispatcher& ui) = 0;

    // The rest run on the interface thread; the worker goes through the dispatcher.
    // The PC block as a connection read it: what the receiver holds from now on, and the current
    // block wherever the user has not edited a slot.
    virtual void TakePcBlock(const PcBlockBytes& block) = 0;
    virtual bool PcPageVisible() = 0;
    // The PC page's label refresh, then the whole page invalidated with erasing.
    virtual void RefreshPcLabels() = 0;
    // A new meter value for the visible page (the PC page if shown, else the PS3 page).
    virtual void ShowPadQuality(int value) = 0;
    // The connection came (with the receiver's firmware tag, printable characters only) or went.
    virtual void ConnectionChanged(bool /*connected*/, const std::string& /*firmwareTag*/) {}
};

struct WorkerTiming {
    std::chrono::milliseconds arrivalWait{1000};  // one wait for an arrival
    std::chrono::milliseconds idleWait{50};       // while report reading is paused
    std::chrono::milliseconds stopWait{50};       // the closing side's wait for the worker's end
};

class DeviceWorker {
public:
    DeviceWorker(ReceiverPort& port, DeviceState& state, ReportTransport& transport, MessageBoxes& boxes,
                 UiDispatcher& ui, WorkerPages& pages, WorkerTiming timing = {});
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
    WorkerPages& pages_;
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
