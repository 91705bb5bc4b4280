/*
 * Forwards each method to the system function of the same name, with the arguments in the same
 * order and the result returned untouched. The leading `::` is essential: without it the name
 * would resolve to the method itself and recurse without end. No state is kept, and nothing runs
 * after a system call, so the last error it set is still there for the caller.
 */
#include "platform/receiver/win32/win32_api.h"

namespace zx {

// Failure comes back as INVALID_HANDLE_VALUE, not null, which is what OpenDeviceSet compares
// against.
HDEVINFO SystemWin32Api::SetupDiGetClassDevsW(const GUID* classGuid, PCWSTR enumerator, HWND parent, DWORD flags) {
    return ::SetupDiGetClassDevsW(classGuid, enumerator, parent, flags);
}

BOOL SystemWin32Api::SetupDiEnumDeviceInfo(HDEVINFO set, DWORD index, SP_DEVINFO_DATA* device) {
    return ::SetupDiEnumDeviceInfo(set, index, device);
}

// A null buffer of size 0 passes through as a question for the size, which is how GetHardwareIds
// begins.
BOOL SystemWin32Api::SetupDiGetDeviceRegistryPropertyW(HDEVINFO set, SP_DEVINFO_DATA* device, DWORD property,
                                                       DWORD* valueType, BYTE* buffer, DWORD bufferSize,
                                                       DWORD* requiredSize) {
    return ::SetupDiGetDeviceRegistryPropertyW(set, device, property, valueType, buffer, bufferSize, requiredSize);
}

BOOL SystemWin32Api::SetupDiEnumDeviceInterfaces(HDEVINFO set, SP_DEVINFO_DATA* device, const GUID* interfaceClass,
                                                 DWORD memberIndex, SP_DEVICE_INTERFACE_DATA* interfaceData) {
    return ::SetupDiEnumDeviceInterfaces(set, device, interfaceClass, memberIndex, interfaceData);
}

BOOL SystemWin32Api::SetupDiGetDeviceInterfaceDetailW(HDEVINFO set, SP_DEVICE_INTERFACE_DATA* interfaceData,
                                                      SP_DEVICE_INTERFACE_DETAIL_DATA_W* detail, DWORD detailSize,
                                                      DWORD* requiredSize, SP_DEVINFO_DATA* device) {
    return ::SetupDiGetDeviceInterfaceDetailW(set, interfaceData, detail, detailSize, requiredSize, device);
}

BOOL SystemWin32Api::SetupDiDestroyDeviceInfoList(HDEVINFO set) { return ::SetupDiDestroyDeviceInfoList(set); }

// The W form is named outright, so the path stays wide whether or not UNICODE is defined.
HANDLE SystemWin32Api::CreateFileW(PCWSTR path, DWORD access, DWORD share, SECURITY_ATTRIBUTES* security,
                                   DWORD disposition, DWORD flags, HANDLE templateFile) {
    return ::CreateFileW(path, access, share, security, disposition, flags, templateFile);
}

BOOL SystemWin32Api::DeviceIoControl(HANDLE device, DWORD code, void* in, DWORD inSize, void* out, DWORD outSize,
                                     DWORD* returned, OVERLAPPED* overlapped) {
    return ::DeviceIoControl(device, code, in, inSize, out, outSize, returned, overlapped);
}

BOOL SystemWin32Api::ReadFile(HANDLE file, void* buffer, DWORD size, DWORD* read, OVERLAPPED* overlapped) {
    return ::ReadFile(file, buffer, size, read, overlapped);
}

BOOL SystemWin32Api::CancelIoEx(HANDLE file, OVERLAPPED* overlapped) { return ::CancelIoEx(file, overlapped); }

BOOL SystemWin32Api::CloseHandle(HANDLE handle) { return ::CloseHandle(handle); }

// The value belongs to the calling thread, so it must be asked for on the thread whose call
// failed, before another system call replaces it.
DWORD SystemWin32Api::GetLastError() { return ::GetLastError(); }

void SystemWin32Api::SetLastError(DWORD error) { ::SetLastError(error); }

DWORD SystemWin32Api::FormatMessageW(DWORD flags, const void* source, DWORD messageId, DWORD languageId, PWSTR buffer,
                                     DWORD size, va_list* arguments) {
    return ::FormatMessageW(flags, source, messageId, languageId, buffer, size, arguments);
}

// Returns null when the memory was freed and the handle itself when it was not.
HLOCAL SystemWin32Api::LocalFree(HLOCAL memory) { return ::LocalFree(memory); }

}  // namespace zx
