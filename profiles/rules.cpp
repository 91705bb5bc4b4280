/*
 * Chooses the profile for the program in front and carries the rule set to and from its JSON text.
 * ProfileFor walks the rules once, filters them with Matches and ranks the matching ones by
 * Specificity. Reading runs from ReadRules through ReadRuleSet to ReadRule; the first problem is
 * thrown as a Refusal, which ReadRules catches and hands on as `why`. RulesText is the other half
 * of ReadRuleSet: a member added to one must be added to the other, because the reader refuses
 * members it does not know.
 */
#include "profiles/rules.h"

#include <algorithm>
#include <tuple>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/text/ascii_case.h"
#include "profiles/profile_files.h"
#include "profiles/profile_library.h"
#include "settings_file/settings_file.h"

namespace zx {


namespace {

using Json = nlohmann::json;
using OrderedJson = nlohmann::ordered_json;

// Compared exactly, case included, when a file is read.
constexpr const char* kRulesFormatName = "zephyrix-rules";
// The refusal text in ReadRuleSet spells this number out, so raising it means changing that text
// too.
constexpr int kRulesFormatVersion = 1;

// A folder as compared: lower case, one kind of separator, no doubled or trailing one. The root
// becomes empty, so that adding "/" to it still gives a prefix of every path under it.
std::string FolderKey(std::string_view path) {
    // For example `D:\Games\\Foo\` becomes "d:/games/foo", and "/" becomes the empty key.
    std::string key;
    for (const char c : Lowered(path)) {
        const char d = c == '\\' ? '/' : c;
        if (d == '/' && !key.empty() && key.back() == '/') continue;
        key += d;
    }
    while (!key.empty() && key.back() == '/') key.pop_back();
    return key;
}

// The added "/" keeps the folder "d:/games" from taking "d:/games2/a.exe". The path must also be
// longer than the prefix, so a folder is not under itself.
bool Under(const std::string& folderKey, const std::string& pathKey) {
    const std::string prefix = folderKey + "/";
    return pathKey.size() > prefix.size() && pathKey.compare(0, prefix.size(), prefix) == 0;
}

// An empty part asks for nothing and so fits an untitled window as well.
bool TitleHas(const std::string& title, const std::string& part) {
    if (part.empty()) return true;
    return Lowered(title).find(Lowered(part)) != std::string::npos;
}

// Higher is more specific: a program's name over a folder, a title over none, a deeper folder
// over a shallower one.
std::tuple<int, int, std::size_t> Specificity(const ProgramRule& rule) {
    // The tuple compares from the left, so a title outweighs depth: a rule on D:\Games with a
    // title gives {0, 1, 1} and beats one on D:\Games\Foo\Bar without a title, {0, 0, 3}. For a
    // program rule the key stays empty and the depth is 0.
    const bool program = rule.kind == ProgramRule::Kind::Program;
    const std::string key = program ? std::string() : FolderKey(rule.program);
    return {program ? 1 : 0, rule.titleContains.empty() ? 0 : 1,
            static_cast<std::size_t>(std::count(key.begin(), key.end(), '/'))};
}

// The title narrows both kinds of rule, so it is tested first. A program rule then looks at the
// file name alone, wherever the program lies; a folder rule needs the full path and cannot match
// when that is empty.
bool Matches(const ProgramRule& rule, const FrontProgram& front) {
    if (!TitleHas(front.windowTitle, rule.titleContains)) return false;
    if (rule.kind == ProgramRule::Kind::Program) return SameIgnoringCase(rule.program, front.executableName);
    return !front.executablePath.empty() && Under(FolderKey(rule.program), FolderKey(front.executablePath));
}

// The first problem the reader finds ends the read; this carries it out.
struct Refusal {
    std::string why;
};
// Being noreturn, it lets the readers below use a value straight after its check, without an else
// branch.
[[noreturn]] void Refuse(std::string why) { throw Refusal{std::move(why)}; }

std::string Quoted(std::string_view text) { return "\"" + Printable(text) + "\""; }

// Refusing a misspelt member matters: if "titel" were passed over, the rule would silently apply
// to windows of every title.
void OnlyKnownMembers(const Json& object, const std::string& where, std::initializer_list<std::string_view> names) {
    for (const auto& member : object.items())
        if (std::find(names.begin(), names.end(), member.key()) == names.end())
            Refuse(where + " has an unknown member " + Quoted(member.key()));
}

// The reference returned points into `value`, so copy the text before the JSON goes away, as the
// callers here do.
const std::string& TextIn(const Json& value, const std::string& where) {
    if (!value.is_string()) Refuse(where + " is not a text");
    if (value.get_ref<const std::string&>().empty()) Refuse(where + " is empty");
    return value.get_ref<const std::string&>();
}

// Only an absent member takes the default; a null one is refused, unlike the null that "default"
// may hold.
bool SwitchIn(const Json& object, const char* name, bool otherwise) {
    const auto it = object.find(name);
    if (it == object.end()) return otherwise;
    if (!it->is_boolean()) Refuse(std::string("\"") + name + "\" is neither true nor false");
    return it->get<bool>();
}

ProgramRule ReadRule(const Json& value, const std::string& where) {
    if (!value.is_object()) Refuse(where + " is not an object");
    OnlyKnownMembers(value, where, {"program", "folder", "title", "profile"});
    const bool program = value.contains("program");
    const bool folder = value.contains("folder");
    // Equal flags mean that both members are present or both are missing, and either way the
    // rule's kind is undecided.
    if (program == folder) Refuse(where + " must name either a \"program\" or a \"folder\"");
    ProgramRule rule;
    rule.kind = program ? ProgramRule::Kind::Program : ProgramRule::Kind::Folder;
    // Indexing a const JSON object requires the key to exist, which the contains() tests have
    // settled.
    rule.program = program ? TextIn(value["program"], where + ".program") : TextIn(value["folder"], where + ".folder");
    if (value.contains("title")) rule.titleContains = TextIn(value["title"], where + ".title");
    if (!value.contains("profile")) Refuse(where + " has no \"profile\"");
    rule.profile = TextIn(value["profile"], where + ".profile");
    return rule;
}

RuleSet ReadRuleSet(const Json& root) {
    if (!root.is_object()) Refuse("it is not a JSON object");
    // This comes before the format and version checks, so a file of another kind that has extra
    // members is refused for the member, not for its format.
    OnlyKnownMembers(root, "it", {"format", "version", "following", "start_at_sign_in", "default", "rules"});
    const auto format = root.find("format");
    if (format == root.end() || !format->is_string() || format->get_ref<const std::string&>() != kRulesFormatName)
        Refuse(std::string("it is not a rules file (\"format\": \"") + kRulesFormatName + "\")");
    const auto version = root.find("version");
    if (version == root.end() || !version->is_number_integer()) Refuse("its \"version\" is not a whole number");
    // The parser stores whole numbers from zero up as unsigned, so -1 fails here, while 1.0 has
    // already failed as no integer.
    if (!version->is_number_unsigned() || version->get<uint64_t>() != static_cast<uint64_t>(kRulesFormatVersion))
        Refuse("its version " + version->dump() + " is unknown (this program reads version 1)");
    RuleSet rules;
    rules.following = SwitchIn(root, "following", true);
    rules.startAtSignIn = SwitchIn(root, "start_at_sign_in", false);
    // Absent and null both leave the default unset; an empty text is refused.
    if (const auto fallback = root.find("default"); fallback != root.end() && !fallback->is_null())
        rules.defaultProfile = TextIn(*fallback, "\"default\"");
    if (const auto list = root.find("rules"); list != root.end()) {
        if (!list->is_array()) Refuse("\"rules\" is not a list");
        for (std::size_t i = 0; i < list->size(); ++i)
            rules.rules.push_back(ReadRule((*list)[i], "rules[" + std::to_string(i) + "]"));
    }
    return rules;
}

}  // namespace

std::optional<std::string> ProfileFor(const RuleSet& rules, const FrontProgram& program) {
    if (program.ours) return std::nullopt;
    const ProgramRule* best = nullptr;
    // The strict comparison keeps the earlier of two equally specific rules, so the order in the
    // list decides ties.
    for (const ProgramRule& rule : rules.rules)
        if (Matches(rule, program) && (!best || Specificity(rule) > Specificity(*best))) best = &rule;
    if (best) return best->profile;
    return rules.defaultProfile;
}

// The title is left out of the comparison, so two rules for one program with different titles both
// answer true.
bool IsRuleFor(const ProgramRule& rule, const std::string& programOrFolder) {
    if (rule.kind == ProgramRule::Kind::Program) return SameIgnoringCase(rule.program, programOrFolder);
    return FolderKey(rule.program) == FolderKey(programOrFolder);
}

std::string RulesFilePath(const std::string& profilesFolder) { return profilesFolder + "/rules.json"; }

// `why` may be null and is written only on failure. A missing file gives a default RuleSet: no
// rules, no default profile, following switched on.
std::optional<RuleSet> ReadRules(const std::string& path, std::string* why) {
    std::string text;
    std::string failure;
    switch (profiles_detail::ReadSmallFile(path, text, failure)) {
        case profiles_detail::ReadOutcome::Missing: return RuleSet{};
        case profiles_detail::ReadOutcome::Failed: break;
        case profiles_detail::ReadOutcome::TooLarge: failure = "it is larger than a rules file can be"; break;
        case profiles_detail::ReadOutcome::Read: {
            // With exceptions switched off, bad syntax comes back as a discarded value.
            const Json root = Json::parse(text, nullptr, false);
            if (root.is_discarded()) {
                failure = "it is not JSON";
                break;
            }
            try {
                return ReadRuleSet(root);
            } catch (const Refusal& refusal) {
                failure = refusal.why;
            }
            break;
        }
    }
    if (why) *why = failure;
    return std::nullopt;
}

std::string RulesText(const RuleSet& rules) {
    // The ordered kind keeps members as inserted, so the format and version head the text.
    OrderedJson root;
    root["format"] = kRulesFormatName;
    root["version"] = kRulesFormatVersion;
    root["following"] = rules.following;
    root["start_at_sign_in"] = rules.startAtSignIn;
    root["default"] = rules.defaultProfile ? OrderedJson(*rules.defaultProfile) : OrderedJson();
    root["rules"] = OrderedJson::array();
    for (const ProgramRule& rule : rules.rules) {
        OrderedJson entry;
        entry[rule.kind == ProgramRule::Kind::Program ? "program" : "folder"] = rule.program;
        // An empty title has to be left out: TextIn refuses empty texts, and the whole file would
        // be unreadable.
        if (!rule.titleContains.empty()) entry["title"] = rule.titleContains;
        entry["profile"] = rule.profile;
        root["rules"].push_back(std::move(entry));
    }
    // The replace handler puts a substitute character for invalid UTF-8, where the default handler
    // would throw.
    return root.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

bool WriteRules(const std::string& path, const RuleSet& rules, std::string* why) {
    const std::optional<std::string> failed = profiles_detail::WriteTextFile(path, RulesText(rules));
    if (failed && why) *why = *failed;
    return !failed;
}

std::vector<ProgramRule> ForgetProfile(RuleSet& rules, const std::string& profile) {
    std::vector<ProgramRule> removed;
    // remove_if calls this once per rule, so a removed rule is copied exactly once, before others
    // are moved over it.
    const auto names = [&](const ProgramRule& rule) {
        if (!SameProfileName(rule.profile, profile)) return false;
        removed.push_back(rule);
        return true;
    };
    rules.rules.erase(std::remove_if(rules.rules.begin(), rules.rules.end(), names), rules.rules.end());
    if (rules.defaultProfile && SameProfileName(*rules.defaultProfile, profile)) rules.defaultProfile.reset();
    return removed;
}

// `from` must not refer to a name inside `rules`: the first assignment would change it halfway
// through the loop.
void RenameProfileInRules(RuleSet& rules, const std::string& from, const std::string& to) {
    for (ProgramRule& rule : rules.rules)
        if (SameProfileName(rule.profile, from)) rule.profile = to;
    if (rules.defaultProfile && SameProfileName(*rules.defaultProfile, from)) rules.defaultProfile = to;
}

}  // namespace zx
