// The simulated receiver: a stand-in for the dongle and its driver on every platform. It keeps
// 256 bytes of memory (optionally in a file, so settings survive a restart), answers the
// feature and output reports as the receiver does, streams input reports while enabled,
// can be unplugged and plugged, records every control call in a trace, and can be told to fail.
#pragma once

#include <algorithm>
#include <array>
#include <cctype>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <mutex>
#include <optional>
#include <map>
#include <string>
#include <vector>

#include "platform/receiver/receiver_port.h"
#include "platform/receiver/receiver_protocol.h"

namespace zx {

using SimMemory = MemoryImage;

struct SimOptions {
    // Memory image; empty keeps the memory in this object only. A symbolic link is followed.
    // Anything there that is not a 256-byte image is left alone and the factory image used. An
    // image in use is read again at each opening, so what another program wrote is seen. A
    // memory write that the image cannot keep (refused, or not writable) fails as the receiver's
    // own failed write does, and the memory stays as it was.
    std::string statePath;
    std::string tracePath;  // one line per control call appended; empty for none
    bool plugged = true;
    std::chrono::microseconds reportInterval{8000};
};

// What the simulator has done so far, for tests that wait for it rather than for a time.
struct SimServed {
    uint64_t deviceSets = 0;  // device sets asked for: each a search for the receiver begun
    uint64_t reports = 0;     // input reports handed out
    int waitingReads = 0;     // reads waiting now, for streaming to be enabled or for their report
};

// The enumeration steps that can be told to fail.
enum class SimEnumStep { DeviceSet, HardwareIds, Interface, InterfaceDetail };

namespace sim_detail {
// Interface paths spell the device ID in lower case.
inline std::string LowerAscii(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}
}  // namespace sim_detail

class SimReceiver : public ReceiverPort {
public:
    // What the system reports for the receiver, named by its device ID.
    static inline const std::string kCompatibleId = std::string("USB\\") + kDeviceIdPattern;
    static inline const std::string kHardwareId = kCompatibleId + "&REV_0100";
    static inline const std::string kInterfacePath =
        "\\\\?\\usb#" + sim_detail::LowerAscii(kDeviceIdPattern) + "#sim0001#{a5dcbf10-6530-11d2-901f-00c04fb951ed}";

    explicit SimReceiver(SimOptions options = {});
    ~SimReceiver() override;
    SimReceiver(const SimReceiver&) = delete;
    SimReceiver& operator=(const SimReceiver&) = delete;

    // ReceiverPort.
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
    void InterruptReads(DeviceHandleValue handle) override;
    bool Close(DeviceHandleValue handle) override;
    uint32_t LastError() const override;
    void SetLastError(uint32_t error) override;
    std::string ErrorText(uint32_t error) const override;
    void SetDeviceChangeListener(DeviceChangeListener listener) override;
    bool Simulated() const override { return true; }

    // Plug and unplug; each sends its notification with kInterfacePath as the name.
    void Plug();
    void Unplug();
    bool IsPlugged() const;

    // Pad-quality byte (byte 28 of each input report): a fixed value, or nothing for the slow wave.
    void SetPadQuality(std::optional<uint8_t> value);

    // Fault injection.
    void FailNextCalls(int count, uint32_t error);  // the next `count` control calls fail with `error`
    void ShortenNextReply();                        // the next successful reply reports one byte less
    void CorruptNextWrite();                        // the next memory write stores its last byte altered
    // The next `count` control calls whose record carries this value and index fail with `error`.
    void FailRequest(uint16_t value, uint16_t index, int count, uint32_t error);
    void SetStatusReply(uint8_t reply);             // 0xAA ready (default), 0xBB busy, anything else unknown
    void FailEnumeration(SimEnumStep step, uint32_t error);  // that step fails until cleared with error 0

    // Inspection and set-up for tests and the control channel.
    SimMemory Memory() const;
    void WriteMemoryDirect(uint16_t offset, const uint8_t* bytes, std::size_t length);
    bool StreamEnabled() const;
    int OpenHandleCount() const;
    // Injected failures not yet used up.
    int PendingFailures() const;
    SimServed Served() const;
    // Waits until `reached` holds for what has been served, or `timeout` passes; whether it held.
    bool WaitForServed(const std::function<bool(const SimServed&)>& reached, std::chrono::milliseconds timeout) const;

private:
    // All below guarded by mutex_.
    bool HandleValid(DeviceHandleValue handle, uint32_t& error) const;
    bool HandleGet(const ReportRequest& record, uint8_t* out, uint32_t& count, uint32_t& error);
    bool HandleSet(const ReportRequest& record, uint32_t& count, uint32_t& error);
    // Puts `memory` in the image; false, with the reason on standard error, when the image
    // cannot keep it. True without an image.
    bool Persist(const SimMemory& memory);
    void Trace(const char* kind, uint16_t value, uint16_t index, uint16_t length, const uint8_t* data,
               std::size_t dataLength, uint32_t result, uint32_t count);
    uint8_t NextPadSample();
    SimServed ServedNow() const;
    void Notify(DeviceChange change);

    SimOptions options_;
    bool persist_ = false;  // whether memory writes go back to options_.statePath
    std::string refusal_;   // why the image there was not taken
    std::string lastPersistProblem_;
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    mutable std::condition_variable servedGrew_;  // told whenever a count in Served() grows
    uint64_t deviceSets_ = 0;
    int waitingReads_ = 0;
    SimMemory memory_{};
    bool plugged_ = true;
    bool enabled_ = false;
    uint64_t plugGeneration_ = 0;  // handles opened in an earlier plug-in are stale
    struct OpenHandle {
        uint64_t generation;
        uint64_t interruptSerial;
    };
    std::map<DeviceHandleValue, OpenHandle> handles_;
    DeviceHandleValue nextHandle_ = 0x100;
    uint64_t interruptSerial_ = 0;
    std::chrono::steady_clock::time_point nextReport_{};
    uint32_t reportSerial_ = 0;
    std::optional<uint8_t> padQuality_;
    int failCount_ = 0;
    uint32_t failError_ = 0;
    struct TargetedFailure {
        uint16_t value;
        uint16_t index;
        int count;
        uint32_t error;
    };
    std::vector<TargetedFailure> targetedFailures_;
    bool shortenNext_ = false;
    bool corruptNextWrite_ = false;
    uint8_t statusReply_ = kStatusReady;
    std::map<SimEnumStep, uint32_t> enumFailures_;
    bool setOpen_ = false;
    DeviceChangeListener listener_;
};

}  // namespace zx
