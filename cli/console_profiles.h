// The console program's profile and rule commands. The library and the rules are files of the
// user's own, so these take no receiver lock; only saving what the receiver holds and applying a
// profile talk to the receiver, and the caller holds the locks for them.
#pragma once

#include <optional>
#include <string>

#include "cli/console_commands.h"
#include "profiles/profile_library.h"
#include "profiles/rules.h"

namespace zx::cli {

int ProfileList(ProfileLibrary& library, const Console& console, bool json);
// A profile's name checked, before the receiver is asked anything.
int CheckProfileName(const Console& console, const std::string& name);
// Saves the receiver's settings whole under the name.
int ProfileSave(ReceiverPort& port, ProfileLibrary& library, const Console& console, const std::string& name);
// The profile to apply, read before the receiver is asked anything.
int ReadProfile(ProfileLibrary& library, const Console& console, const std::string& name, SettingsParts& settings);
// Rules that name the profile go with it (and the default is none where it was the profile).
int ProfileRemove(ProfileLibrary& library, const Console& console, const std::string& name);
// Rules that name the profile follow it to its new name.
int ProfileRename(ProfileLibrary& library, const Console& console, const std::string& from, const std::string& to);

int RuleList(ProfileLibrary& library, const Console& console, bool json);
// Replaces the rule for the same program or folder and title, else adds one.
int RuleAdd(ProfileLibrary& library, const Console& console, const ProgramRule& rule);
// Removes every rule for the program or folder.
int RuleRemove(ProfileLibrary& library, const Console& console, const std::string& programOrFolder);
// Nothing: leave the receiver as it is where no rule matches.
int RuleDefault(ProfileLibrary& library, const Console& console, const std::optional<std::string>& profile);
int RuleFollowing(ProfileLibrary& library, const Console& console, bool on);

}  // namespace zx::cli
