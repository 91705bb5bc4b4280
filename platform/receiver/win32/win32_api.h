// The system calls of the Windows receiver backend, behind one small interface: the product
// uses SystemWin32Api, which hands every call to the system unchanged; tests hand a recording
// table instead and see exactly what would have reached the driver, without a receiver.
#pragma once

#include <windows.h>
#include <setupapi.h>

#include <cstdarg>

namespace zx {

// GUID_DEVINTERFACE_USB_DEVICE: the interface class of every USB device.
inline constexpr GUID kUsbDeviceInterfaceClass = {
    0xA5DCBF10, 0x6530, 0x11D2, {0x90, 0x1F, 0x00, 0xC0, 0x4F, 0xB9, 0x51, 0xED}};

// The language FormatMessageW is asked for: the user's default (LANG_NEUTRAL, SUBLANG_DEFAULT).
constexpr DWORD kUserDefaultLanguage = 0x400;

// Parameters and results follow the system functions, and so does error reporting: a failing
// method only says that it failed, and the reason is fetched through GetLastError. An
// implementation used in tests has to keep that pair consistent, because Win32Receiver chooses
// between growing a buffer and giving up by that number.
class Win32Api {
public:
    // Lets an implementation be destroyed properly through a pointer to this interface.
    virtual ~Win32Api() = default;

    // The returned set belongs to the caller and goes back through SetupDiDestroyDeviceInfoList.
    virtual HDEVINFO SetupDiGetClassDevsW(const GUID* classGuid, PCWSTR enumerator, HWND parent, DWORD flags) = 0;
    // `device->cbSize` must be filled in before the call. Callers count `index` up from 0 until
    // the call fails.
    virtual BOOL SetupDiEnumDeviceInfo(HDEVINFO set, DWORD index, SP_DEVINFO_DATA* device) = 0;
    // Sizes are in bytes, not wide characters. When the buffer is too small, `requiredSize` tells
    // how much to offer next time.
    virtual BOOL SetupDiGetDeviceRegistryPropertyW(HDEVINFO set, SP_DEVINFO_DATA* device, DWORD property,
                                                   DWORD* valueType, BYTE* buffer, DWORD bufferSize,
                                                   DWORD* requiredSize) = 0;
    // `memberIndex` counts the interfaces of the given device, and `interfaceData->cbSize` must be
    // set beforehand.
    virtual BOOL SetupDiEnumDeviceInterfaces(HDEVINFO set, SP_DEVINFO_DATA* device, const GUID* interfaceClass,
                                             DWORD memberIndex, SP_DEVICE_INTERFACE_DATA* interfaceData) = 0;
    // `detail->cbSize` holds the size of the fixed structure, while `detailSize` covers the whole
    // buffer including the path.
    virtual BOOL SetupDiGetDeviceInterfaceDetailW(HDEVINFO set, SP_DEVICE_INTERFACE_DATA* interfaceData,
                                                  SP_DEVICE_INTERFACE_DETAIL_DATA_W* detail, DWORD detailSize,
                                                  DWORD* requiredSize, SP_DEVINFO_DATA* device) = 0;
    // Device and interface records taken from the set must not be used with it afterwards.
    virtual BOOL SetupDiDestroyDeviceInfoList(HDEVINFO set) = 0;

    // Signals failure with INVALID_HANDLE_VALUE, so a test against null would miss it.
    virtual HANDLE CreateFileW(PCWSTR path, DWORD access, DWORD share, SECURITY_ATTRIBUTES* security,
                               DWORD disposition, DWORD flags, HANDLE templateFile) = 0;
    // Without an OVERLAPPED the call blocks until the request is finished, and `returned` must
    // then not be null.
    virtual BOOL DeviceIoControl(HANDLE device, DWORD code, void* in, DWORD inSize, void* out, DWORD outSize,
                                 DWORD* returned, OVERLAPPED* overlapped) = 0;
    virtual BOOL ReadFile(HANDLE file, void* buffer, DWORD size, DWORD* read, OVERLAPPED* overlapped) = 0;
    // A null `overlapped` cancels all pending requests of this process on the handle, including
    // those issued by other threads.
    virtual BOOL CancelIoEx(HANDLE file, OVERLAPPED* overlapped) = 0;
    virtual BOOL CloseHandle(HANDLE handle) = 0;

    virtual DWORD GetLastError() = 0;
    // Lets the receiver report its own refusals through the same channel as system errors, and put
    // back a value that a clean-up call has changed.
    virtual void SetLastError(DWORD error) = 0;
    // With FORMAT_MESSAGE_ALLOCATE_BUFFER `buffer` is really a PWSTR* that receives the text,
    // which the caller gives back with LocalFree.
    virtual DWORD FormatMessageW(DWORD flags, const void* source, DWORD messageId, DWORD languageId, PWSTR buffer,
                                 DWORD size, va_list* arguments) = 0;
    // Null means success here, the reverse of the BOOL methods.
    virtual HLOCAL LocalFree(HLOCAL memory) = 0;
};

// Holds no data, so one object can serve several threads; the last error is kept by the system per
// thread.
class SystemWin32Api final : public Win32Api {
public:
    HDEVINFO SetupDiGetClassDevsW(const GUID* classGuid, PCWSTR enumerator, HWND parent, DWORD flags) override;
    BOOL SetupDiEnumDeviceInfo(HDEVINFO set, DWORD index, SP_DEVINFO_DATA* device) override;
    BOOL SetupDiGetDeviceRegistryPropertyW(HDEVINFO set, SP_DEVINFO_DATA* device, DWORD property, DWORD* valueType,
                                           BYTE* buffer, DWORD bufferSize, DWORD* requiredSize) override;
    BOOL SetupDiEnumDeviceInterfaces(HDEVINFO set, SP_DEVINFO_DATA* device, const GUID* interfaceClass,
                                     DWORD memberIndex, SP_DEVICE_INTERFACE_DATA* interfaceData) override;
    BOOL SetupDiGetDeviceInterfaceDetailW(HDEVINFO set, SP_DEVICE_INTERFACE_DATA* interfaceData,
                                          SP_DEVICE_INTERFACE_DETAIL_DATA_W* detail, DWORD detailSize,
                                          DWORD* requiredSize, SP_DEVINFO_DATA* device) override;
    BOOL SetupDiDestroyDeviceInfoList(HDEVINFO set) override;
    HANDLE CreateFileW(PCWSTR path, DWORD access, DWORD share, SECURITY_ATTRIBUTES* security, DWORD disposition,
                       DWORD flags, HANDLE templateFile) override;
    BOOL DeviceIoControl(HANDLE device, DWORD code, void* in, DWORD inSize, void* out, DWORD outSize,
                         DWORD* returned, OVERLAPPED* overlapped) override;
    BOOL ReadFile(HANDLE file, void* buffer, DWORD size, DWORD* read, OVERLAPPED* overlapped) override;
    BOOL CancelIoEx(HANDLE file, OVERLAPPED* overlapped) override;
    BOOL CloseHandle(HANDLE handle) override;
    DWORD GetLastError() override;
    void SetLastError(DWORD error) override;
    DWORD FormatMessageW(DWORD flags, const void* source, DWORD messageId, DWORD languageId, PWSTR buffer,
                         DWORD size, va_list* arguments) override;
    HLOCAL LocalFree(HLOCAL memory) override;
};

}  // namespace zx
