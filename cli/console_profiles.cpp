/*
 * Carries out the profile and rule commands on the profile library and on the rules file kept in
 * its folder. Every edit of the rules passes through ChangeRules, which loads them, runs the
 * command's lambda on them and writes them back only if they differ. Removing or renaming a
 * profile acts on the library first and on the rules after it, so a profile the library refuses to
 * touch leaves the rules alone. Only ProfileSave reaches the receiver; ReadProfile merely fills in
 * the settings that its caller goes on to apply.
 */
#include "cli/console_profiles.h"

#include <algorithm>
#include <ostream>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace zx::cli {

namespace {

using OrderedJson = nlohmann::ordered_json;

// With the replace handler, bytes that are not valid UTF-8 come out as a replacement character;
// the library's default handler would throw on such a name or path.
std::string Dumped(const OrderedJson& json) {
    return json.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

std::string Quoted(const std::string& text) { return "\"" + Printable(text, 200) + "\""; }

void Warn(const Console& console, const std::vector<std::string>& problems) {
    for (const std::string& problem : problems) console.err << "zephyrix: " << problem << "\n";
}

int NoSuchProfile(const Console& console, const std::string& name) {
    return Fail(console, kExitBadInput, "no profile is called " + Quoted(name) + " (see zephyrix profile list)");
}

// The rules as the file holds them; a damaged file is set aside, said once, and no rules are taken.
bool LoadRules(ProfileLibrary& library, const Console& console, RuleSet& rules, int& failure) {
    const std::string path = RulesFilePath(library.Folder());
    std::string why;
    // An empty result means the file could not be taken as rules, and `why` then holds the reason
    // used in both messages below.
    if (std::optional<RuleSet> read = ReadRules(path, &why)) {
        rules = std::move(*read);
        return true;
    }
    std::string notMoved;
    // The damaged file has to be moved before this returns true, because ChangeRules may then
    // write new rules to the same path and would replace what the user had there.
    const std::optional<std::string> aside = SetFileAside(path, &notMoved);
    if (!aside) {
        failure = Fail(console, kExitBadInput,
                       Printable(path, 200) + ": " + why + "; it cannot be set aside: " + notMoved);
        return false;
    }
    console.err << "zephyrix: " << Printable(path, 200) << ": " << why << "; it is set aside as "
                << Printable(*aside, 200) << " and no rules are kept\n";
    // The command goes on from an empty set, so a `rule add` after this writes a file with that
    // one rule.
    rules = RuleSet{};
    return true;
}

int SaveRules(ProfileLibrary& library, const Console& console, const RuleSet& rules) {
    const std::string path = RulesFilePath(library.Folder());
    std::string why;
    if (!WriteRules(path, rules, &why)) return Fail(console, kExitBadInput, Printable(path, 200) + ": " + why);
    return kExitDone;
}

// Changes the rules as `change` says and writes them where anything changed.
template <typename Change>
int ChangeRules(ProfileLibrary& library, const Console& console, Change change) {
    RuleSet rules;
    int failure = kExitDone;
    if (!LoadRules(library, console, rules, failure)) return failure;
    // The copy is what the result is compared with: `rule following on` while following is already
    // on leaves the two equal, and the file is not written.
    const RuleSet before = rules;
    // A refusal returns before anything is saved, so whatever the lambda did to the local set is
    // dropped with it.
    if (const int refused = change(rules); refused != kExitDone) return refused;
    return rules == before ? kExitDone : SaveRules(library, console, rules);
}

// A program rule for game.exe with the title text Boss and the profile Arcade reads: program
// game.exe, title "Boss" -> Arcade.
std::string RuleText(const ProgramRule& rule) {
    std::string text = rule.kind == ProgramRule::Kind::Program ? "program " : "folder ";
    text += Printable(rule.program, 200);
    if (!rule.titleContains.empty()) text += ", title " + Quoted(rule.titleContains);
    return text + " -> " + Printable(rule.profile, 200);
}

}  // namespace

int ProfileList(ProfileLibrary& library, const Console& console, bool json) {
    const std::vector<std::string> names = library.Names();
    // Problems go to `err`, so `out` carries nothing but the names or the JSON, and a script can
    // parse it.
    Warn(console, library.TakeProblems());
    if (json) {
        OrderedJson list = OrderedJson::array();
        // The two pairs form one object, and the ordered JSON type keeps "name" ahead of "file".
        for (const std::string& name : names) list.push_back({{"name", name}, {"file", library.PathOf(name)}});
        console.out << Dumped(list);
    } else {
        for (const std::string& name : names) console.out << name << "\n";
    }
    return kExitDone;
}

int CheckProfileName(const Console& console, const std::string& name) {
    if (const std::optional<std::string> why = ProfileLibrary::WhyNotAName(name))
        return Fail(console, kExitBadInput, Quoted(name) + " cannot be a profile's name: " + *why);
    return kExitDone;
}

int ProfileSave(ReceiverPort& port, ProfileLibrary& library, const Console& console, const std::string& name) {
    ReceiverSettings held;
    if (const int result = ReadReceiver(port, console, held); result != kExitDone) return result;
    // Checked before Save, so settings that a file cannot represent never reach the library. The
    // exit code is the receiver's, since the fault lies in what it holds and not in the command.
    if (const std::optional<std::string> why = SettingsFileCannotHold(held))
        return Fail(console, kExitReceiverError, "nothing saved: " + *why);
    std::string why;
    if (!library.Save(name, SettingsParts::Whole(held), &why)) return Fail(console, kExitBadInput, why);
    return kExitDone;
}

int ReadProfile(ProfileLibrary& library, const Console& console, const std::string& name, SettingsParts& settings) {
    if (!library.Has(name)) return NoSuchProfile(console, name);
    std::string why;
    std::optional<SettingsParts> read = library.Read(name, &why);
    library.TakeProblems();  // the failure says it
    if (!read) return Fail(console, kExitBadInput, why);
    // Assigned only on success; after a failure the caller's settings are as they were.
    settings = std::move(*read);
    return kExitDone;
}

int ProfileRemove(ProfileLibrary& library, const Console& console, const std::string& name) {
    if (!library.Has(name)) return NoSuchProfile(console, name);
    std::string why;
    if (!library.Remove(name, &why)) return Fail(console, kExitBadInput, why);
    return ChangeRules(library, console, [&](RuleSet& rules) -> int {
        // ForgetProfile hands back the rules it took out, so each can be named to the user, who
        // did not ask for them by name.
        for (const ProgramRule& rule : ForgetProfile(rules, name))
            console.err << "zephyrix: the rule " << RuleText(rule) << " goes with the profile\n";
        return kExitDone;
    });
}

int ProfileRename(ProfileLibrary& library, const Console& console, const std::string& from, const std::string& to) {
    // The new name is judged before the old one is looked up, so a bad new name is the one
    // reported when both are wrong.
    if (const int bad = CheckProfileName(console, to); bad != kExitDone) return bad;
    if (!library.Has(from)) return NoSuchProfile(console, from);
    std::string why;
    if (!library.Rename(from, to, &why)) return Fail(console, kExitBadInput, why);
    return ChangeRules(library, console, [&](RuleSet& rules) -> int {
        RenameProfileInRules(rules, from, to);
        return kExitDone;
    });
}

int RuleList(ProfileLibrary& library, const Console& console, bool json) {
    RuleSet rules;
    int failure = kExitDone;
    if (!LoadRules(library, console, rules, failure)) return failure;
    if (json) {
        console.out << RulesText(rules);
        return kExitDone;
    }
    console.out << "following: " << (rules.following ? "on" : "off") << "\n";
    console.out << "start at sign-in: " << (rules.startAtSignIn ? "on" : "off") << "\n";
    const std::string fallback =
        rules.defaultProfile ? Printable(*rules.defaultProfile, 200) : "none (the receiver is left as it is)";
    console.out << "default: " << fallback << "\n";
    for (const ProgramRule& rule : rules.rules) console.out << RuleText(rule) << "\n";
    return kExitDone;
}

int RuleAdd(ProfileLibrary& library, const Console& console, const ProgramRule& rule) {
    // Both separators are refused on every system: C:/Games/game.exe fails here, while the same
    // text with --folder passes.
    if (rule.kind == ProgramRule::Kind::Program && rule.program.find_first_of("/\\") != std::string::npos)
        return Fail(console, kExitBadInput,
                    Quoted(rule.program) +
                        " is a path; give an executable's file name (game.exe), or a folder with --folder");
    if (rule.program.empty()) return Fail(console, kExitBadInput, "PROGRAM is empty");
    if (!library.Has(rule.profile)) return NoSuchProfile(console, rule.profile);
    return ChangeRules(library, console, [&](RuleSet& rules) -> int {
        // A rule counts as the same when kind, program and title text all agree, so one program
        // can have several rules with different titles. A match is replaced where it stands; a new
        // rule goes to the end of the list.
        const auto same = std::find_if(rules.rules.begin(), rules.rules.end(), [&](const ProgramRule& held) {
            return held.kind == rule.kind && IsRuleFor(held, rule.program) &&
                   SameProfileName(held.titleContains, rule.titleContains);
        });
        if (same != rules.rules.end()) *same = rule;
        else rules.rules.push_back(rule);
        return kExitDone;
    });
}

int RuleRemove(ProfileLibrary& library, const Console& console, const std::string& programOrFolder) {
    return ChangeRules(library, console, [&](RuleSet& rules) -> int {
        // Neither kind nor title is compared, so a program with three titled rules loses all
        // three. When nothing matches, remove_if returns the end of the list and has moved
        // nothing, which is what the test below relies on.
        const auto end = std::remove_if(rules.rules.begin(), rules.rules.end(),
                                        [&](const ProgramRule& rule) { return IsRuleFor(rule, programOrFolder); });
        if (end == rules.rules.end())
            return Fail(console, kExitBadInput,
                        "no rule is for " + Quoted(programOrFolder) + " (see zephyrix rule list)");
        rules.rules.erase(end, rules.rules.end());
        return kExitDone;
    });
}

int RuleDefault(ProfileLibrary& library, const Console& console, const std::optional<std::string>& profile) {
    // No profile given means no default, so there is nothing to look up.
    if (profile && !library.Has(*profile)) return NoSuchProfile(console, *profile);
    return ChangeRules(library, console, [&](RuleSet& rules) -> int {
        rules.defaultProfile = profile;
        return kExitDone;
    });
}

int RuleFollowing(ProfileLibrary& library, const Console& console, bool on) {
    return ChangeRules(library, console, [&](RuleSet& rules) -> int {
        rules.following = on;
        return kExitDone;
    });
}

}  // namespace zx::cli
