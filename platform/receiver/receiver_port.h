// The receiver's driver and the kernel services around it, as the device link sees them.
// Backends: sim/ (the simulated receiver, every platform) and win32/ (the real driver).
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace zx {

// An open receiver. Backends map their own handles onto this; kInvalidHandle marks none.
using DeviceHandleValue = std::intptr_t;
constexpr DeviceHandleValue kInvalidHandle = -1;

// Last-error numbers the system looks at. They are the receiver platform's own numbers,
// so the simulator answers with the same ones the real driver would.
namespace err {
constexpr uint32_t kInvalidFunction = 1;
constexpr uint32_t kFileNotFound = 2;
constexpr uint32_t kPathNotFound = 3;
constexpr uint32_t kTooManyOpenFiles = 4;
constexpr uint32_t kAccessDenied = 5;
constexpr uint32_t kInvalidHandle = 6;
constexpr uint32_t kNotEnoughMemory = 8;
constexpr uint32_t kInvalidData = 13;
constexpr uint32_t kGenFailure = 31;
constexpr uint32_t kDevNotExist = 55;
constexpr uint32_t kInsufficientBuffer = 122;
constexpr uint32_t kNoMoreItems = 259;
constexpr uint32_t kDeviceNotConnected = 1167;
}  // namespace err

// Driver control codes.
constexpr uint32_t kGetReportIoctl = 0x226000;
constexpr uint32_t kSetReportIoctl = 0x22A004;

constexpr std::size_t kControlBufferSize = 512;
constexpr std::size_t kInputReportSize = 49;

// Interface detail as the enumeration hands it out: a 32-bit little-endian size field that
// the caller sets to kInterfaceDetailFixedSize, then the interface path as NUL-terminated
// UTF-8. The buffer must hold the whole path, or the call fails with kInsufficientBuffer
// and names the size it needs.
constexpr uint32_t kInterfaceDetailFixedSize = 6;
constexpr std::size_t kInterfaceDetailPathOffset = 4;

enum class DeviceChange { Arrival, Removal };
using DeviceChangeListener = std::function<void(DeviceChange, const std::string& interfaceName)>;

class ReceiverPort {
public:
    virtual ~ReceiverPort() = default;

    // --- Enumeration of present USB device interfaces (one set at a time). ---
    // Opens the set; false (last error set) when it cannot be had.
    virtual bool OpenDeviceSet() = 0;
    // True when the set holds a device at this index; false with kNoMoreItems past the end.
    virtual bool EnumDevice(uint32_t index) = 0;
    // Hardware-ID list of the device: NUL-terminated UTF-8 texts, ending with an empty text.
    // With a buffer too small (or none) it fails with kInsufficientBuffer and sets *requiredSize;
    // kInvalidData means the device has no such property. *returnedSize is the bytes written.
    virtual bool GetHardwareIds(uint32_t index, uint8_t* buffer, uint32_t bufferSize,
                                uint32_t* requiredSize, uint32_t* returnedSize) = 0;
    // The device's interface of the USB device class with this member index.
    virtual bool EnumInterface(uint32_t deviceIndex, uint32_t memberIndex) = 0;
    // Interface detail (layout above) into buffer; *requiredSize is always set.
    virtual bool GetInterfaceDetail(uint32_t deviceIndex, uint8_t* buffer, uint32_t bufferSize,
                                    uint32_t* requiredSize) = 0;
    virtual void CloseDeviceSet() = 0;

    // --- The opened receiver. ---
    // Opens an interface path for synchronous reading and writing, shared for reading only.
    virtual DeviceHandleValue Open(const std::string& path) = 0;
    // One driver control call on two kControlBufferSize buffers; false with the last error set.
    virtual bool Control(DeviceHandleValue handle, uint32_t code, const uint8_t* in, uint32_t inSize,
                         uint8_t* out, uint32_t outSize, uint32_t* returnedCount) = 0;
    // Blocks until the next input report; false once the receiver is gone or the read is interrupted.
    virtual bool ReadReport(DeviceHandleValue handle, uint8_t* buffer, uint32_t size, uint32_t* readCount) = 0;
    // Makes every waiting ReadReport on this handle fail now (used at program end).
    virtual void InterruptReads(DeviceHandleValue handle) = 0;
    virtual bool Close(DeviceHandleValue handle) = 0;

    // --- Errors, per calling thread like the platform's own. ---
    virtual uint32_t LastError() const = 0;
    virtual void SetLastError(uint32_t error) = 0;
    // The platform's text for an error number; empty when it has none.
    virtual std::string ErrorText(uint32_t error) const = 0;

    // Zero-filled memory for the interface detail; false when it cannot be had.
    virtual bool Allocate(std::vector<uint8_t>& buffer, std::size_t size) {
        try {
            buffer.assign(size, 0);
            return true;
        } catch (...) {
            return false;
        }
    }

    // --- Arrival and removal of device interfaces. ---
    // The listener is called on the thread where the change happened; the shell moves it to
    // the interface thread. Backends whose notifications reach the window by other means
    // (the win32 window messages) may never call it.
    virtual void SetDeviceChangeListener(DeviceChangeListener listener) = 0;

    // A stand-in for the dongle rather than the dongle itself: the window says so, since what it
    // saves then lands in a file.
    virtual bool Simulated() const { return false; }
};

}  // namespace zx
