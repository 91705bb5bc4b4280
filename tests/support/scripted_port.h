// A receiver port whose every answer a test scripts: devices with their hardware-ID lists and
// interface paths, enumeration failures, and control calls answered one by one.
#pragma once

#include <cstring>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/receiver/receiver_port.h"

namespace zx::testing {

struct ScriptedDevice {
    std::optional<std::string> hardwareIds;  // NUL-separated list; nothing = no such property (error 13)
    std::string path;
    uint32_t hardwareIdError = 0;   // fail the property read with this error instead
    uint32_t interfaceError = 0;    // fail EnumInterface with this error
    uint32_t detailError = 0;       // fail the detail read (after the size query) with this error
};

// Builds a hardware-ID list: each text followed by NUL, then the closing empty text.
inline std::string IdList(std::initializer_list<const char*> ids) {
    std::string list;
    for (const char* id : ids) {
        list += id;
        list += '\0';
    }
    list += '\0';
    return list;
}

struct ControlCall {
    uint32_t code;
    std::vector<uint8_t> in;  // the whole input buffer as handed over
    uint32_t inSize;
    uint32_t outSize;
};

struct ControlReply {
    bool ok = true;
    uint32_t error = 0;               // last error when !ok (may be 0)
    std::vector<uint8_t> reply;       // bytes put at the start of the output buffer
    std::optional<uint32_t> count;    // returned count; defaults to reply size, or the record's length for a write
};

class ScriptedPort : public ReceiverPort {
public:
    std::vector<ScriptedDevice> devices;
    uint32_t deviceSetError = 0;
    bool allocationFails = false;
    std::vector<std::size_t> allocations;
    std::map<uint32_t, std::string> errorTexts{{2, "not found"},       {5, "denied"},  {8, "no memory"},
                                               {31, "device stalled"}, {122, "small"}, {1, "bad function"}};
    std::deque<ControlReply> replies;  // an unscripted call succeeds with an empty reply
    std::vector<ControlCall> calls;
    std::function<void()> onControl;  // runs after each call is recorded
    std::vector<std::string> opened;
    int setsOpened = 0;
    int setsClosed = 0;

    bool OpenDeviceSet() override {
        if (deviceSetError) return Fail(deviceSetError);
        ++setsOpened;
        return true;
    }
    bool EnumDevice(uint32_t index) override { return index < devices.size() ? true : Fail(err::kNoMoreItems); }
    bool GetHardwareIds(uint32_t index, uint8_t* buffer, uint32_t size, uint32_t* required,
                        uint32_t* returned) override {
        const ScriptedDevice& d = devices.at(index);
        if (d.hardwareIdError) return Fail(d.hardwareIdError);
        if (!d.hardwareIds) return Fail(err::kInvalidData);
        const auto need = static_cast<uint32_t>(d.hardwareIds->size());
        *required = need;
        if (!buffer || size < need) return Fail(err::kInsufficientBuffer);
        std::memcpy(buffer, d.hardwareIds->data(), need);
        *returned = need;
        return true;
    }
    bool EnumInterface(uint32_t index, uint32_t member) override {
        const ScriptedDevice& d = devices.at(index);
        if (d.interfaceError) return Fail(d.interfaceError);
        return member == 0 ? true : Fail(err::kNoMoreItems);
    }
    bool GetInterfaceDetail(uint32_t index, uint8_t* buffer, uint32_t size, uint32_t* required) override {
        const ScriptedDevice& d = devices.at(index);
        const auto need = static_cast<uint32_t>(kInterfaceDetailPathOffset + d.path.size() + 1);
        *required = need;
        if (size < need) return Fail(err::kInsufficientBuffer);
        if (d.detailError) return Fail(d.detailError);
        std::memcpy(buffer + kInterfaceDetailPathOffset, d.path.c_str(), d.path.size() + 1);
        return true;
    }
    void CloseDeviceSet() override { ++setsClosed; }
    bool Allocate(std::vector<uint8_t>& buffer, std::size_t size) override {
        allocations.push_back(size);
        if (allocationFails) return false;
        return ReceiverPort::Allocate(buffer, size);
    }

    DeviceHandleValue Open(const std::string& path) override {
        opened.push_back(path);
        if (path.empty()) {
            Fail(err::kFileNotFound);
            return kInvalidHandle;
        }
        return 42;
    }
    bool Control(DeviceHandleValue, uint32_t code, const uint8_t* in, uint32_t inSize, uint8_t* out,
                 uint32_t outSize, uint32_t* count) override {
        calls.push_back({code, std::vector<uint8_t>(in, in + inSize), inSize, outSize});
        if (onControl) onControl();
        ControlReply r;
        if (!replies.empty()) {
            r = replies.front();
            replies.pop_front();
        }
        if (!r.reply.empty()) std::memcpy(out, r.reply.data(), r.reply.size());
        const uint32_t recordLength = static_cast<uint32_t>(in[4] | (in[5] << 8));
        *count = r.count ? *r.count
                         : (code == kSetReportIoctl ? recordLength : static_cast<uint32_t>(r.reply.size()));
        if (!r.ok) return Fail(r.error);
        return true;
    }
    bool ReadReport(DeviceHandleValue, uint8_t*, uint32_t, uint32_t*) override { return Fail(err::kDeviceNotConnected); }
    void InterruptReads(DeviceHandleValue) override {}
    bool Close(DeviceHandleValue) override { return true; }
    uint32_t LastError() const override { return lastError_; }
    void SetLastError(uint32_t e) override { lastError_ = e; }
    std::string ErrorText(uint32_t e) const override {
        const auto it = errorTexts.find(e);
        return it == errorTexts.end() ? std::string() : it->second;
    }
    void SetDeviceChangeListener(DeviceChangeListener) override {}

private:
    bool Fail(uint32_t e) {
        lastError_ = e;
        return false;
    }
    uint32_t lastError_ = 0;
};

}  // namespace zx::testing
