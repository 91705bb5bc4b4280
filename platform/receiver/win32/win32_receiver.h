// The receiver's own driver on Windows: present USB device interfaces through SetupAPI, the
// opened interface through CreateFileW, DeviceIoControl and ReadFile. Arrival and removal reach
// the main window as window messages (platform/ui/win32), so this backend never calls a
// device-change listener.
#pragma once

#include "platform/receiver/receiver_port.h"
#include "platform/receiver/win32/win32_api.h"

namespace zx {

// Error the system gives for an interface-detail buffer whose size field is wrong.
constexpr uint32_t kErrorInvalidUserBuffer = 1784;

class Win32Receiver final : public ReceiverPort {
public:
    Win32Receiver();                        // the system's own calls
    explicit Win32Receiver(Win32Api& api);  // a table that stands in for them
    ~Win32Receiver() override;
    Win32Receiver(const Win32Receiver&) = delete;
    Win32Receiver& operator=(const Win32Receiver&) = delete;

    // Enumeration runs on one thread at a time (the worker's discovery).
    bool OpenDeviceSet() override;
    bool EnumDevice(uint32_t index) override;
    bool GetHardwareIds(uint32_t index, uint8_t* buffer, uint32_t bufferSize, uint32_t* requiredSize,
                        uint32_t* returnedSize) override;
    bool EnumInterface(uint32_t deviceIndex, uint32_t memberIndex) override;
    bool GetInterfaceDetail(uint32_t deviceIndex, uint8_t* buffer, uint32_t bufferSize,
                            uint32_t* requiredSize) override;
    void CloseDeviceSet() override;

    DeviceHandleValue Open(const std::string& path) override;
    bool Control(DeviceHandleValue handle, uint32_t code, const uint8_t* in, uint32_t inSize, uint8_t* out,
                 uint32_t outSize, uint32_t* returnedCount) override;
    bool ReadReport(DeviceHandleValue handle, uint8_t* buffer, uint32_t size, uint32_t* readCount) override;
    // CancelIoEx on the handle: it reaches a synchronous read waiting on another thread.
    void InterruptReads(DeviceHandleValue handle) override;
    bool Close(DeviceHandleValue handle) override;

    uint32_t LastError() const override;
    void SetLastError(uint32_t error) override;
    std::string ErrorText(uint32_t error) const override;

    void SetDeviceChangeListener(DeviceChangeListener listener) override;

private:
    bool Device(uint32_t index, SP_DEVINFO_DATA& device);
    bool FailInvalidHandle(DeviceHandleValue handle);

    SystemWin32Api system_;
    Win32Api& api_;
    HDEVINFO set_ = INVALID_HANDLE_VALUE;
    // The device and the interface last enumerated, for the calls that follow on the same index.
    bool haveDevice_ = false;
    uint32_t deviceIndex_ = 0;
    SP_DEVINFO_DATA device_{};
    bool haveInterface_ = false;
    uint32_t interfaceDevice_ = 0;
    SP_DEVICE_INTERFACE_DATA interface_{};
};

}  // namespace zx
