/*
 * Keeps each profile as a settings file in one folder and lists that folder anew whenever a name
 * is looked up, so there is no index to fall out of step with the disk. Read, Save, Rename and
 * Remove first turn the caller's spelling into the file's through Find, then build the path with
 * PathOf. Contents are judged in Load, which sets damaged files aside; Names loads what it lists,
 * so even listing can rename files. The messages about damaged files gather in problems_ until
 * TakeProblems empties it.
 */
#include "profiles/profile_library.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <utility>

#include "platform/fs/user_folders.h"
#include "platform/text/ascii_case.h"
#include "profiles/profile_files.h"


namespace zx {

namespace fs = std::filesystem;
using profiles_detail::ReadOutcome;

namespace {

constexpr const char* kExtension = ".json";
constexpr std::size_t kMaxNameLength = 64;
// The rules file lies among the profiles, so no profile may take its name.
constexpr const char* kRulesStem = "rules";

std::string Quoted(const std::string& name) { return "\"" + Printable(name, kMaxNameLength) + "\""; }

std::string NoSuchProfile(const std::string& name) { return "no profile is called " + Quoted(name); }

std::size_t CharacterCount(const std::string& text) {
    // Counts the bytes that are not UTF-8 continuation bytes (10xxxxxx), so "é", stored as C3 A9,
    // is one character of the 64, not two.
    return static_cast<std::size_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// Devices Windows finds under these names in any folder, whatever extension follows.
bool IsDeviceName(const std::string& name) {
    // Only what stands before the first dot matters, less its trailing blanks: "Con .old" becomes
    // "con" and is refused.
    std::string base = Lowered(name.substr(0, name.find('.')));
    while (!base.empty() && base.back() == ' ') base.pop_back();
    static constexpr std::array<const char*, 4> kDevices = {"con", "prn", "aux", "nul"};
    if (std::find(kDevices.begin(), kDevices.end(), base) != kDevices.end()) return true;
    // Matches com1 to com9 and lpt1 to lpt9; "com0" and "com10" pass as ordinary names.
    return base.size() == 4 && (base.rfind("com", 0) == 0 || base.rfind("lpt", 0) == 0) && base[3] >= '1' &&
           base[3] <= '9';
}

// A profile's file under the folder: its name before ".json".
std::optional<std::string> ProfileNameOf(const fs::directory_entry& entry) {
    std::error_code ec;
    // A folder called "x.json", or an entry whose type cannot be found out, is no profile.
    if (!entry.is_regular_file(ec)) return std::nullopt;
    const std::string file = entry.path().filename().u8string();
    const std::size_t length = std::char_traits<char>::length(kExtension);
    // The ending must match exactly, which also keeps "x.json.broken" and "x.json.renaming" out of
    // the library. A file called just ".json" would leave an empty name and is passed over.
    if (file.size() <= length || file.compare(file.size() - length, length, kExtension) != 0) return std::nullopt;
    std::string name = file.substr(0, file.size() - length);
    if (SameIgnoringCase(name, kRulesStem)) return std::nullopt;
    return name;
}

std::vector<std::string> FileNames(const std::string& folder) {
    std::vector<std::string> names;
    std::error_code ec;
    // A folder that does not exist yet sets `ec` and gives an empty list, not an error.
    for (fs::directory_iterator it(fs::u8path(folder), ec), end; !ec && it != end; it.increment(ec))
        if (std::optional<std::string> name = ProfileNameOf(*it)) names.push_back(std::move(*name));
    return names;
}

}  // namespace

bool SameProfileName(const std::string& a, const std::string& b) { return SameIgnoringCase(a, b); }

std::string DefaultProfilesFolder() {
    return UserFolderPath(UserFolder::Config) + "/" + kWindowApplicationName + "/profiles";
}

std::optional<std::string> SetFileAside(const std::string& path, std::string* why) {
    // Earlier damaged copies stay: each gets a number of its own.
    for (int n = 1; n < 1000; ++n) {
        const std::string aside = path + (n == 1 ? "" : "." + std::to_string(n)) + ".broken";
        std::error_code ec;
        // The rename below could replace a file already there, so a taken name is skipped.
        // symlink_status looks at the link itself: a link that leads nowhere still counts as
        // taken.
        if (fs::exists(fs::symlink_status(fs::u8path(aside), ec))) continue;
        fs::rename(fs::u8path(path), fs::u8path(aside), ec);
        if (ec) {
            if (why) *why = ec.message();
            return std::nullopt;
        }
        return aside;
    }
    if (why) *why = "too many damaged copies are kept beside it";
    return std::nullopt;
}

ProfileLibrary::ProfileLibrary(std::string folder) : folder_(std::move(folder)) {}

std::optional<std::string> ProfileLibrary::WhyNotAName(const std::string& name) {
    // Must come first: front() and back() below need at least one character.
    if (name.empty()) return "it is empty";
    if (CharacterCount(name) > kMaxNameLength) return "it is longer than 64 characters";
    for (const char c : name) {
        // Where char is signed, the bytes of non-ASCII letters are negative and would pass for
        // control characters without this cast.
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F) return "it holds a control character";
        if (std::string_view("/\\:*?\"<>|").find(c) != std::string_view::npos)
            return std::string("it holds \"") + c + "\"";
    }
    if (name.front() == ' ' || name.front() == '.' || name.back() == ' ' || name.back() == '.')
        return "it begins or ends with a blank or a dot";
    if (IsDeviceName(name)) return "Windows keeps it for a device";
    if (SameIgnoringCase(name, kRulesStem)) return "the rules file has it";
    return std::nullopt;
}

// Joins the name as given, without checking it or matching its case; callers that mean an existing
// file pass what Find returned.
std::string ProfileLibrary::PathOf(const std::string& name) const { return folder_ + "/" + name + kExtension; }

std::optional<std::string> ProfileLibrary::Find(const std::string& name) const {
    std::optional<std::string> found;
    for (const std::string& candidate : FileNames(folder_)) {
        // An exact match wins at once. Where the file system tells case apart, "Game" and "game"
        // can both exist, and each must stay reachable; asking for "GAME" then gives whichever is
        // listed first.
        if (candidate == name) return candidate;
        if (!found && SameIgnoringCase(candidate, name)) found = candidate;
    }
    return found;
}

// Missing and unreadable files return early with `damaged` still false and stay untouched, since
// neither says anything about the contents. Only a file that is too large or does not parse goes
// on to be set aside and noted in problems_.
std::optional<SettingsParts> ProfileLibrary::Load(const std::string& name, std::string& why, bool* damaged) {
    if (damaged) *damaged = false;
    std::string text;
    std::string failure;
    switch (profiles_detail::ReadSmallFile(PathOf(name), text, failure)) {
        case ReadOutcome::Missing:
            why = NoSuchProfile(name);
            return std::nullopt;
        case ReadOutcome::Failed:
            why = "the profile " + Quoted(name) + " cannot be read: " + failure;
            return std::nullopt;
        case ReadOutcome::TooLarge:
            failure = "it is larger than a settings file can be";
            break;
        case ReadOutcome::Read: {
            SettingsParse parse = ParseSettingsFile(text);
            if (parse.settings) return std::move(parse.settings);
            failure = parse.error;
            break;
        }
    }
    if (damaged) *damaged = true;
    std::string notMoved;
    const std::optional<std::string> aside = SetFileAside(PathOf(name), &notMoved);
    why = "the profile " + Quoted(name) + " is damaged (" + failure + ")" +
          (aside ? "; it is set aside as " + fs::u8path(*aside).filename().u8string()
                 : " and cannot be set aside: " + notMoved);
    // Noted here as well as in `why`, because Names drops `why` and the damage would otherwise go
    // unmentioned.
    problems_.push_back(why);
    return std::nullopt;
}

std::vector<std::string> ProfileLibrary::Names() {
    std::vector<std::string> names;
    for (const std::string& name : FileNames(folder_)) {
        std::string why;
        bool damaged = false;
        // A profile that cannot be read for a reason of the system's is still there.
        Load(name, why, &damaged);
        if (!damaged) names.push_back(name);
    }
    std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        // Names equal but for case fall back to byte order, so "Game" comes before "game" whatever
        // order the folder lists them in.
        const std::string la = Lowered(a), lb = Lowered(b);
        return la != lb ? la < lb : a < b;
    });
    return names;
}

