// A stand-in for SetupAPI and kernel32 that keeps a list of devices and records every argument
// the Windows backend hands over, so tests can check them without a receiver.
#pragma once

#include <algorithm>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/receiver/win32/win32_api.h"

namespace zx::testing {

// Plays the system's side of the Win32 calls from fields that a test fills in, and keeps the
// arguments handed over for checking afterwards. A device is known by its index in the list:
// enumeration writes it into DevInst, the interface call copies it into Reserved, and the detail
// call finds the path with it. Calls that fail go through Fail, whose error GetLastError then
// returns. The mutex covers only the waiting read, its cancellation and the control call held
// behind it; the recording vectors have no lock, so tests read them once other threads are done.
struct FakeDevice {
    std::optional<std::wstring> hardwareIds;  // the raw wide list, its NULs included; none = error 13
    DWORD propertyError = 0;                  // the property call fails with this when not 0
    DWORD propertyType = REG_MULTI_SZ;
    std::optional<std::wstring> interfacePath;  // none = the device has no USB device interface
};

// A GUID is 4 + 2 + 2 + 8 bytes with no padding between, so comparing the 16 raw bytes is the same
// as comparing the fields.
inline bool SameGuid(const GUID& a, const GUID& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// The setup fields are read at the moment of each call, so a test can change them between two
// calls. Nothing empties the records; a case that counts calls needs a new object.
class FakeWin32Api : public Win32Api {
public:
    // --- What the test sets up ---
    std::vector<FakeDevice> devices;
    DWORD classDevsError = 0;             // the device set cannot be had
    DWORD interfaceDetailError = 0;       // the detail fails with this (not 122) when not 0
    // Only a value to compare, never a real handle. It has to differ from INVALID_HANDLE_VALUE,
    // which means a failed open.
    HANDLE openResult = reinterpret_cast<HANDLE>(0x2A0);
    DWORD openError = 0;                  // CreateFileW fails with this when not 0
    BOOL controlResult = TRUE;
    DWORD controlError = 0;
    std::vector<uint8_t> controlReply;    // copied to the start of the output buffer
    // Reported as it stands, whatever the length of controlReply, so a test can have 4 bytes
    // counted with no reply set.
    DWORD controlCount = 0;
    std::vector<uint8_t> report;          // what ReadFile delivers
    // A receiver that sends no report: ReadFile waits until CancelIoEx, and, as on a handle opened
    // for synchronous I/O, DeviceIoControl waits behind a ReadFile in progress.
    bool readsNeverComplete = false;
    std::wstring messageText = L"The system cannot find the file specified.\r\n";
    bool haveMessage = true;

    // --- What the backend handed over ---
    struct ClassDevsCall {
        GUID guid;
        bool enumeratorNull;
        HWND parent;
        DWORD flags;
    };
    struct CreateCall {
        std::wstring path;
        DWORD access;
        DWORD share;
        bool securityNull;
        DWORD disposition;
        DWORD flags;
        bool templateNull;
    };
    struct ControlCall {
        HANDLE device;
        DWORD code;
        // A copy taken during the call, because the caller's buffer may be gone when the test
        // looks.
        std::vector<uint8_t> in;
        DWORD inSize;
        DWORD outSize;
        bool overlappedNull;
    };
    struct ReadCall {
        HANDLE file;
        DWORD size;
        bool overlappedNull;
    };
    struct FormatCall {
        DWORD flags;
        bool sourceNull;
        DWORD id;
        DWORD language;
        DWORD size;
        bool argumentsNull;
    };
    std::vector<ClassDevsCall> classDevsCalls;
    std::vector<DWORD> propertiesAsked;
    std::vector<GUID> interfaceClassesAsked;
    std::vector<DWORD> interfaceMembersAsked;
    std::vector<DWORD> detailSizeFields;  // cbSize of every detail record handed over
    int setsDestroyed = 0;
    std::vector<CreateCall> createCalls;
    std::vector<ControlCall> controlCalls;
    std::vector<ReadCall> readCalls;
    std::vector<HANDLE> cancelled;
    std::vector<HANDLE> closed;
    std::vector<FormatCall> formatCalls;
    std::vector<HLOCAL> freed;
    // A call that succeeds leaves this alone, as a later check may rely on the error of an earlier
    // failure.
    DWORD lastError = 0;

    // Every device set gets this one value, and the other SetupAPI calls compare against it, so a
    // backend that passes on a wrong handle gets an error.
    static HDEVINFO SetHandle() { return reinterpret_cast<HDEVINFO>(0x5E7); }

    HDEVINFO SetupDiGetClassDevsW(const GUID* classGuid, PCWSTR enumerator, HWND parent, DWORD flags) override {
        // A null class is kept as the all-zero GUID, so the test's comparison fails instead of the
        // fake crashing.
        classDevsCalls.push_back({classGuid ? *classGuid : GUID{}, enumerator == nullptr, parent, flags});
        // Fail yields a BOOL, so the comma keeps its side effect and returns the handle value that
        // means failure.
        if (classDevsError) return Fail(classDevsError), INVALID_HANDLE_VALUE;
        return SetHandle();
    }
    BOOL SetupDiEnumDeviceInfo(HDEVINFO set, DWORD index, SP_DEVINFO_DATA* device) override {
        // The caller must fill in cbSize before the call; a record left at zero is refused.
        if (set != SetHandle() || !device || device->cbSize != sizeof(SP_DEVINFO_DATA)) return Fail(ERROR_INVALID_PARAMETER);
        // This error is how an enumeration ends: with two devices, indexes 0 and 1 succeed and 2
        // stops the loop.
        if (index >= devices.size()) return Fail(ERROR_NO_MORE_ITEMS);
        device->DevInst = index;
        return TRUE;
    }
    BOOL SetupDiGetDeviceRegistryPropertyW(HDEVINFO set, SP_DEVINFO_DATA* device, DWORD property, DWORD* valueType,
                                           BYTE* buffer, DWORD bufferSize, DWORD* requiredSize) override {
        propertiesAsked.push_back(property);
        if (set != SetHandle() || !device || device->DevInst >= devices.size()) return Fail(ERROR_INVALID_PARAMETER);
        const FakeDevice& d = devices[device->DevInst];
        if (d.propertyError) return Fail(d.propertyError);
        if (!d.hardwareIds) return Fail(ERROR_INVALID_DATA);
        // Counted in bytes with the NULs: the list AB, C has 6 wide characters, which makes 12
        // bytes.
        const auto bytes = static_cast<DWORD>(d.hardwareIds->size() * sizeof(wchar_t));
        if (requiredSize) *requiredSize = bytes;
        // A size query without a buffer and a buffer that is too small get the same answer. The
        // needed size is already written by then, but the value type is not.
        if (!buffer || bufferSize < bytes) return Fail(ERROR_INSUFFICIENT_BUFFER);
        std::memcpy(buffer, d.hardwareIds->data(), bytes);
        if (valueType) *valueType = d.propertyType;
        return TRUE;
    }
    BOOL SetupDiEnumDeviceInterfaces(HDEVINFO set, SP_DEVINFO_DATA* device, const GUID* interfaceClass,
                                     DWORD memberIndex, SP_DEVICE_INTERFACE_DATA* interfaceData) override {
        interfaceClassesAsked.push_back(interfaceClass ? *interfaceClass : GUID{});
        interfaceMembersAsked.push_back(memberIndex);
        if (set != SetHandle() || !device || device->DevInst >= devices.size() || !interfaceData ||
            interfaceData->cbSize != sizeof(SP_DEVICE_INTERFACE_DATA))
            return Fail(ERROR_INVALID_PARAMETER);
        // A device has one interface at most, so any member index above 0 ends the enumeration.
        if (!devices[device->DevInst].interfacePath || memberIndex != 0) return Fail(ERROR_NO_MORE_ITEMS);
        interfaceData->Reserved = device->DevInst;
        return TRUE;
    }
    BOOL SetupDiGetDeviceInterfaceDetailW(HDEVINFO set, SP_DEVICE_INTERFACE_DATA* interfaceData,
                                          SP_DEVICE_INTERFACE_DETAIL_DATA_W* detail, DWORD detailSize,
                                          DWORD* requiredSize, SP_DEVINFO_DATA*) override {
        if (set != SetHandle() || !interfaceData || interfaceData->Reserved >= devices.size())
            return Fail(ERROR_INVALID_PARAMETER);
        // Noted before any check, so a refused record shows up as well; a size query without a
        // record adds nothing.
        if (detail) detailSizeFields.push_back(detail->cbSize);
        if (interfaceDetailError) return Fail(interfaceDetailError);
        if (detail && detail->cbSize != sizeof(SP_DEVICE_INTERFACE_DETAIL_DATA_W)) return Fail(1784);
        // There is a path here as long as interfaceData came from a successful
        // SetupDiEnumDeviceInterfaces, which refuses a device without one.
        const std::wstring& path = *devices[interfaceData->Reserved].interfacePath;
        // Counts from the offset of the name, not from sizeof, which already includes one
        // character and perhaps padding. A path of 10 characters needs 4 + 11 * 2 = 26 bytes.
        const auto need = static_cast<DWORD>(offsetof(SP_DEVICE_INTERFACE_DETAIL_DATA_W, DevicePath) +
                                             (path.size() + 1) * sizeof(wchar_t));
        if (requiredSize) *requiredSize = need;
        if (!detail || detailSize < need) return Fail(ERROR_INSUFFICIENT_BUFFER);
        std::memcpy(detail->DevicePath, path.c_str(), (path.size() + 1) * sizeof(wchar_t));
        return TRUE;
    }
    BOOL SetupDiDestroyDeviceInfoList(HDEVINFO set) override {
        if (set != SetHandle()) return Fail(ERROR_INVALID_HANDLE);
        ++setsDestroyed;
        return TRUE;
    }

    HANDLE CreateFileW(PCWSTR path, DWORD access, DWORD share, SECURITY_ATTRIBUTES* security, DWORD disposition,
                       DWORD flags, HANDLE templateFile) override {
        createCalls.push_back({path ? path : L"", access, share, security == nullptr, disposition, flags,
                               templateFile == nullptr});
        if (openError) return Fail(openError), INVALID_HANDLE_VALUE;
        return openResult;
    }
    BOOL DeviceIoControl(HANDLE device, DWORD code, void* in, DWORD inSize, void* out, DWORD outSize,
                         DWORD* returned, OVERLAPPED* overlapped) override {
        {
            std::unique_lock<std::mutex> lock(io_);
            // Passes at once when no read is waiting. Otherwise only CancelIoEx can end the wait,
            // so a backend that does not interrupt the read first would hang here.
            ioChanged_.wait(lock, [this] { return !reading_; });
        }
        const auto* bytes = static_cast<const uint8_t*>(in);
        controlCalls.push_back({device, code, std::vector<uint8_t>(bytes, bytes + (in ? inSize : 0)), inSize, outSize,
                                overlapped == nullptr});
        // A reply longer than the output buffer is cut to fit; bytes after a shorter one keep what
        // the caller had there.
        if (out && !controlReply.empty()) std::memcpy(out, controlReply.data(), std::min<std::size_t>(outSize, controlReply.size()));
        if (returned) *returned = controlCount;
        if (!controlResult) return Fail(controlError);
        return TRUE;
    }
    BOOL ReadFile(HANDLE file, void* buffer, DWORD size, DWORD* read, OVERLAPPED* overlapped) override {
        // A read that waits is not added to readCalls; ReadWaiting is the way to see it.
        if (readsNeverComplete) {
            std::unique_lock<std::mutex> lock(io_);
            reading_ = true;
            ioChanged_.notify_all();
            ioChanged_.wait(lock, [this] { return cancelPending_; });
            // Taken back so that this cancellation ends one read only and the next one waits
            // again.
            cancelPending_ = false;
            reading_ = false;
            ioChanged_.notify_all();
            if (read) *read = 0;
            return Fail(ERROR_OPERATION_ABORTED);
        }
        readCalls.push_back({file, size, overlapped == nullptr});
        const DWORD n = static_cast<DWORD>(std::min<std::size_t>(size, report.size()));
        if (buffer && n) std::memcpy(buffer, report.data(), n);
        if (read) *read = n;
        return TRUE;
    }
    BOOL CancelIoEx(HANDLE file, OVERLAPPED* overlapped) override {
        // A null OVERLAPPED asks for all of the handle's I/O to be cancelled, the only form
        // accepted here.
        if (overlapped) return Fail(ERROR_INVALID_PARAMETER);
        {
            std::lock_guard<std::mutex> lock(io_);
            // Returns without waiting for the read to finish, and leaves this cancellation out of
            // the cancelled list.
            if (reading_) {
                cancelPending_ = true;
                ioChanged_.notify_all();
                return TRUE;
            }
        }
        cancelled.push_back(file);
        return Fail(ERROR_NOT_FOUND);  // nothing was waiting
    }
    BOOL CloseHandle(HANDLE handle) override {
        closed.push_back(handle);
        return TRUE;
    }
    DWORD GetLastError() override { return lastError; }
    void SetLastError(DWORD error) override { lastError = error; }
    // The backend asks for an allocated buffer, so the buffer argument is really the address of a
    // pointer. It receives the storage of messageText, which must stay unchanged while the backend
    // reads it.
    DWORD FormatMessageW(DWORD flags, const void* source, DWORD messageId, DWORD languageId, PWSTR buffer, DWORD size,
                         va_list* arguments) override {
        formatCalls.push_back({flags, source == nullptr, messageId, languageId, size, arguments == nullptr});
        if (!haveMessage) return Fail(ERROR_MR_MID_NOT_FOUND), 0;
        *reinterpret_cast<PWSTR*>(buffer) = messageText.data();
        return static_cast<DWORD>(messageText.size());
    }
    HLOCAL LocalFree(HLOCAL memory) override {
        // Nothing is released, since the memory belongs to messageText; a null result means
        // success.
        freed.push_back(memory);
        return nullptr;
    }

    // Whether a ReadFile is waiting (readsNeverComplete).
    bool ReadWaiting() {
        std::lock_guard<std::mutex> lock(io_);
        return reading_;
    }

private:
    // Returns FALSE so that a BOOL method can record the error and fail in one return statement.
    BOOL Fail(DWORD error) {
        lastError = error;
        return FALSE;
    }

    std::mutex io_;
    std::condition_variable ioChanged_;
    // Guarded by io_, like cancelPending_; true from the moment ReadFile starts to wait until it
    // has been cancelled.
    bool reading_ = false;
    bool cancelPending_ = false;
};

}  // namespace zx::testing
