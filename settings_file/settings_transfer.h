// Settings files in the window: Load Profile takes one as well as a .map profile, and the whole
// of what the pages show can be exported into one. Each page takes its own section of a loaded
// file; nothing reaches the receiver before that page's SAVE.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "pc/profile_file.h"
#include "platform/fs/file_system.h"
#include "platform/ui/file_dialogs.h"
#include "platform/ui/message_boxes.h"
#include "settings_file/settings_file.h"

namespace zx {

extern const char* const SettingsFilterName;  // "Zephyrix settings files (*.json)"
extern const char* const AnyFileFilterName;   // "All Zephyrix files (*.map *.json)"

// Load Profile's dialog: both kinds of file first, then profiles alone, then settings files.
FileDialogOptions LoadProfileDialogOptions();
// The export's dialog: titled "Export all settings", settings files, overwrite prompt on.
FileDialogOptions SettingsDialogOptions();

// A settings file holding `settings`, as a save dialog offers it.
SaveFormat SettingsSaveFormat(const ReceiverSettings& settings);

// The box shown for a settings file that cannot be used, with the reader's reason.
std::string SettingsFileRefusedText(const std::string& why);

// What a loaded file holds: a profile's block as the whole PC section, or the parts a settings file
// gives.
using TakeSettings = std::function<void(const SettingsParts&)>;

// Load Profile: asks for a file (LoadProfileDialogOptions) and gives `take` what it holds, a
// profile or a settings file told apart by the content and checked whole, once the file is
// closed. When it is neither, the profile's own message or SettingsFileRefusedText is shown and
// `take` is not called.
ProfileOutcome LoadProfile(FileSystem& files, FileDialogs& dialogs, MessageBoxes& boxes, const TakeSettings& take);
// The same for a file named by the caller (one opened with the program): no dialog.
ProfileOutcome LoadProfileFile(FileSystem& files, MessageBoxes& boxes, const std::string& path,
                               const TakeSettings& take);

// Export all settings: asks for a name (".json" added as a profile's ".map" is) and writes the
// settings whole there. Settings a file cannot hold (an unfinished PS3 mapping) are said and
// nothing is asked or written.
ProfileOutcome ExportSettings(const ReceiverSettings& settings, FileSystem& files, FileDialogs& dialogs,
                              MessageBoxes& boxes);

}  // namespace zx
