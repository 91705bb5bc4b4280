// Which profile the program in front asks for: a rule per program (its executable's file name, or
// every program under a folder, either optionally narrowed by a window-title substring), and a
// default profile or "leave the receiver as it is" when no rule matches. Kept in one versioned
// file beside the profiles ("rules.json").
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/ui/front_window.h"

namespace zx {

struct ProgramRule {
    enum class Kind { Program, Folder };
    Kind kind = Kind::Program;
    std::string program;        // an executable's file name (Program) or a folder's path (Folder)
    std::string titleContains;  // empty: any title
    std::string profile;
    bool operator==(const ProgramRule& o) const {
        return kind == o.kind && program == o.program && titleContains == o.titleContains && profile == o.profile;
    }
};

struct RuleSet {
    std::vector<ProgramRule> rules;
    std::optional<std::string> defaultProfile;  // nothing: leave the receiver as it is
    bool following = true;                      // the switch; following runs while it is on and a rule exists
    bool startAtSignIn = false;
    bool operator==(const RuleSet& o) const {
        return rules == o.rules && defaultProfile == o.defaultProfile && following == o.following &&
               startAtSignIn == o.startAtSignIn;
    }
};

// The profile the program asks for: the most specific matching rule (a program's name over a
// folder, a deeper folder over a shallower, a rule with a title over one without), else the
// default; nothing for "leave as it is". Names and folders compare without regard to case; a
// folder matches the programs anywhere under it. A window of our own asks for nothing.
std::optional<std::string> ProfileFor(const RuleSet& rules, const FrontProgram& program);

// Whether the rule is the one for this program or folder, the two compared as ProfileFor compares them.
bool IsRuleFor(const ProgramRule& rule, const std::string& programOrFolder);

// A profile removed: the rules and the default that name it go too; the rules removed.
std::vector<ProgramRule> ForgetProfile(RuleSet& rules, const std::string& profile);
// A profile renamed: the rules and the default that name it follow.
void RenameProfileInRules(RuleSet& rules, const std::string& from, const std::string& to);

// The rules file: read (a missing file is no rules; a damaged one is refused with `why`, and the
// caller sets it aside) and written (whole, through a temporary beside it).
std::string RulesFilePath(const std::string& profilesFolder);
std::optional<RuleSet> ReadRules(const std::string& path, std::string* why);
bool WriteRules(const std::string& path, const RuleSet& rules, std::string* why);
// The rules file's text, ending with a line break.
std::string RulesText(const RuleSet& rules);

}  // namespace zx
