#include "device/report_reading.h"

#include <chrono>
#include <thread>

namespace zx {

void PauseReportReading(DeviceState& state, ReceiverPort& port) {
    state.ReportReadingAllowed = false;
    // The read may start just after an interrupt: interrupt again until the worker is out.
    while (state.ReportReadWaiting) {
        const DeviceHandleValue handle = state.DeviceHandle.load();
        if (handle != kInvalidHandle) port.InterruptReads(handle);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

}  // namespace zx
