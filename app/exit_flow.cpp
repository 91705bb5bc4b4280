#include "app/exit_flow.h"

#include "platform/text/translatable.h"

namespace zx {

const char* const ExitQuestionText = ZX_TRANSLATABLE("Messages", "Save the new settings into Zephyrix?");
const char* const ExitUnpluggedText = ZX_TRANSLATABLE(
    "Messages", "Your changes have not been saved into the receiver, which is not connected. Exit anyway?");

std::optional<ExitResult> RunExitFlow(DeviceState& state, ReportTransport& transport, MessageBoxes& boxes,
                                      const std::vector<SettingsArea>& inSaveOrder) {
    bool unsaved = false;
    for (const SettingsArea& area : inSaveOrder) unsaved = unsaved || area.unsaved();
    if (!unsaved) return ExitResult::NothingUnsaved;

    if (!state.DeviceConnected) {
        if (boxes.AskYesNo(ExitUnpluggedText) == BoxAnswer::Yes) return ExitResult::LeftUnsaved;
        return std::nullopt;
    }
    switch (boxes.AskYesNoCancel(ExitQuestionText)) {
        case BoxAnswer::Yes: {
            // Where the window stays, the receiver's reports wake as after SAVE.
            ReportReadingPause pause(transport, state, ReportReadingPause::Start::ByRequests,
                                     ReportReadingPause::End::WakeIfPaused);
            // Every area is tried, each saying how its save went; the program ends only when the
            // receiver holds everything.
            bool saved = true;
            for (const SettingsArea& area : inSaveOrder)
                if (area.unsaved() && !area.save()) saved = false;
            if (!saved) return std::nullopt;
            pause.KeepPaused();
            return ExitResult::Saved;
        }
        case BoxAnswer::No:
            return ExitResult::LeftUnsaved;
        default:
            return std::nullopt;
    }
}

}  // namespace zx
