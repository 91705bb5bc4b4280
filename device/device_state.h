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
};

}  // namespace zx
