/*
 * Walks the present devices until one has a hardware ID containing the pattern, reads the path of
 * its first interface into the shared state, and opens that path. Both variable-size queries work
 * alike: ask, learn the size needed, and ask again with a larger buffer. A failing step is
 * recorded along with the system's last error, which OpenDevice returns after it has set the
 * handle and flags.
 */
#include "device/discovery.h"

#include <cstdio>
#include <cstring>
#include <vector>

namespace zx {

std::string ToUpperAscii(std::string text) {
    for (char& c : text)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return text;
}

bool HardwareIdsMatch(const uint8_t* list, std::size_t size, const std::string& pattern) {
    // The list is zero-terminated texts closed by an empty one: for "USB", "HID" and the empty
    // text, `pos` goes 0, 4, 8 and stops at the zero there. A last text without its zero takes
    // `pos` past `size`, which also ends the loop.
    std::size_t pos = 0;
    while (pos < size && list[pos] != 0) {
        const auto* text = reinterpret_cast<const char*>(list + pos);
        const std::size_t length = strnlen(text, size - pos);
        if (ToUpperAscii(std::string(text, length)).find(pattern) != std::string::npos) return true;
        pos += length + 1;
    }
    return false;
}

std::string SystemCallFailureText(const DeviceFailure& failure) {
    if (failure.systemText.empty()) return {};
    return failure.step + " FAILURE: " + failure.systemText + "\n";
}

DeviceDiscovery::DeviceDiscovery(ReceiverPort& port, DeviceState& state) : port_(port), state_(state) {}

void DeviceDiscovery::ReportApiFailure(const std::string& what) {
    // Read before ErrorText is called and put back afterwards, so the caller still finds the
    // original error whatever that call does to it.
    const uint32_t error = port_.LastError();
    failure_ = DeviceFailure{what, error, port_.ErrorText(error)};
    port_.SetLastError(error);
}

bool DeviceDiscovery::FindDevice(std::string pattern) {
    failure_.reset();
    bool found = false;
    if (!port_.OpenDeviceSet()) {
        ReportApiFailure("GetClassDevs(All Present Devices)");
        return false;
    }
    for (uint32_t device = 0; port_.EnumDevice(device); ++device) {
        // Hardware IDs: ask for the size first, then grow the buffer as the property asks.
        std::vector<uint8_t> ids;
        uint32_t required = 0;
        uint32_t returned = 0;
        bool haveIds = true;
        bool stop = false;
        // The first call passes no buffer. If it asks for 120 bytes, the buffer grows to 120 and
        // the call is repeated; a required size that is no larger than the buffer counts as a
        // failure, so the loop cannot spin.
        while (!port_.GetHardwareIds(device, ids.empty() ? nullptr : ids.data(),
                                     static_cast<uint32_t>(ids.size()), &required, &returned)) {
            const uint32_t error = port_.LastError();
            // This error skips just this device, while the other failures below end the whole
            // search.
            if (error == err::kInvalidData) {
                haveIds = false;
                break;
            }
            if (error == err::kInsufficientBuffer && required > ids.size()) {
                ids.assign(required, 0);
                continue;
            }
            ReportApiFailure("GetDeviceRegistryProperty");
            stop = true;
            break;
        }
        if (stop) break;
        if (!haveIds) continue;
        // Capped so that HardwareIdsMatch never walks past the buffer, whatever count was
        // returned.
        if (returned > ids.size()) returned = static_cast<uint32_t>(ids.size());
        found = HardwareIdsMatch(ids.data(), returned, pattern);
        if (!found) continue;

        if (!port_.EnumInterface(device, 0)) {
            ReportApiFailure("SetupDiEnumDeviceInterfaces");
            break;
        }
        // Starts with room for the fixed part alone; a reply that needs more sets the size for the
        // next pass.
        uint32_t size = kInterfaceDetailFixedSize;
        for (;;) {
            std::vector<uint8_t> detail;
            if (!port_.Allocate(detail, size)) {
                port_.SetLastError(err::kNotEnoughMemory);
                char what[96];
                std::snprintf(what, sizeof what, "Couldn't allocate %d bytes for device interface detail buffer\n",
                              static_cast<int>(size));
                ReportApiFailure(what);
                break;
            }
            // The structure's size field takes the size of its fixed part, not of the whole
            // buffer, so it stays the same on every pass.
            const uint32_t sizeField = kInterfaceDetailFixedSize;
            std::memcpy(detail.data(), &sizeField, std::min<std::size_t>(sizeof sizeField, detail.size()));
            uint32_t needed = 0;
            if (port_.GetInterfaceDetail(device, detail.data(), size, &needed)) {
                const char* path = reinterpret_cast<const char*>(detail.data() + kInterfaceDetailPathOffset);
                state_.DevicePath.assign(path, strnlen(path, detail.size() - kInterfaceDetailPathOffset));
                break;
            }
            const uint32_t error = port_.LastError();
            // A required size that does not grow would ask again forever.
            if (error == err::kInsufficientBuffer && needed > size) {
                size = needed;
                continue;
            }
            // Puts the error back as the last error, because ReportApiFailure reads it from there
            // again.
            port_.SetLastError(error);
            ReportApiFailure("SetupDiGetDeviceInterfaceDetail");
            break;
        }
        // The first matching device ends the search, whether or not its path could be read.
        break;
    }
    // Failures inside the loop break out instead of returning, so the opened set is closed on
    // every path.
    port_.CloseDeviceSet();
    return found;
}

std::optional<DeviceFailure> DeviceDiscovery::OpenDevice() {
    const bool found = FindDevice(state_.DeviceIdPattern);
    const DeviceHandleValue handle = found ? port_.Open(state_.DevicePath) : kInvalidHandle;
    state_.DeviceHandle.store(handle);
    if (handle == kInvalidHandle) {
        (void)port_.LastError();  // read and dropped
        state_.DeviceMissing.store(true);
    } else {
        state_.ReportReadingAllowed.store(true);
        state_.DeviceMissing.store(false);
    }
    return failure_;
}

}  // namespace zx
