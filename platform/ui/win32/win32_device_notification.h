// The main window's registration for USB device-interface arrival and removal, and the reading
// of the WM_DEVICECHANGE messages that follow. Plain Win32; the Qt side only forwards messages.
#pragma once

#include <windows.h>

#include <string>

#include "platform/receiver/receiver_port.h"
#include "platform/ui/message_boxes.h"

namespace zx {

constexpr WPARAM kDeviceArrival = 0x8000;         // DBT_DEVICEARRIVAL
constexpr WPARAM kDeviceRemoveComplete = 0x8004;  // DBT_DEVICEREMOVECOMPLETE
constexpr DWORD kDeviceTypeInterface = 5;         // DBT_DEVTYP_DEVICEINTERFACE
constexpr std::size_t kInterfaceNameOffset = 28;  // dbcc_name in the broadcast record

// The user32 calls the registration makes; tests hand a recording table.
class DeviceNotifyApi {
public:
    virtual ~DeviceNotifyApi() = default;
    virtual HDEVNOTIFY RegisterDeviceNotificationW(HANDLE recipient, void* filter, DWORD flags) = 0;
    virtual BOOL UnregisterDeviceNotification(HDEVNOTIFY handle) = 0;
    virtual DWORD GetLastError() = 0;
};

class SystemDeviceNotifyApi final : public DeviceNotifyApi {
public:
    HDEVNOTIFY RegisterDeviceNotificationW(HANDLE recipient, void* filter, DWORD flags) override;
    BOOL UnregisterDeviceNotification(HDEVNOTIFY handle) override;
    DWORD GetLastError() override;
};

// Registers `window` for arrivals and removals of every USB device interface. When the system
// refuses, shows "RegisterDeviceNotification failed: 0x%x" with the error in lower-case hex and
// returns null; the program goes on without notifications.
HDEVNOTIFY RegisterUsbInterfaceNotifications(DeviceNotifyApi& api, HWND window, MessageBoxes& boxes);

// The text shown when registration fails.
std::string RegistrationFailureText(DWORD error);

// Reads one WM_DEVICECHANGE message: true for the arrival or removal of a device interface,
// with its name in UTF-8. Other events and other record types are not for us. The name is read
// no further than the record's own size says.
bool ReadDeviceChange(WPARAM event, LPARAM record, DeviceChange& change, std::string& interfaceName);

}  // namespace zx
