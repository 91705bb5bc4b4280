#include "pc/pc_commands.h"

#include "pc/pc_block.h"

namespace zx::pc {

const char* const DeviceNotFoundText =
    "Zephyrix device not found. \r\nPlug-in your Zephyrix Receiver dongle while press and hold the button on it!";
const char* const NoChangeText = "No Change has been made!";

void SaveToDevice(DeviceState& state, ReportTransport& transport, MessageBoxes& boxes) {
    if (!state.DeviceConnected) {
        boxes.ShowOk(DeviceNotFoundText);
        return;
    }
    if (!PcSettingsChanged(state)) {
        boxes.ShowOk(NoChangeText);
        return;
    }
    ReportReadingPause pause(transport, state, ReportReadingPause::Start::ByRequests,
                             ReportReadingPause::End::WakeAndResume);
    // SavePcSettings has already told the user how it went.
    (void)SavePcSettings(state, transport, boxes);
}

}  // namespace zx::pc
