/*
 * Connects settings files with the file dialogs and message boxes. A load goes from the dialog in
 * LoadProfile to LoadProfileFile, which reads the file whole and either shows one message or hands
 * the parts to the caller's `take`. An export first checks that a file can hold the settings, then
 * builds the text and leaves the name and the writing to SaveFileAs. Nothing is kept between
 * calls; both directions share the filter names and patterns.
 */
#include "settings_file/settings_transfer.h"

#include "platform/text/translatable.h"

namespace zx {

const char* const SettingsFilterName = ZX_TRANSLATABLE("FileDialogs", "Zephyrix settings files (*.json)");
const char* const AnyFileFilterName = ZX_TRANSLATABLE("FileDialogs", "All Zephyrix files (*.map *.json)");

namespace {
constexpr const char* kSettingsPattern = "*.json";
constexpr const char* kAnyFilePattern = "*.map *.json";
constexpr const char* kSettingsExtension = ".json";
}  // namespace

FileDialogOptions LoadProfileDialogOptions() {
    const FileDialogOptions profiles = ProfileDialogOptions();
    // Starts from the profile dialog's options, so whatever is not replaced below stays as it is
    // for profiles.
    FileDialogOptions options = profiles;
    options.filterName = AnyFileFilterName;
    options.filterPattern = kAnyFilePattern;
    options.moreFilters = {{profiles.filterName, profiles.filterPattern}, {SettingsFilterName, kSettingsPattern}};
    return options;
}

FileDialogOptions SettingsDialogOptions() {
    FileDialogOptions options;
    options.filterName = SettingsFilterName;
    options.filterPattern = kSettingsPattern;
    options.overwritePrompt = true;
    options.title = ZX_TRANSLATABLE("FileDialogs", "Export all settings");
    return options;
}

SaveFormat SettingsSaveFormat(const ReceiverSettings& settings) {
    return {{SettingsFilterName, kSettingsPattern}, kSettingsExtension, WriteSettingsFile(settings)};
}

std::string SettingsFileRefusedText(const std::string& why) {
    return std::string(ZX_TRANSLATABLE("Messages", "This settings file cannot be used:")) + "\r\n" + why;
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
        // Only a file recognised as a settings file gets the settings heading; otherwise the
        // reader's error is shown as it stands.
        boxes.ShowOk(input.settingsFile ? SettingsFileRefusedText(input.error) : input.error);
        return ProfileOutcome::Failed;
    }
    take(*input.settings);
    return ProfileOutcome::Done;
}

ProfileOutcome ExportSettings(const ReceiverSettings& settings, FileSystem& files, FileDialogs& dialogs,
                              MessageBoxes& boxes) {
    // Checked before the dialog opens, so nobody picks a name for an export that cannot be made.
    if (const std::optional<std::string> why = SettingsFileCannotHold(settings)) {
        boxes.ShowOk(std::string(ZX_TRANSLATABLE("Messages", "Nothing exported:")) + "\r\n" + *why);
        return ProfileOutcome::Failed;
    }
    return SaveFileAs(files, dialogs, boxes, SettingsDialogOptions(), {SettingsSaveFormat(settings)});
}

}  // namespace zx
