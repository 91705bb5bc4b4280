// The background thread that owns the connection: opens the receiver when it is present or
// arrives, runs the connect sequence, loads both settings blocks, and feeds the pad-quality
// meter from the input reports until the receiver goes away or the program ends.
#pragma once

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

#include "device/blocks.h"
#include "device/connect.h"
#include "device/device_result.h"
#include "device/device_state.h"
#include "device/discovery.h"
#include "device/pad_quality.h"
#include "device/report_transport.h"
#include "platform/receiver/receiver_port.h"
#include "platform/dispatch/ui_dispatcher.h"

namespace zx {

// The words for an arrival whose receiver could not be opened, for whoever tells the user.
extern const char* const ReplugText;

// What the worker tells the settings above it, each on the interface thread: the models take
// the reads, the window the connection's state, the meter's values and the failures.
class DeviceEvents {
public:
    virtual ~DeviceEvents() = default;
    // The PC block as a connection read it: what the receiver holds from now on.
    virtual void PcBlockRead(const PcBlockBytes& block) = 0;
    // A connection's PS3 settings read, as far as it went; a read that failed comes here too, to
    // be told and taken as far as it went.
    virtual void Ps3SettingsRead(const Ps3DeviceRead& read) = 0;
    // The connection is complete (with the receiver's firmware tag) or it went.
    virtual void ConnectionChanged(bool connected, const std::string& firmwareTag) = 0;
    // A new pad-quality value from the input reports, -50 to 188.
    virtual void PadQualityRead(int value) = 0;
    // Failures the worker met on its own thread; it goes on only once they have been told (a box
    // shown for one stays until it is closed): a step of a search for the receiver,
    virtual void SearchFailed(const DeviceFailure& failure) = 0;
    // and an arrival after which no receiver could be opened.
    virtual void ArrivalNotOpened() = 0;
};

// The worker waits on one condition of its own, for an arrival, for reading to be allowed again,
// for the receiver to go and for the stop; whatever changes those signals it.
class DeviceWorker {
public:
    // Tells `transport` to wake the worker when reading resumes, until the worker is destroyed.
    DeviceWorker(ReceiverPort& port, DeviceState& state, ReportTransport& transport, UiDispatcher& ui,
                 DeviceEvents& events);
    ~DeviceWorker();
    DeviceWorker(const DeviceWorker&) = delete;
    DeviceWorker& operator=(const DeviceWorker&) = delete;

    void Start();
    // Sets StopRequested and wakes the worker; interrupts a report read that waits for a report,
    // as often as it takes, and joins, so nothing is left running. The dispatcher should already
    // refuse new work, or a worker waiting on the interface thread would hold up the join.
    void Stop();
    bool Running() const { return thread_.joinable(); }

    // The device-change notification, from any thread: HandleDeviceChange, then the worker is
    // woken. An arrival of the receiver stays pending until a wait for an arrival takes it.
    // Returns whether the name was the receiver's.
    bool DeviceChanged(DeviceChange change, const std::string& interfaceName);
    // An arrival that no wait has taken yet.
    bool ArrivalPending() const;

    // The last computed meter value, -50 to 188.
    std::atomic<int> PadQualityValue{0};

private:
    void Run();
    void OpenDevice();
    bool ConnectSequence();
    void ReportLoop();
    void CloseDevice();
    // Until an arrival (true, taken) or the stop (false).
    bool WaitForArrival();
    // Until reports may be read (reading allowed on a ready receiver), the receiver goes, or the
    // stop.
    void WaitUntilReadable();
    // The state a wait looks at has changed.
    void Wake();

    ReceiverPort& port_;
    DeviceState& state_;
    ReportTransport& transport_;
    UiDispatcher& ui_;
    DeviceEvents& events_;
    DeviceDiscovery discovery_;

    bool ready_ = false;  // worker thread only
    PadQualitySampler sampler_;
    // Every wait of the worker and of its stop is on `changed_`, with these under `mutex_`; the
    // flags in DeviceState it also looks at are changed under `mutex_` or followed by Wake().
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    bool arrived_ = false;
    bool finished_ = false;
    std::thread thread_;
};

}  // namespace zx
