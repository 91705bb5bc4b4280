// The PC page's SAVE with its messages, and the command table's hints (EXIT is the window's).
#pragma once

#include <array>
#include <string_view>

#include "device/device_state.h"
#include "device/report_transport.h"
#include "pc/pc_layout.h"
#include "pc/pc_settings.h"
#include "platform/ui/message_boxes.h"

namespace zx::pc {

extern const char* const DeviceNotFoundText;  // SAVE without a connected receiver
extern const char* const NoChangeText;        // "No Change has been made!"

// Hints shown while the pointer rests on a command button, by command index.
inline constexpr std::array<std::string_view, kCommandCount> PcCommandHints{{
    "Save the current settings to the hardware.",
    "Restore the factory default settings.",
    "Exit the software.",
    "Load the settings from file.",
    "Save the current settings to file.",
}};

// SAVE: refuses without a receiver or without a change; otherwise PcSettings::SavePcSettings, and then the
// receiver is enabled again and report reading resumes, whatever the save reported.
void SaveToDevice(DeviceState& state, PcSettings& pc, ReportTransport& transport, MessageBoxes& boxes);

}  // namespace zx::pc
