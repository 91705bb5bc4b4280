/*
 * Registers a window for news of USB devices and turns the messages that follow into a
 * DeviceChange and an interface name. The registration goes through DeviceNotifyApi, whose system
 * version passes each call straight on. Nothing here unregisters the handle, so that is left to
 * the caller.
 */
#include "platform/ui/win32/win32_device_notification.h"

#include <dbt.h>

#include <cstddef>
#include <cstdio>
#include <cstring>
#include <cwchar>

#include "platform/receiver/win32/win32_api.h"
#include "platform/receiver/win32/win32_text.h"
#include "platform/text/hex.h"

namespace zx {

// ReadDeviceChange finds the name by this fixed offset, so another layout must stop the build.
static_assert(offsetof(DEV_BROADCAST_DEVICEINTERFACE_W, dbcc_name) == kInterfaceNameOffset,
              "the interface name stands at byte 28 of the record");
// The one-character name array ends at byte 30, and alignment to four rounds that up to 32.
static_assert(sizeof(DEV_BROADCAST_DEVICEINTERFACE_W) == 32, "the filter record is 32 bytes");

HDEVNOTIFY SystemDeviceNotifyApi::RegisterDeviceNotificationW(HANDLE recipient, void* filter, DWORD flags) {
    return ::RegisterDeviceNotificationW(recipient, filter, flags);
}

BOOL SystemDeviceNotifyApi::UnregisterDeviceNotification(HDEVNOTIFY handle) {
    return ::UnregisterDeviceNotification(handle);
}

DWORD SystemDeviceNotifyApi::GetLastError() { return ::GetLastError(); }

std::string RegistrationFailureText(DWORD error) {
    return "RegisterDeviceNotification failed: 0x" + HexDigits(error, 1, HexCase::Lower);
}

HDEVNOTIFY RegisterUsbInterfaceNotifications(DeviceNotifyApi& api, HWND window, MessageBoxes& boxes) {
    DEV_BROADCAST_DEVICEINTERFACE_W filter{};
    filter.dbcc_size = sizeof filter;
    filter.dbcc_devicetype = kDeviceTypeInterface;
    filter.dbcc_reserved = 0;
    filter.dbcc_classguid = kUsbDeviceInterfaceClass;
    const HDEVNOTIFY handle = api.RegisterDeviceNotificationW(window, &filter, DEVICE_NOTIFY_WINDOW_HANDLE);
    // The error is fetched before the box opens, as later system calls may overwrite it.
    if (!handle) boxes.ShowOk(RegistrationFailureText(api.GetLastError()));
    return handle;
}

bool ReadDeviceChange(WPARAM event, LPARAM record, DeviceChange& change, std::string& interfaceName) {
    // On every false return, change and interfaceName keep their old values.
    if (event != kDeviceArrival && event != kDeviceRemoveComplete) return false;
    const auto* bytes = reinterpret_cast<const unsigned char*>(record);
    if (!bytes) return false;
    DEV_BROADCAST_HDR header{};
    // Only this header is common to all record types, so the type is checked before anything
    // beyond it is read.
    std::memcpy(&header, bytes, sizeof header);
    if (header.dbch_devicetype != kDeviceTypeInterface) return false;

    // The name runs to its NUL, and never past the size the record gives itself.
    const std::size_t size = header.dbch_size;
    // A size of 32 leaves room for (32 - 28) / 2 = 2 characters. A size of 28 or less gives 0,
    // where the unsigned subtraction could otherwise wrap round.
    const std::size_t room = size > kInterfaceNameOffset ? (size - kInterfaceNameOffset) / sizeof(wchar_t) : 0;
    const auto* name = reinterpret_cast<const wchar_t*>(bytes + kInterfaceNameOffset);
    interfaceName = WideToUtf8(name, wcsnlen(name, room));
    change = event == kDeviceArrival ? DeviceChange::Arrival : DeviceChange::Removal;
    return true;
}

}  // namespace zx
