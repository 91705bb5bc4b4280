#include "pc/profile_file.h"

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <memory>
#include <optional>
#include <tuple>
#include <utility>

#include "pc/pc_block.h"
#include "platform/text/translatable.h"

namespace zx {

const char* const ProfileOpenErrorText = ZX_TRANSLATABLE("Messages", "Error occurred in OpenFile().");
const char* const ProfileCorruptText = ZX_TRANSLATABLE("Messages", "Corrupted File!");
const char* const ProfileReadErrorText = ZX_TRANSLATABLE("Messages", "Error occurred in ReadFile");
const char* const ProfileCreateErrorText = ZX_TRANSLATABLE("Messages", "Error occurred in CreateFile.");
const char* const ProfileWriteErrorText = ZX_TRANSLATABLE("Messages", "Error occurred in WriteFile.");

namespace {

constexpr const char* kFilterName = ZX_TRANSLATABLE("FileDialogs", "Zephyrix configuration files(*.map)");
constexpr const char* kFilterPattern = "*.map";
constexpr std::string_view kExtension = ".map";

bool EndsWithIgnoringCase(const std::string& text, std::string_view tail) {
    if (text.size() < tail.size()) return false;
    const auto lower = [](char c) { return std::tolower(static_cast<unsigned char>(c)); };
    return std::equal(tail.begin(), tail.end(), text.end() - static_cast<std::ptrdiff_t>(tail.size()),
                      [&lower](char a, char b) { return lower(a) == lower(b); });
}

// The format a chosen name is written in, and the name it is written under.
std::pair<const SaveFormat*, std::string> FormatAndTarget(const std::vector<SaveFormat>& formats,
                                                          const SaveChoice& choice) {
    for (std::size_t i = 1; i < formats.size(); ++i)
        if (EndsWithIgnoringCase(choice.path, formats[i].extension)) return {&formats[i], choice.path};
    const SaveFormat& format = formats[std::min(choice.filter, formats.size() - 1)];
    return {&format, SavePathWithExtension(choice.path, format.extension)};
}

}  // namespace

FileDialogOptions ProfileDialogOptions() {
    FileDialogOptions options;
    options.filterName = kFilterName;
    options.filterPattern = kFilterPattern;
    options.overwritePrompt = true;
    return options;
}

std::string ProfileSavePath(const std::string& chosen) { return SavePathWithExtension(chosen, kExtension); }

std::string ProfileReplaceQuestion(const std::string& path) {
    // The window translates the two lines apart, the first with the name left as it is.
    return path + " already exists.\r\n" + ZX_TRANSLATABLE("Messages", "Do you want to replace it?");
}

std::optional<const char*> ReadProfileFile(FileSystem& files, const std::string& path, PcBlockBytes& bytes,
                                           std::error_code* openFailure) {
    std::error_code why;
    const std::unique_ptr<ReadableFile> file = files.OpenForReading(path, why);
    if (!file) {
        if (openFailure) *openFailure = why;
        return ProfileOpenErrorText;
    }
    // The length decides before anything is read, so a huge file costs nothing.
    if (file->Size() != kPcBlockSize) return ProfileCorruptText;
    PcBlockBytes read{};
    if (file->Read(read.data(), read.size()) != read.size()) return ProfileReadErrorText;
    bytes = read;
    return std::nullopt;
}

std::string SavePathWithExtension(const std::string& chosen, std::string_view extension) {
    if (chosen.size() >= extension.size()) {
        const std::string_view tail = std::string_view(chosen).substr(chosen.size() - extension.size());
        std::string upper(extension);
        for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        if (tail == extension || tail == upper) return chosen;
    }
    return chosen + std::string(extension);
}

ProfileOutcome SaveFileAs(FileSystem& files, FileDialogs& dialogs, MessageBoxes& boxes, FileDialogOptions options,
                          const std::vector<SaveFormat>& formats) {
    if (formats.empty()) return ProfileOutcome::Cancelled;  // nothing to offer, nothing asked
    options.filterName = formats.front().filter.name;
    options.filterPattern = formats.front().filter.pattern;
    options.moreFilters.clear();
    for (std::size_t i = 1; i < formats.size(); ++i) options.moreFilters.push_back(formats[i].filter);

    const SaveFormat* format = nullptr;
    std::string target;
    for (;;) {
        const std::optional<SaveChoice> chosen = dialogs.AskSavePath(options);
        if (!chosen) return ProfileOutcome::Cancelled;
        std::tie(format, target) = FormatAndTarget(formats, *chosen);
        // The dialog asked about the name it saw; a name we extended needs its own question.
        if (target == chosen->path || !files.Exists(target)) break;
        const BoxAnswer answer = boxes.AskYesNo(ProfileReplaceQuestion(target));
        if (answer == BoxAnswer::Yes) break;
        // A box that could not be shown (the program is closing) ends the save.
        if (answer != BoxAnswer::No) return ProfileOutcome::Cancelled;
        // No goes back to the dialog on the same name and filter, as the dialog's own prompt would.
        options.initialPath = chosen->path;
        options.selectedFilter = chosen->filter;
    }
    const auto* data = reinterpret_cast<const uint8_t*>(format->bytes.data());
    const std::size_t size = format->bytes.size();

    // A file is what the user chose to replace; whatever else is there stays.
    if (files.WhyNotWritable(target)) {
        boxes.ShowOk(ProfileCreateErrorText);
        return ProfileOutcome::Failed;
    }
    // A link stays: the file it finally names is the one replaced.
    const std::optional<std::string> destination = files.FinalTarget(target);
    std::string temporaryPath;
    std::unique_ptr<WritableFile> file;
    if (destination) file = files.CreateTemporaryBeside(*destination, temporaryPath);
    // A folder that takes no new file may still let its file be rewritten, as a plain save would.
    const bool inPlace = destination && !file;
    if (inPlace) file = files.OpenForRewriting(*destination);
    if (!file) {
        boxes.ShowOk(ProfileCreateErrorText);
        return ProfileOutcome::Failed;
    }
    const bool committed = file->Write(data, size) && file->Commit();
    file.reset();
    if (!committed) {
        if (!inPlace) files.Remove(temporaryPath);
        boxes.ShowOk(ProfileWriteErrorText);
        return ProfileOutcome::Failed;
    }
    // Replacing fails where creating the file under that name would have: a directory, a
    // locked or protected file.
    if (!inPlace && !files.ReplaceWith(temporaryPath, *destination)) {
        files.Remove(temporaryPath);
        boxes.ShowOk(ProfileCreateErrorText);
        return ProfileOutcome::Failed;
    }
    return ProfileOutcome::Done;
}

ProfileOutcome SaveProfile(const PcBlockBytes& block, FileSystem& files, FileDialogs& dialogs, MessageBoxes& boxes,
                           const std::vector<SaveFormat>& others) {
    std::vector<SaveFormat> formats{{{kFilterName, kFilterPattern},
                                     std::string(kExtension),
                                     std::string(block.begin(), block.end())}};
    formats.insert(formats.end(), others.begin(), others.end());
    return SaveFileAs(files, dialogs, boxes, ProfileDialogOptions(), formats);
}

}  // namespace zx
