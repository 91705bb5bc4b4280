// The one way the program ends: EXIT on either page and a request to close the window. It weighs
// every settings area against what the receiver holds, asks once, saves in the order given, and
// ends only when nothing unsaved is lost without the user's word.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "device/device_state.h"
#include "device/report_transport.h"
#include "platform/ui/message_boxes.h"
#include "ui/skin/settings_area.h"

namespace zx {

extern const char* const ExitQuestionText;      // "Save the new settings into Zephyrix?"
extern const char* const ExitUnpluggedText;     // unsaved changes and no receiver to save them to

// How the program ends.
enum class ExitResult {
    NothingUnsaved,
    Saved,        // every save went through
    LeftUnsaved,  // the user chose to leave unsaved changes behind
};

// How the exit ends the program; nothing when the program goes on (Cancel, No to leaving without a
// receiver, or a save that failed and has said why), and the receiver then reads reports again as
// after SAVE.
std::optional<ExitResult> RunExitFlow(DeviceState& state, ReportTransport& transport, MessageBoxes& boxes,
                               const std::vector<SettingsArea>& inSaveOrder);

}  // namespace zx
