#include "pc/pc_commands.h"

#include "pc/pc_block.h"
#include "ps3/ps3_settings.h"

namespace zx {

const char* const DeviceNotFoundText =
    "Zephyrix device not found. \r\nPlug-in your Zephyrix Receiver dongle while press and hold the button on it!";
const char* const NoChangeText = "No Change has been made!";
const char* const ExitQuestionText = "Save the new settings into Zephyrix?";

void SaveToDevice(DeviceState& state, ReportTransport& transport, MessageBoxes& boxes) {
    if (!state.DeviceConnected) {
        boxes.ShowOk(DeviceNotFoundText);
        return;
    }
    if (!PcSettingsChanged(state)) {
        boxes.ShowOk(NoChangeText);
        return;
    }
    // SavePcSettings has already told the user how it went.
    (void)SavePcSettings(state, transport, boxes);
    // A receiver that does not confirm the enable is found out by the worker's next read.
    (void)transport.EnableDevice();
    state.ReportReadingAllowed = true;
}

std::optional<int> ExitWithPrompt(DeviceState& state, ReportTransport& transport, MessageBoxes& boxes,
                                  Ps3Settings& ps3) {
    constexpr int kEndQuietly = 0;
    if (!state.DeviceConnected) return kEndQuietly;
    const bool ps3Counts = !state.OldFirmware;
    if (!PcSettingsChanged(state) && !(ps3Counts && ps3.Ps3HasChanges())) return kEndQuietly;

    switch (boxes.AskYesNoCancel(ExitQuestionText)) {
        case BoxAnswer::Yes:
            // The program ends whatever the saves report; each has shown its own message.
            if (PcSettingsChanged(state)) (void)SavePcSettings(state, transport, boxes);
            if (ps3Counts && ps3.Ps3HasChanges()) ps3.SavePs3Settings(transport, boxes);
            return static_cast<int>(BoxAnswer::Yes);
        case BoxAnswer::No:
            return static_cast<int>(BoxAnswer::No);
        default:
            return std::nullopt;
    }
}

}  // namespace zx
