// What the receiver's arrival and removal change in the shared state.
#pragma once

#include <string>

#include "device/device_state.h"
#include "platform/receiver/receiver_port.h"

namespace zx {

// For names that contain the receiver's pattern once put in upper case: an arrival allows report
// reading and clears DeviceMissing; a removal does the opposite. Other names change nothing.
// Returns whether the name was the receiver's. The worker's DeviceChanged calls this and wakes
// itself.
bool HandleDeviceChange(DeviceState& state, DeviceChange change, const std::string& interfaceName);

}  // namespace zx
