// The simulated receiver as the system's device enumeration finds it.
#include <cstring>
#include <string>

#include "platform/receiver/sim/sim_receiver.h"

namespace zx {

bool SimReceiver::OpenDeviceSet() {
    std::lock_guard<std::mutex> lock(mutex_);
    // Counted before the failure check, so refused attempts count too, and WaitForServed callers
    // are woken for them.
    ++deviceSets_;
    servedGrew_.notify_all();
    // A failure set for a step stays in force for each later call until FailEnumeration clears it
    // with error 0.
    if (auto it = enumFailures_.find(SimEnumStep::DeviceSet); it != enumFailures_.end()) {
        SetLastError(it->second);
        return false;
    }
    setOpen_ = true;
    return true;
}

bool SimReceiver::EnumDevice(uint32_t index) {
    std::lock_guard<std::mutex> lock(mutex_);
    // The simulated bus has one device, at index 0. The plug state is read afresh on each call, so
    // unplugging takes effect even while a set is open.
    if (!setOpen_ || !plugged_ || index != 0) {
        SetLastError(err::kNoMoreItems);
        return false;
    }
    return true;
}

bool SimReceiver::GetHardwareIds(uint32_t index, uint8_t* buffer, uint32_t bufferSize, uint32_t* requiredSize,
                                 uint32_t* returnedSize) {
    std::lock_guard<std::mutex> lock(mutex_);
    // Checked before presence, so a configured failure shows even with the receiver unplugged.
    if (auto it = enumFailures_.find(SimEnumStep::HardwareIds); it != enumFailures_.end()) {
        SetLastError(it->second);
        return false;
    }
    if (!setOpen_ || !plugged_ || index != 0) {
        SetLastError(err::kNoMoreItems);
        return false;
    }
    // Each ID ends with a NUL and one more NUL closes the list: IDs of 10 and 6 characters would
    // need 11 + 7 + 1 = 19 bytes.
    std::string list = kHardwareId;
    list += '\0';
    list += kCompatibleId;
    list += '\0';
    list += '\0';
    const auto need = static_cast<uint32_t>(list.size());
    // Set before the buffer is judged, so a caller can ask with no buffer, allocate and call
    // again.
    if (requiredSize) *requiredSize = need;
    if (!buffer || bufferSize < need) {
        SetLastError(err::kInsufficientBuffer);
        return false;
    }
    std::memcpy(buffer, list.data(), need);
    if (returnedSize) *returnedSize = need;
    return true;
}

bool SimReceiver::EnumInterface(uint32_t deviceIndex, uint32_t memberIndex) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (auto it = enumFailures_.find(SimEnumStep::Interface); it != enumFailures_.end()) {
        SetLastError(it->second);
        return false;
    }
    if (!setOpen_ || !plugged_ || deviceIndex != 0 || memberIndex != 0) {
        SetLastError(err::kNoMoreItems);
        return false;
    }
    return true;
}

bool SimReceiver::GetInterfaceDetail(uint32_t deviceIndex, uint8_t* buffer, uint32_t bufferSize,
                                     uint32_t* requiredSize) {
    std::lock_guard<std::mutex> lock(mutex_);
    const std::string path = kInterfacePath;
    // The size field, the path and its NUL: a path of 30 characters would need 4 + 30 + 1 = 35
    // bytes.
    const auto need = static_cast<uint32_t>(kInterfaceDetailPathOffset + path.size() + 1);
    if (requiredSize) *requiredSize = need;
    if (auto it = enumFailures_.find(SimEnumStep::InterfaceDetail); it != enumFailures_.end()) {
        SetLastError(it->second);
        return false;
    }
    if (!setOpen_ || !plugged_ || deviceIndex != 0) {
        SetLastError(err::kNoMoreItems);
        return false;
    }
    if (!buffer || bufferSize < need) {
        SetLastError(err::kInsufficientBuffer);
        return false;
    }
    // The caller must have filled in the size field beforehand. It is read only now, when the
    // buffer is known to be large enough, and by memcpy because a byte buffer need not be aligned.
    uint32_t sizeField = 0;
    std::memcpy(&sizeField, buffer, sizeof sizeField);
    if (sizeField != kInterfaceDetailFixedSize) {
        SetLastError(err::kInvalidFunction);
        return false;
    }
    std::memcpy(buffer + kInterfaceDetailPathOffset, path.c_str(), path.size() + 1);
    return true;
}

void SimReceiver::CloseDeviceSet() {
    std::lock_guard<std::mutex> lock(mutex_);
    setOpen_ = false;
}

}  // namespace zx
