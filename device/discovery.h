// Finding the receiver among the present USB device interfaces and opening it.
#pragma once

#include <optional>
#include <string>

#include "device/device_result.h"
#include "device/device_state.h"
#include "platform/receiver/receiver_port.h"

namespace zx {

class DeviceDiscovery {
public:
    DeviceDiscovery(ReceiverPort& port, DeviceState& state);

    // True when a present device has a hardware ID containing `pattern` (compared in upper
    // case); replaces `DevicePath` only when the interface path could be read. A step that fails
    // ends the search and is kept in SearchFailure.
    bool FindDevice(std::string pattern);
    // Finds the receiver and opens `DevicePath`; sets `DeviceHandle`, `DeviceMissing`
    // and `ReportReadingAllowed`. Returns the search's failure, if a step of it failed.
    std::optional<DeviceFailure> OpenDevice();
    // The failure of the last search; nothing when none of its steps failed.
    const std::optional<DeviceFailure>& SearchFailure() const { return failure_; }
    // `what` failed with the current last error: kept as the search's failure, with the system's
    // text for that error. The last error stays as it was.
    void ReportApiFailure(const std::string& what);

private:
    ReceiverPort& port_;
    DeviceState& state_;
    std::optional<DeviceFailure> failure_;
};

// How a failed system call is told: "<step> FAILURE: <system text>\n"; nothing (empty) where the
// system has no text for the error.
std::string SystemCallFailureText(const DeviceFailure& failure);

// The hardware-ID list holds a text containing the pattern, compared in upper case. Walks only
// as far as `size` bytes, so a list without its final empty text cannot run past the buffer.
bool HardwareIdsMatch(const uint8_t* list, std::size_t size, const std::string& pattern);

std::string ToUpperAscii(std::string text);

}  // namespace zx
