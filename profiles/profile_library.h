// Named profiles: each a settings file in one folder of the user's configuration, kept by name.
// Writes replace a file whole (a temporary beside it, then a rename), so a crash never leaves half
// a profile; a file that cannot be read as a settings file is set aside (renamed to end in
// ".broken") and reported once, never dropped silently.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "settings_file/settings_file.h"

namespace zx {

// Where the profiles and the rules live: the window's configuration folder (its
// QStandardPaths::AppConfigLocation: $XDG_CONFIG_HOME or ~/.config, or %LOCALAPPDATA% on Windows,
// then "Zephyrix_Config") and "profiles" in it. The console and the window compute the same.
std::string DefaultProfilesFolder();

// Whether two names are one profile's: ASCII letters without regard to case, all else as it is.
bool SameProfileName(const std::string& a, const std::string& b);

// Renames a damaged file to end in ".broken" (numbered where an earlier one is there: "x.json.2.broken");
// the new path, or nothing with `why`.
std::optional<std::string> SetFileAside(const std::string& path, std::string* why = nullptr);

class ProfileLibrary {
public:
    explicit ProfileLibrary(std::string folder);

    const std::string& Folder() const { return folder_; }

    // Why a name cannot be a profile's: empty, longer than 64 characters, a path separator, a
    // control character, a name the system keeps for itself ("CON", "." ...), a leading or trailing
    // blank or dot. Nothing when it can.
    static std::optional<std::string> WhyNotAName(const std::string& name);

    // The profiles' names, sorted without regard to case. Damaged files met on the way are set
    // aside and reported through TakeProblems.
    std::vector<std::string> Names();
    bool Has(const std::string& name);
    // A profile's settings, or nothing with `why` (no such profile; damaged, and set aside).
    std::optional<SettingsParts> Read(const std::string& name, std::string* why = nullptr);
    // Writes the settings as a profile of that name, replacing one there; false with `why`.
    bool Save(const std::string& name, const SettingsParts& settings, std::string* why = nullptr);
    bool Rename(const std::string& from, const std::string& to, std::string* why = nullptr);
    bool Remove(const std::string& name, std::string* why = nullptr);

    // What was set aside since the last call, one line each, each file once.
    std::vector<std::string> TakeProblems();

    // The file a profile of this name is kept in (whether or not it is there).
    std::string PathOf(const std::string& name) const;

private:
    // The name as its file spells it: the same name in another case where no file has it exactly.
    std::optional<std::string> Find(const std::string& name) const;
    // The profile under exactly this name; a damaged one is set aside and reported.
    std::optional<SettingsParts> Load(const std::string& name, std::string& why, bool* damaged);

    std::string folder_;
    std::vector<std::string> problems_;
};

}  // namespace zx
