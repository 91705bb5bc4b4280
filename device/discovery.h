// Finding the receiver among the present USB device interfaces and opening it.
#pragma once

#include <string>

#include "device/device_state.h"
#include "platform/receiver/receiver_port.h"
#include "platform/ui/message_boxes.h"

namespace zx {

class DeviceDiscovery {
public:
    DeviceDiscovery(ReceiverPort& port, DeviceState& state, MessageBoxes& boxes);

    // True when a present device has a hardware ID containing `pattern` (compared in upper
    // case); replaces `DevicePath` only when the interface path could be read.
    bool FindDevice(std::string pattern);
    // Finds the receiver and opens `DevicePath`; sets `DeviceHandle`, `DeviceMissing`
    // and `ReportReadingAllowed`.
    void OpenDevice();
    // Shows "<what> FAILURE: <system text>\n" for the current last error, and keeps that error.
    void ReportApiFailure(const std::string& what);

private:
    ReceiverPort& port_;
    DeviceState& state_;
    MessageBoxes& boxes_;
};

// The hardware-ID list holds a text containing the pattern, compared in upper case. Walks only
// as far as `size` bytes, so a list without its final empty text cannot run past the buffer.
bool HardwareIdsMatch(const uint8_t* list, std::size_t size, const std::string& pattern);

std::string ToUpperAscii(std::string text);

}  // namespace zx
