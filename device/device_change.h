// The main window's reaction to USB device-interface arrival and removal.
#pragma once

#include <string>

#include "device/device_state.h"
#include "platform/receiver/receiver_port.h"

namespace zx {

// For names that contain the receiver's pattern once put in upper case: an arrival allows report
// reading, clears DeviceMissing and wakes the worker; a removal does the opposite. Other names
// change nothing. Returns whether the name was the receiver's.
bool HandleDeviceChange(DeviceState& state, DeviceChange change, const std::string& interfaceName);

}  // namespace zx