// Looks at file names only: a damaged profile counts as there until something loads it.
bool ProfileLibrary::Has(const std::string& name) { return Find(name).has_value(); }

std::optional<SettingsParts> ProfileLibrary::Read(const std::string& name, std::string* why) {
    std::string reason;
    std::optional<SettingsParts> settings;
    if (const std::optional<std::string> found = Find(name)) settings = Load(*found, reason, nullptr);
    else reason = NoSuchProfile(name);
    // `why` is written only on failure; on success the caller's string stays as it was.
    if (!settings && why) *why = reason;
    return settings;
}

bool ProfileLibrary::Save(const std::string& name, const SettingsParts& settings, std::string* why) {
    std::string reason;
    if (const std::optional<std::string> bad = WhyNotAName(name)) {
        reason = Quoted(name) + " cannot be a profile's name: " + *bad;
    } else {
        const std::string text = WriteSettingsFile(settings);
        // Only what reads back is kept: a profile is never written damaged.
        const SettingsParse check = ParseSettingsFile(text);
        // Checked before anything is written, so a refused save leaves an earlier profile of that
        // name as it was.
        if (!check.settings) {
            reason = "the profile " + Quoted(name) + " is not saved: " + check.error;
        } else {
            // Saving "game" while "Game.json" exists replaces that file and keeps its spelling,
            // instead of adding a second profile that differs only in case.
            const std::string path = PathOf(Find(name).value_or(name));
            const std::optional<std::string> failed = profiles_detail::WriteTextFile(path, text);
            if (!failed) return true;
            reason = "the profile " + Quoted(name) + " is not saved: " + *failed;
        }
    }
    if (why) *why = reason;
    return false;
}

