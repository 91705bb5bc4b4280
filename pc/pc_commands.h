// The PC page's SAVE with its messages (EXIT is the window's).
#pragma once

#include "device/device_state.h"
#include "device/report_transport.h"
#include "pc/pc_settings.h"
#include "platform/ui/message_boxes.h"

namespace zx::pc {

extern const char* const DeviceNotFoundText;  // SAVE without a connected receiver
extern const char* const NoChangeText;        // "No Change has been made!"

// SAVE: refuses without a receiver or without a change; otherwise PcSettings::SavePcSettings, and
// then the receiver is enabled again and report reading resumes, whatever the save reported.
void SaveToDevice(DeviceState& state, PcSettings& pc, ReportTransport& transport, MessageBoxes& boxes);

}  // namespace zx::pc
