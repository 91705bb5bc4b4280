// What device operations come to. The device layer shows nothing: whoever started an operation
// words its outcome for the user (a box in the window, a line in the console).
#pragma once

#include <cstdint>
#include <string>

namespace zx {

// Result codes of every device operation; any other value is the platform's last-error number.
using Result = uint32_t;
constexpr Result kResultOk = 0;
constexpr Result kResultWrongCount = 1;  // count differs, or the status reply is unrecognised
constexpr Result kResultMismatch = 2;    // read-back after a verified write differs

// A step that failed: named as the system names its call (or as this program names its own step),
// with its result code and the system's text for that code, empty where the system has none.
struct DeviceFailure {
    std::string step;
    Result code = kResultOk;
    std::string systemText;
};

}  // namespace zx
