// Settings files in the window: Load Profile takes one as well as a .map profile, and the whole
// of what the pages show can be exported into one. Each page takes its own section of a loaded
// file; nothing reaches the receiver before that page's SAVE.
#pragma once

#include <optional>
#include <string>

#include "pc/profile_file.h"
#include "platform/fs/file_system.h"
#include "platform/ui/file_dialogs.h"
#include "platform/ui/message_boxes.h"
#include "settings_file/settings_file.h"

namespace zx {

extern const char* const SettingsFilterName;  // "Zephyrix settings files (*.json)"

// Load Profile's dialog: profiles first, as always, then settings files.
FileDialogOptions LoadProfileDialogOptions();
// The export's dialog: titled "Export all settings", settings files, overwrite prompt on.
FileDialogOptions SettingsDialogOptions();

// The box shown for a settings file that cannot be used, with the reader's reason.
std::string SettingsFileRefusedText(const std::string& why);

// What Load Profile takes from the file: a profile's block, or a settings file's sections, checked
// whole. When neither: the profile's own message, or SettingsFileRefusedText, is shown and nothing
// is returned.
std::optional<ReceiverSettings> ReadLoadableFile(FileSystem& files, MessageBoxes& boxes, const std::string& path);

// Export all settings: asks for a name (".json" added as a profile's ".map" is) and writes the
// settings whole there. Settings a file cannot hold (an unfinished PS3 mapping) are said and
// nothing is asked or written.
ProfileOutcome ExportSettings(const ReceiverSettings& settings, FileSystem& files, FileDialogs& dialogs,
                              MessageBoxes& boxes);

}  // namespace zx
