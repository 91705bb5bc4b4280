/*
 * Moves whole small files between disk and a string, handing failures back as an outcome or a text
 * for the caller to word.
 */
#include "profiles/profile_files.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "platform/fs/std_file_system.h"
#include "settings_file/settings_file.h"

namespace zx::profiles_detail {

ReadOutcome ReadSmallFile(const std::string& path, std::string& text, std::string& why) {
    std::error_code ec;
    const std::unique_ptr<ReadableFile> file = OpenForReading(path, ec);
    if (!file) {
        // Leaves `why` as it was: callers word a missing file themselves.
        if (ec == std::errc::no_such_file_or_directory) return ReadOutcome::Missing;
        why = ec.message();
        return ReadOutcome::Failed;
    }
    // Checked before the resize, so an oversized file never costs its memory.
    if (file->Size() > kMaxSettingsFileSize) return ReadOutcome::TooLarge;
    text.resize(static_cast<std::size_t>(file->Size()));
    const std::size_t got = file->Read(reinterpret_cast<uint8_t*>(text.data()), text.size());
    // A short read, as when the file shrinks after its size was taken, counts as a failure, not as
    // a shorter text.
    if (got != text.size()) {
        why = "the file could not be read whole";
        return ReadOutcome::Failed;
    }
    return ReadOutcome::Read;
}

std::optional<std::string> WriteTextFile(const std::string& path, const std::string& text) {
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::u8path(path).parent_path(), ec);
    // A folder that is already there gives no error here.
    if (ec) return ec.message();
    ec = WriteWholeFile(path, reinterpret_cast<const uint8_t*>(text.data()), text.size());
    if (ec) return ec.message();
    return std::nullopt;
}

}  // namespace zx::profiles_detail