bool ProfileLibrary::Rename(const std::string& from, const std::string& to, std::string* why) {
    std::string reason;
    const std::optional<std::string> source = Find(from);
    // When only the case changes, this finds the source itself: going from "game" to "Game" with
    // one file, both lookups give "game", which is no clash. If "Game.json" is also there, it is
    // found exactly and the rename is refused.
    const std::optional<std::string> taken = Find(to);
    if (const std::optional<std::string> bad = WhyNotAName(to)) {
        reason = Quoted(to) + " cannot be a profile's name: " + *bad;
    } else if (!source) {
        reason = NoSuchProfile(from);
    } else if (taken && *taken != *source) {
        reason = "a profile is already called " + Quoted(*taken);
    } else {
        std::error_code ec;
        // Renaming to the very same spelling takes the other branch, where renaming a file to
        // itself changes nothing and succeeds.
        if (taken && *source != to) {
            // Only the case changes: on a file system that ignores case the file may keep its
            // old name when renamed in one step, so it goes through a name of its own first.
            const fs::path between = fs::u8path(PathOf(*source) + ".renaming");
            fs::rename(fs::u8path(PathOf(*source)), between, ec);
            if (!ec) {
                fs::rename(between, fs::u8path(PathOf(to)), ec);
                if (ec) {
                    // Kept apart from `ec`, so putting the file back does not overwrite the reason
                    // reported below. Without the way back, the profile would stay under a name
                    // the library does not list.
                    std::error_code back;
                    fs::rename(between, fs::u8path(PathOf(*source)), back);
                }
            }
        } else {
            fs::rename(fs::u8path(PathOf(*source)), fs::u8path(PathOf(to)), ec);
        }
        if (!ec) return true;
        reason = "the profile " + Quoted(from) + " is not renamed: " + ec.message();
    }
    if (why) *why = reason;
    return false;
}

bool ProfileLibrary::Remove(const std::string& name, std::string* why) {
    std::string reason;
    if (const std::optional<std::string> found = Find(name)) {
        std::error_code ec;
        // remove gives false with no error when the file vanished after Find saw it, hence the
        // wording of its own below.
        if (fs::remove(fs::u8path(PathOf(*found)), ec)) return true;
        reason = "the profile " + Quoted(name) + " is not removed: " + (ec ? ec.message() : "it is gone");
    } else {
        reason = NoSuchProfile(name);
    }
    if (why) *why = reason;
    return false;
}

// Hands the messages over and leaves the list empty, so the next call returns only what was noted
// since.
std::vector<std::string> ProfileLibrary::TakeProblems() { return std::exchange(problems_, {}); }

}  // namespace zx
