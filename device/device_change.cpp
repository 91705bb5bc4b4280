/*
 * Looks for the receiver's pattern in the upper-cased interface name, so the pattern itself must
 * be upper case; any change other than Arrival counts as a removal.
 */
#include "device/device_change.h"

#include "device/discovery.h"

namespace zx {

bool HandleDeviceChange(DeviceState& state, DeviceChange change, const std::string& interfaceName) {
    if (ToUpperAscii(interfaceName).find(state.DeviceIdPattern) == std::string::npos) return false;
    if (change == DeviceChange::Arrival) {
        state.ReportReadingAllowed = true;
        state.DeviceMissing = false;
    } else {
        state.ReportReadingAllowed = false;
        state.DeviceMissing = true;
    }
    return true;
}

}  // namespace zx
