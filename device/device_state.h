// What the device worker, the window and the settings models share. One object per run,
// owned by the application and handed to whoever needs it.
#pragma once

#include <atomic>
#include <string>

#include "device/blocks.h"
#include "platform/receiver/receiver_port.h"

namespace zx {

struct DeviceState {
    // Written by the worker (open, close); read by the transport on either thread.
    std::atomic<DeviceHandleValue> DeviceHandle{kInvalidHandle};
    // Worker only.
    std::string DevicePath;
    const std::string DeviceIdPattern = kDeviceIdPattern;

    std::atomic<bool> DeviceMissing{false};
    std::atomic<bool> ReportReadingAllowed{false};
    // The worker is inside, or about to enter, a report read.
    std::atomic<bool> ReportReadWaiting{false};
    // The program is ending: set by the worker's Stop alone (which wakes the worker's waits), and
    // from then on the transport repeats no failed request.
    std::atomic<bool> StopRequested{false};
    std::atomic<bool> DeviceConnected{false};
    std::atomic<bool> OldFirmware{false};
    std::atomic<bool> PcLabelsStale{false};

    // Touched on the interface thread only; the worker hands its loads over to it.
    PcBlockBytes PcBlock{};
    // What the receiver is known to hold: the block last read from it or last written and
    // verified. Nothing else changes it.
    PcBlockBytes PcBlockSaved{};
    bool PcBlockLoaded = false;  // PcBlockSaved has been read from a receiver at least once
    // The slots of PcBlock the user chose (a capture, RESET, a profile); a connection's read keeps
    // exactly these and takes every other slot from the receiver.
    PcSlotMarks PcEdited;
};

}  // namespace zx
