/*
 * Guards the page's save: without a receiver, or with nothing changed, it shows a message and
 * writes nothing.
 */
#include "pc/pc_commands.h"

#include "platform/text/translatable.h"


namespace zx::pc {

const char* const DeviceNotFoundText =
    ZX_TRANSLATABLE("Messages", "Zephyrix device not found. \r\nPlug-in your Zephyrix Receiver dongle while press and hold the button on it!");
const char* const NoChangeText = ZX_TRANSLATABLE("Messages", "No Change has been made!");

void SaveToDevice(DeviceState& state, PcSettings& pc, ReportTransport& transport, MessageBoxes& boxes) {
    if (!state.DeviceConnected) {
        boxes.ShowOk(DeviceNotFoundText);
        return;
    }
    // Compares bytes, not marks, so a key changed and then set back counts as no change.
    if (!pc.Changed()) {
        boxes.ShowOk(NoChangeText);
        return;
    }
    // Must stay in scope across the save, because WriteVerified leaves report reading paused for
    // its caller to resume.
    ReportReadingPause pause(transport, state, ReportReadingPause::Start::ByRequests,
                             ReportReadingPause::End::WakeAndResume);
    // The save has already told the user how it went.
    (void)pc.SavePcSettings(transport, boxes);
}

}  // namespace zx::pc
