// The PC page's commands that talk to the receiver or end the program: SAVE and EXIT, with
// their messages, and the command table's hints.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "device/device_state.h"
#include "device/report_transport.h"
#include "pc/pc_layout.h"
#include "platform/ui/message_boxes.h"

namespace zx {

class Ps3Settings;

extern const char* const DeviceNotFoundText;  // SAVE without a connected receiver
extern const char* const NoChangeText;        // "No Change has been made!"
extern const char* const ExitQuestionText;    // "Save the new settings into Zephyrix?"

// Hints shown while the pointer rests on a command button, by command index.
inline constexpr std::array<std::string_view, pc::kCommandCount> PcCommandHints{{
    "Save the current settings to the hardware.",
    "Restore the factory default settings.",
    "Exit the software.",
    "Load the settings from file.",
    "Save the current settings to file.",
}};

// SAVE: refuses without a receiver or without a change; otherwise SavePcSettings, and then the
// receiver is enabled again and report reading resumes, whatever the save reported.
void SaveToDevice(DeviceState& state, ReportTransport& transport, MessageBoxes& boxes);

// EXIT: the result to end the main window with (0 nothing to save, Yes 6 after saving, No 7),
// or nothing when the user cancelled and the program goes on. With Yes the PC block is saved
// before the PS3 settings; no EnableDevice follows, the program ends.
std::optional<int> ExitWithPrompt(DeviceState& state, ReportTransport& transport, MessageBoxes& boxes,
                                  Ps3Settings& ps3);

}  // namespace zx
