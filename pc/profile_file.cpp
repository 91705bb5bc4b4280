#include "pc/profile_file.h"

#include <memory>
#include <optional>

#include "pc/pc_block.h"

namespace zx {

const char* const ProfileOpenErrorText = "Error occurred in OpenFile().";
const char* const ProfileCorruptText = "Corrupted File!";
const char* const ProfileReadErrorText = "Error occurred in ReadFile";
const char* const ProfileCreateErrorText = "Error occurred in CreateFile.";
const char* const ProfileWriteErrorText = "Error occurred in WriteFile.";

namespace {

constexpr const char* kFilterName = "Zephyrix configuration files(*.map)";
constexpr const char* kFilterPattern = "*.map";
constexpr std::string_view kExtension = ".map";
constexpr std::string_view kExtensionUpper = ".MAP";

// Leftovers of a crashed save must never be taken for a name in use, so each try is exclusive.
constexpr int kTemporaryNameTries = 100;

struct Temporary {
    std::string path;
    std::unique_ptr<WritableFile> file;
};

std::optional<Temporary> CreateTemporaryBeside(FileSystem& files, const std::string& target) {
    for (int n = 0; n < kTemporaryNameTries; ++n) {
        std::string path = target + "." + std::to_string(n) + ".tmp";
        if (auto file = files.CreateNew(path)) return Temporary{std::move(path), std::move(file)};
    }
    return std::nullopt;
}

}  // namespace

FileDialogOptions ProfileDialogOptions() {
    FileDialogOptions options;
    options.filterName = kFilterName;
    options.filterPattern = kFilterPattern;
    options.overwritePrompt = true;
    return options;
}

std::string ProfileSavePath(const std::string& chosen) {
    if (chosen.size() >= kExtension.size()) {
        const std::string_view tail = std::string_view(chosen).substr(chosen.size() - kExtension.size());
        if (tail == kExtension || tail == kExtensionUpper) return chosen;
    }
    return chosen + std::string(kExtension);
}

std::string ProfileReplaceQuestion(const std::string& path) {
    return path + " already exists.\r\nDo you want to replace it?";
}

ProfileOutcome LoadProfile(DeviceState& state, FileSystem& files, FileDialogs& dialogs, MessageBoxes& boxes,
                           const std::function<void()>& refreshLabels) {
    const std::optional<std::string> path = dialogs.AskOpenPath(ProfileDialogOptions());
    if (!path) return ProfileOutcome::Cancelled;

    PcBlockBytes bytes{};
    {
        const std::unique_ptr<ReadableFile> file = files.OpenForReading(*path);
        if (!file) {
            boxes.ShowOk(ProfileOpenErrorText);
            return ProfileOutcome::Failed;
        }
        // The length decides before anything is read, so a huge file costs nothing.
        if (file->Size() != kPcBlockSize) {
            boxes.ShowOk(ProfileCorruptText);
            return ProfileOutcome::Failed;
        }
        if (file->Read(bytes.data(), bytes.size()) != bytes.size()) {
            boxes.ShowOk(ProfileReadErrorText);
            return ProfileOutcome::Failed;
        }
    }
    LoadPcProfileBlock(state, bytes);
    if (refreshLabels) refreshLabels();
    return ProfileOutcome::Done;
}

ProfileOutcome SaveProfile(const DeviceState& state, FileSystem& files, FileDialogs& dialogs,
                           MessageBoxes& boxes) {
    const std::optional<std::string> chosen = dialogs.AskSavePath(ProfileDialogOptions());
    if (!chosen) return ProfileOutcome::Cancelled;

    const std::string target = ProfileSavePath(*chosen);
    // The dialog asked about the name it saw; a name we extended needs its own question.
    if (target != *chosen && files.Exists(target) &&
        boxes.AskYesNo(ProfileReplaceQuestion(target)) != BoxAnswer::Yes) {
        return ProfileOutcome::Cancelled;
    }

    std::optional<Temporary> temporary = CreateTemporaryBeside(files, target);
    if (!temporary) {
        boxes.ShowOk(ProfileCreateErrorText);
        return ProfileOutcome::Failed;
    }
    const PcBlockBytes block = state.PcBlock;
    const bool written = temporary->file->Write(block.data(), block.size());
    const bool committed = written && temporary->file->Commit();
    temporary->file.reset();
    if (!committed) {
        files.Remove(temporary->path);
        boxes.ShowOk(ProfileWriteErrorText);
        return ProfileOutcome::Failed;
    }
    // Replacing fails where creating the file under that name would have: a directory, a
    // locked or protected file.
    if (!files.ReplaceWith(temporary->path, target)) {
        files.Remove(temporary->path);
        boxes.ShowOk(ProfileCreateErrorText);
        return ProfileOutcome::Failed;
    }
    return ProfileOutcome::Done;
}

}  // namespace zx
