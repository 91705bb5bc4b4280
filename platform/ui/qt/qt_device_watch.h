// Arrival and removal of USB device interfaces where the system tells a window about them
// (Windows: WM_DEVICECHANGE after RegisterDeviceNotificationW). Where it does not, there is
// nothing to watch and the receiver backend reports changes through its own listener.
#pragma once

#include <QWidget>

#include <memory>

#include "platform/receiver/receiver_port.h"
#include "platform/ui/message_boxes.h"

namespace zx {

class QtDeviceWatch {
public:
    virtual ~QtDeviceWatch() = default;
};

// Registers `window` for USB device-interface notifications and hands every arrival and removal,
// with the interface name, to `listener` on the interface thread. A refused registration shows
// "RegisterDeviceNotification failed: 0x%x" and the watch carries on without notifications.
// Null on systems without window-level device notifications.
std::unique_ptr<QtDeviceWatch> WatchDeviceInterfaces(QWidget& window, MessageBoxes& boxes,
                                                     DeviceChangeListener listener);

}  // namespace zx
