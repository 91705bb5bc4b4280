#include "settings_file/settings_transfer.h"

#include <string_view>

namespace zx {

const char* const SettingsFilterName = "Zephyrix settings files (*.json)";

namespace {
constexpr const char* kSettingsPattern = "*.json";
constexpr std::string_view kSettingsExtension = ".json";
}  // namespace

FileDialogOptions LoadProfileDialogOptions() {
    FileDialogOptions options = ProfileDialogOptions();
    options.moreFilters.push_back({SettingsFilterName, kSettingsPattern});
    return options;
}

FileDialogOptions SettingsDialogOptions() {
    FileDialogOptions options;
    options.filterName = SettingsFilterName;
    options.filterPattern = kSettingsPattern;
    options.overwritePrompt = true;
    options.title = "Export all settings";
    return options;
}

std::string SettingsFileRefusedText(const std::string& why) {
    return "This settings file cannot be used:\r\n" + why;
}

ProfileOutcome LoadProfile(FileSystem& files, FileDialogs& dialogs, MessageBoxes& boxes, const TakeSettings& take) {
    const std::optional<std::string> path = dialogs.AskOpenPath(LoadProfileDialogOptions());
    if (!path) return ProfileOutcome::Cancelled;
    return LoadProfileFile(files, boxes, *path, take);
}

ProfileOutcome LoadProfileFile(FileSystem& files, MessageBoxes& boxes, const std::string& path,
                               const TakeSettings& take) {
    // Read and closed before any message shows or any page changes.
    const SettingsInput input = ReadSettingsInput(files, path);
    if (!input.settings) {
        boxes.ShowOk(input.settingsFile ? SettingsFileRefusedText(input.error) : input.error);
        return ProfileOutcome::Failed;
    }
    take(*input.settings);
    return ProfileOutcome::Done;
}

ProfileOutcome ExportSettings(const ReceiverSettings& settings, FileSystem& files, FileDialogs& dialogs,
                              MessageBoxes& boxes) {
    if (const std::optional<std::string> why = SettingsFileCannotHold(settings)) {
        boxes.ShowOk("Nothing exported:\r\n" + *why);
        return ProfileOutcome::Failed;
    }
    const std::string text = WriteSettingsFile(settings);
    return SaveFileAs(files, dialogs, boxes, SettingsDialogOptions(), kSettingsExtension,
                      reinterpret_cast<const uint8_t*>(text.data()), text.size());
}

}  // namespace zx
