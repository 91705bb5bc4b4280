// What the profile library and the rules file share: whole small files in and out.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zx::profiles_detail {

enum class ReadOutcome { Read, Missing, Failed, TooLarge };
// A regular file of at most kMaxSettingsFileSize bytes; `why` says why it could not be read.
ReadOutcome ReadSmallFile(const std::string& path, std::string& text, std::string& why);

// The text as the whole file, its folder made first; the system's reason when it fails.
std::optional<std::string> WriteTextFile(const std::string& path, const std::string& text);

}  // namespace zx::profiles_detail
