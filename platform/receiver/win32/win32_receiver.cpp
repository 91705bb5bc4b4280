/*
 * Finds a USB device through the setup functions, then opens, controls and reads it through the
 * file functions, converting between the system's wide text and UTF-8 at the border. The usual
 * order is OpenDeviceSet, EnumDevice, GetHardwareIds, EnumInterface, GetInterfaceDetail, and then
 * Open with the path obtained. The last device and interface found are remembered by index, so a
 * step called out of turn enumerates what it lacks, but an open set is always needed. Refusals
 * made here are stored as the system's last error, so callers have one place to look.
 */
#include "platform/receiver/win32/win32_receiver.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <cwchar>
#include <vector>

#include "platform/receiver/win32/win32_text.h"

namespace zx {

namespace {

HANDLE ToHandle(DeviceHandleValue value) { return reinterpret_cast<HANDLE>(value); }

constexpr DWORD kPresentInterfaces = DIGCF_PRESENT | DIGCF_DEVICEINTERFACE;  // 0x12
constexpr DWORD kErrorMessageFlags =
    FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS;

}  // namespace

// This form calls the system through its own system_. With the other constructor the caller's
// table has to outlive the receiver, because the destructor may still call it.
Win32Receiver::Win32Receiver() : api_(system_) {}

Win32Receiver::Win32Receiver(Win32Api& api) : api_(api) {}

Win32Receiver::~Win32Receiver() { CloseDeviceSet(); }

// --- Enumeration ---

bool Win32Receiver::OpenDeviceSet() {
    // Gives back a set that is still open and forgets the device and interface found in it, which
    // mean nothing in the new set.
    CloseDeviceSet();
    set_ = api_.SetupDiGetClassDevsW(&kUsbDeviceInterfaceClass, nullptr, nullptr, kPresentInterfaces);
    return set_ != INVALID_HANDLE_VALUE;
}

bool Win32Receiver::Device(uint32_t index, SP_DEVINFO_DATA& device) {
    // Enumerates only when the remembered device is not the one asked for. On failure `device`
    // stays untouched and the last error is the one EnumDevice left.
    if (!(haveDevice_ && deviceIndex_ == index) && !EnumDevice(index)) return false;
    device = device_;
    return true;
}

bool Win32Receiver::EnumDevice(uint32_t index) {
    // Cleared first, so a failed enumeration cannot leave an earlier device looking current.
    haveDevice_ = false;
    if (set_ == INVALID_HANDLE_VALUE) {
        api_.SetLastError(ERROR_INVALID_HANDLE);
        return false;
    }
    SP_DEVINFO_DATA device{};
    // The system uses this field to recognise the structure's version and fails the call if it is
    // wrong.
    device.cbSize = sizeof device;
    if (!api_.SetupDiEnumDeviceInfo(set_, index, &device)) return false;
    haveDevice_ = true;
    deviceIndex_ = index;
    device_ = device;
    return true;
}

// Sizes seen by the caller are those of the UTF-8 list, not of the wide one. A null or short
// buffer still yields `requiredSize`, so a caller can ask first and then come back with enough
// room.
bool Win32Receiver::GetHardwareIds(uint32_t index, uint8_t* buffer, uint32_t bufferSize, uint32_t* requiredSize,
                                   uint32_t* returnedSize) {
    if (requiredSize) *requiredSize = 0;
    if (returnedSize) *returnedSize = 0;
    SP_DEVINFO_DATA device{};
    if (!Device(index, device)) return false;

    // The system's list is wide; ask for its size, then read it whole. Error 13 (no such
    // property) and every error but a growing 122 go back to the caller as the system gave them.
    std::vector<wchar_t> wide;
    DWORD type = 0;
    DWORD bytes = 0;
    // The first pass offers no buffer and learns the size. Later passes are needed only if the
    // value grew between two calls.
    for (;;) {
        const DWORD capacity = static_cast<DWORD>(wide.size() * sizeof(wchar_t));
        if (api_.SetupDiGetDeviceRegistryPropertyW(set_, &device, SPDRP_HARDWAREID, &type,
                                                   wide.empty() ? nullptr : reinterpret_cast<BYTE*>(wide.data()),
                                                   capacity, &bytes))
            break;
        // A required size no larger than what was offered would repeat the same call forever, so
        // it ends the loop.
        if (api_.GetLastError() != ERROR_INSUFFICIENT_BUFFER || bytes <= capacity) return false;
        // Rounds up to whole characters: with 2-byte characters, 45 bytes become 23 characters, or
        // 46 bytes.
        wide.assign((bytes + sizeof(wchar_t) - 1) / sizeof(wchar_t), L'\0');
    }
    if (type != REG_MULTI_SZ && type != REG_SZ) {
        api_.SetLastError(ERROR_INVALID_DATA);  // not a list of texts: no usable hardware ID
        return false;
    }
    // The final value may be shorter than the buffer, so the byte count decides, limited to what
    // was allocated. An odd last byte is dropped.
    const std::size_t count = std::min<std::size_t>(wide.size(), bytes / sizeof(wchar_t));
    const std::string list = WideMultiTextToUtf8(wide.data(), count);

    const auto size = static_cast<uint32_t>(list.size());
    if (requiredSize) *requiredSize = size;
    if (!buffer || bufferSize < size) {
        api_.SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return false;
    }
    std::memcpy(buffer, list.data(), size);
    if (returnedSize) *returnedSize = size;
    return true;
}

bool Win32Receiver::EnumInterface(uint32_t deviceIndex, uint32_t memberIndex) {
    // Forgotten before anything can fail, so GetInterfaceDetail never uses an interface left over
    // from an earlier search.
    haveInterface_ = false;
    SP_DEVINFO_DATA device{};
    if (!Device(deviceIndex, device)) return false;
    SP_DEVICE_INTERFACE_DATA data{};
    data.cbSize = sizeof data;
    if (!api_.SetupDiEnumDeviceInterfaces(set_, &device, &kUsbDeviceInterfaceClass, memberIndex, &data)) return false;
    haveInterface_ = true;
    interfaceDevice_ = deviceIndex;
    interface_ = data;
    return true;
}

bool Win32Receiver::GetInterfaceDetail(uint32_t deviceIndex, uint8_t* buffer, uint32_t bufferSize,
                                       uint32_t* requiredSize) {
    if (requiredSize) *requiredSize = 0;
    // The caller's record says its fixed part is 6 bytes, whatever this build's pointer size
    // makes of the system's own record; anything else is refused as the system refuses it.
    if (buffer) {
        // Copied out rather than read through a cast, since the caller's byte buffer need not be
        // aligned for a 32-bit value.
        uint32_t sizeField = 0;
        if (bufferSize >= sizeof sizeField) std::memcpy(&sizeField, buffer, sizeof sizeField);
        if (bufferSize < kInterfaceDetailFixedSize || sizeField != kInterfaceDetailFixedSize) {
            api_.SetLastError(kErrorInvalidUserBuffer);
            return false;
        }
    }
    // Without a remembered interface for this device, its first one is used.
    if (!(haveInterface_ && interfaceDevice_ == deviceIndex) && !EnumInterface(deviceIndex, 0)) return false;

    // The system's record: cbSize is its own fixed size (8 for 64-bit builds, 6 for 32-bit),
    // then the wide path. Grown as long as the system asks for more.
    std::vector<DWORD> storage;
    DWORD needed = 0;
    for (;;) {
        const DWORD capacity = static_cast<DWORD>(storage.size() * sizeof(DWORD));
        auto* detail = storage.empty() ? nullptr : reinterpret_cast<SP_DEVICE_INTERFACE_DETAIL_DATA_W*>(storage.data());
        // Set again on each pass, because growing the storage fills it with zeros.
        if (detail) detail->cbSize = sizeof(SP_DEVICE_INTERFACE_DETAIL_DATA_W);
        const bool ok = api_.SetupDiGetDeviceInterfaceDetailW(set_, &interface_, detail, capacity, &needed, nullptr);
        // Success without a buffer delivers no path, so it does not end the loop; the size check
        // below then decides whether to go on.
        if (ok && detail) break;
        if (!ok && api_.GetLastError() != ERROR_INSUFFICIENT_BUFFER) return false;
        if (needed <= capacity) {
            api_.SetLastError(ERROR_GEN_FAILURE);  // a size that does not grow would ask forever
            return false;
        }
        // Rounds up to whole DWORDs: 101 bytes become 26 elements, or 104 bytes.
        storage.assign((needed + sizeof(DWORD) - 1) / sizeof(DWORD), 0);
    }
    const auto* detail = reinterpret_cast<const SP_DEVICE_INTERFACE_DETAIL_DATA_W*>(storage.data());
    constexpr std::size_t kPathOffset = offsetof(SP_DEVICE_INTERFACE_DETAIL_DATA_W, DevicePath);
    // The number of wide characters that fit after the header. With 104 bytes and the path at
    // offset 4 that is 50, and wcsnlen stops there even if no terminator is found.
    const std::size_t room = (storage.size() * sizeof(DWORD) - kPathOffset) / sizeof(wchar_t);
    const std::string path = WideToUtf8(detail->DevicePath, wcsnlen(detail->DevicePath, room));

    // The extra byte is for the terminating zero, which is copied along with the path.
    const auto size = static_cast<uint32_t>(kInterfaceDetailPathOffset + path.size() + 1);
    if (requiredSize) *requiredSize = size;
    if (!buffer || bufferSize < size) {
        api_.SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return false;
    }
    std::memcpy(buffer + kInterfaceDetailPathOffset, path.c_str(), path.size() + 1);
    return true;
}

void Win32Receiver::CloseDeviceSet() {
    haveDevice_ = false;
    haveInterface_ = false;
    if (set_ == INVALID_HANDLE_VALUE) return;
    api_.SetupDiDestroyDeviceInfoList(set_);
    // Marks the set as gone, so a second call, or the destructor after an explicit close, does not
    // destroy it twice.
    set_ = INVALID_HANDLE_VALUE;
}

// --- The opened receiver ---

DeviceHandleValue Win32Receiver::Open(const std::string& path) {
    const std::wstring wide = Utf8ToWide(path);
    // Synchronous reading and writing (no FILE_FLAG_OVERLAPPED); others may only read meanwhile.
    const HANDLE handle = api_.CreateFileW(wide.c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ, nullptr,
                                           OPEN_EXISTING, 0, nullptr);
    // A failed open needs no branch: INVALID_HANDLE_VALUE passes through the cast, and the reason
    // stays in the last error.
    return reinterpret_cast<DeviceHandleValue>(handle);
}

// INVALID_HANDLE_VALUE is also the process's own pseudo-handle; it must never reach the system
// as a device.
bool Win32Receiver::FailInvalidHandle(DeviceHandleValue handle) {
    if (handle != kInvalidHandle) return false;
    api_.SetLastError(ERROR_INVALID_HANDLE);
    return true;
}

bool Win32Receiver::Control(DeviceHandleValue handle, uint32_t code, const uint8_t* in, uint32_t inSize, uint8_t* out,
                            uint32_t outSize, uint32_t* returnedCount) {
    DWORD returned = 0;
    // The && keeps a refused handle from reaching DeviceIoControl; `returned` is then still 0, and
    // that is what the caller sees.
    const bool ok = !FailInvalidHandle(handle) &&
                    api_.DeviceIoControl(ToHandle(handle), code, const_cast<uint8_t*>(in), inSize, out, outSize,
                                         &returned, nullptr);
    if (returnedCount) *returnedCount = returned;
    return ok;
}

bool Win32Receiver::ReadReport(DeviceHandleValue handle, uint8_t* buffer, uint32_t size, uint32_t* readCount) {
    DWORD read = 0;
    // Blocks until a report arrives or the request fails. InterruptReads, called from another
    // thread, is what ends a pending wait.
    const bool ok = !FailInvalidHandle(handle) && api_.ReadFile(ToHandle(handle), buffer, size, &read, nullptr);
    if (readCount) *readCount = read;
    return ok;
}

void Win32Receiver::InterruptReads(DeviceHandleValue handle) {
    if (handle == kInvalidHandle) return;
    // Nothing pending (ERROR_NOT_FOUND) is no failure here; the caller's own error stays.
    const DWORD saved = api_.GetLastError();
    api_.CancelIoEx(ToHandle(handle), nullptr);
    api_.SetLastError(saved);
}

bool Win32Receiver::Close(DeviceHandleValue handle) {
    if (FailInvalidHandle(handle)) return false;
    return api_.CloseHandle(ToHandle(handle)) != FALSE;
}

// --- Errors ---

uint32_t Win32Receiver::LastError() const { return api_.GetLastError(); }

void Win32Receiver::SetLastError(uint32_t error) { api_.SetLastError(error); }

std::string Win32Receiver::ErrorText(uint32_t error) const {
    // The system allocates the text and stores its address here, which is why the address of the
    // pointer is passed in the buffer's place.
    wchar_t* text = nullptr;
    const DWORD length = api_.FormatMessageW(kErrorMessageFlags, nullptr, error, kUserDefaultLanguage,
                                             reinterpret_cast<PWSTR>(&text), 0, nullptr);
    // Converted before the system's copy is freed. An error number without a message gives an
    // empty string.
    std::string result = length != 0 && text ? WideToUtf8(text, length) : std::string();
    if (text) api_.LocalFree(text);
    return result;
}

void Win32Receiver::SetDeviceChangeListener(DeviceChangeListener) {}

}  // namespace zx
