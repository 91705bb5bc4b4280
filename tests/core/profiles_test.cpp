// Profiles that follow the program in front: which profile a program asks for, the follower's
// decisions on a clock of the test's own, the profile library and the rules file.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

#include "pc/pc_layout.h"
#include "profiles/following.h"
#include "profiles/profile_library.h"
#include "profiles/rules.h"
#include "support/temp_dir.h"

namespace zx {
namespace {

namespace fs = std::filesystem;
using Kind = ProgramRule::Kind;

// Argument order is path, name, title, then whether the window is our own. The last two default to
// no title and not ours, so a row names them where they matter.
FrontProgram Program(std::string path, std::string name, std::string title = "", bool ours = false) {
    return {std::move(path), std::move(name), std::move(title), ours};
}

// Reads in binary so that comparisons see the exact bytes. A file that cannot be opened gives an
// empty string rather than an error.
std::string FileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Makes the parent folders first, because an ofstream creates none. An existing file is replaced
// whole. The stream is a temporary, so the text is flushed and the file closed when the statement
// ends, before the code under test reads it.
void PutFile(const std::string& path, const std::string& text) {
    fs::create_directories(fs::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

// Returns a set because a directory is listed in no fixed order. It holds whatever lies in the
// folder, so comparing it whole also catches files left behind.
std::set<std::string> FilesIn(const std::string& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename().string());
    return names;
}

TEST(ProfileFor, TheMostSpecificMatchingRuleWinsElseTheDefault) {
    RuleSet rules;
    // The order is deliberately not the order of precedence: "C:/Games" stands before the deeper
    // Steam folder, and the plain game.exe rule before the one with a title. Taking the first
    // match would fail the cases below.
    rules.rules = {
        {Kind::Folder, "C:/Games", "", "Games"},
        {Kind::Program, "game.exe", "", "Game"},
        {Kind::Folder, "c:\\games\\steam\\", "", "Steam"},
        {Kind::Program, "game.exe", "boss", "GameBoss"},
        {Kind::Folder, "C:/Games", "doom", "GamesDoom"},
        {Kind::Folder, "/opt/games", "", "Linux"},
    };
    rules.defaultProfile = "Desk";
    // The same rules without a default, to tell a profile chosen by a rule from one that is merely
    // the fallback.
    RuleSet noDefault = rules;
    noDefault.defaultProfile.reset();
    const struct {
        const char* what;
        FrontProgram program;
        std::optional<std::string> profile;
        // A pointer, so that a row picks one of the two rule sets above without copying it.
        const RuleSet* in;
    } cases[] = {
        {"the name in another case", Program("", "GAME.EXE"), "Game", &rules},
        {"a program's rule with its title", Program("", "game.exe", "The BOSS fight"), "GameBoss", &rules},
        {"a program's name over a folder", Program("C:/Games/Steam/game.exe", "game.exe"), "Game", &rules},
        {"a folder", Program("C:/Games/x/y.exe", "y.exe"), "Games", &rules},
        {"a deeper folder, other separators and case", Program("C:\\GAMES\\Steam\\a\\b.exe", "b.exe"), "Steam", &rules},
        {"a folder with a title over a deeper one", Program("C:/Games/Steam/b.exe", "b.exe", "DOOM II"), "GamesDoom",
         &rules},
        {"a folder on Linux", Program("/opt/games/quake/quake", "quake"), "Linux", &rules},
        {"only whole components", Program("C:/GamesOld/y.exe", "y.exe"), "Desk", &rules},
        {"the folder itself is no program under it", Program("C:/Games", "Games"), "Desk", &rules},
        {"no path: no folder rule", Program("", "y.exe", "doom"), "Desk", &rules},
        {"a window of ours", Program("C:/Games/game.exe", "game.exe", "", true), std::nullopt, &rules},
        {"no match, no default", Program("/usr/bin/vim", "vim"), std::nullopt, &noDefault},
        {"a match without a default", Program("/opt/games/q", "q"), "Linux", &noDefault},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A program's name beats a folder, a title beats none, and then the deeper folder wins.
        // C:/Games/Steam/b.exe titled "DOOM II" fits Games, Steam and GamesDoom, and gets
        // GamesDoom although Steam is deeper. Titles match as a part of the text in any case. For
        // a window of ours the answer is empty even though both a rule and the default would
        // apply.
        EXPECT_EQ(ProfileFor(*c.in, c.program), c.profile);
    }
}

// The follower, a step at a time on a clock that starts at zero.
struct Step {
    // One flat struct serves the four kinds, so a case can be a plain list of steps. The fields
    // that do not belong to a step's kind keep their defaults and are not looked at.
    enum class Kind { Front, Tick, Written, Rules } kind = Kind::Tick;
    int at = 0;  // milliseconds
    FrontProgram front;
    FollowConditions conditions;
    std::optional<std::string> write;  // what Tick says, from here on
    // Why a wanted profile is held back. None covers several outcomes: a write is due, nothing is
    // wanted, or the receiver already holds the profile.
    FollowHold waiting = FollowHold::None;
    // The time, in milliseconds from zero, at which the follower wants to be asked again. It is
    // set for the dwell and the rate limit, which end by the clock, and empty for unsaved edits,
    // an open box or no receiver, which end by an event.
    std::optional<int> callBack;
    // The profile the rules ask for, expected even while the write is held back or not needed.
    std::optional<std::string> wanted;
    bool ok = true;  // for Written
    RuleSet rules;   // for Rules
};

// In order: a receiver is there, there are unsaved edits, a box is open, and the profile the
// receiver holds. This is the state in which nothing stands in the way and the held profile is
// unknown.
const FollowConditions kReady{true, false, false, std::nullopt};
// Ready as above, but with the receiver known to hold the given profile, which decides whether a
// write is needed at all.
FollowConditions Holding(std::string profile) { return {true, false, false, std::move(profile)}; }

Step Front(int at, FrontProgram program) {
    Step step;
    step.kind = Step::Kind::Front;
    step.at = at;
    step.front = std::move(program);
    return step;
}
// Carries both the conditions handed to the follower and the whole answer expected back, so a row
// must state every part of the answer, including the empty ones.
Step Tick(int at, FollowConditions conditions, std::optional<std::string> write, FollowHold waiting,
          std::optional<int> callBack, std::optional<std::string> wanted) {
    Step step;
    step.kind = Step::Kind::Tick;
    step.at = at;
    step.conditions = std::move(conditions);
    step.write = std::move(write);
    step.waiting = waiting;
    step.callBack = callBack;
    step.wanted = std::move(wanted);
    return step;
}
// Names no profile: the loop below fills in the one the last Tick asked for. It therefore belongs
// after a Tick that expects a write.
Step Written(int at, bool ok = true) {
    Step step;
    step.kind = Step::Kind::Written;
    step.at = at;
    step.ok = ok;
    return step;
}
Step Rules(int at, RuleSet rules) {
    Step step;
    step.kind = Step::Kind::Rules;
    step.at = at;
    step.rules = std::move(rules);
    return step;
}

TEST(Follower, WritesOnceTheProgramHasStayedInFrontAtMostOncePerIntervalAndOnlyWhenFree) {
    RuleSet rules;
    rules.rules = {{Kind::Program, "game.exe", "", "Doom"}, {Kind::Program, "quake.exe", "", "Quake"}};
    RuleSet withDefault = rules;
    withDefault.defaultProfile = "Desk";
    RuleSet withoutGame = rules;
    // Drops the first rule, the one for game.exe, and leaves quake.exe.
    withoutGame.rules.erase(withoutGame.rules.begin());
    RuleSet switchedOff = rules;
    switchedOff.following = false;
    // A default with an empty rule list. The last cases expect nothing wanted from it: a default
    // alone does not start the follower.
    RuleSet onlyDefault;
    onlyDefault.defaultProfile = "Desk";

    const FrontProgram game = Program("/g/game.exe", "game.exe", "Doom");
    const FrontProgram quake = Program("/q/quake.exe", "quake.exe");
    const FrontProgram editor = Program("/usr/bin/editor", "editor");
    const FrontProgram ours = Program("/usr/bin/Zephyrix_Config", "Zephyrix_Config", "", true);
    using H = FollowHold;
    // The times follow from a dwell of 1000 and an interval of 5000. In "one write per interval"
    // Doom is written at 1000 and quake comes to the front at 1200, so its dwell ends at 2200. The
    // tick then is still held by the rate limit until 1000 + 5000 = 6000, when Quake is written.
    const struct {
        const char* what;
        RuleSet rules;
        std::vector<Step> steps;
        // Counts the Written steps, failed ones included, and not the writes that Tick asks for. A
        // row that ends with a Tick wanting a write but has no Written step expects 0.
        int writes;
    } cases[] = {
        {"the dwell",
         rules,
         {Front(0, game), Tick(500, kReady, {}, H::Dwell, 1000, "Doom"),
          Tick(1000, kReady, "Doom", H::None, {}, "Doom")},
         0},
        {"another program starts the dwell again",
         rules,
         {Front(0, game), Front(600, quake), Tick(1000, kReady, {}, H::Dwell, 1600, "Quake"),
          Tick(1600, kReady, "Quake", H::None, {}, "Quake")},
         0},
        {"a new title asking for the same profile does not",
         rules,
         {Front(0, game), Front(800, Program("/g/game.exe", "game.exe", "Doom: level 2")),
          Tick(1000, kReady, "Doom", H::None, {}, "Doom")},
         0},
        {"a window of ours changes nothing",
         rules,
         {Front(0, game), Front(500, ours), Tick(1000, kReady, "Doom", H::None, {}, "Doom")},
         0},
        {"one write per interval",
         rules,
         {Front(0, game), Tick(1000, kReady, "Doom", H::None, {}, "Doom"), Written(1000), Front(1200, quake),
          Tick(2200, Holding("Doom"), {}, H::RateLimit, 6000, "Quake"),
          Tick(6000, Holding("Doom"), "Quake", H::None, {}, "Quake")},
         1},
        {"a failed write counts for the interval",
         rules,
         {Front(0, game), Tick(1000, kReady, "Doom", H::None, {}, "Doom"), Written(1000, false),
          Tick(1500, kReady, {}, H::RateLimit, 6000, "Doom"), Tick(6000, kReady, "Doom", H::None, {}, "Doom")},
         1},
        {"unsaved edits",
         rules,
         {Front(0, game), Tick(1000, {true, true, false, std::nullopt}, {}, H::UnsavedEdits, {}, "Doom"),
          Tick(3000, kReady, "Doom", H::None, {}, "Doom")},
         0},
        {"a box open",
         rules,
         {Front(0, game), Tick(1000, {true, false, true, std::nullopt}, {}, H::BoxOpen, {}, "Doom"),
          Tick(3000, kReady, "Doom", H::None, {}, "Doom")},
         0},
        {"no receiver",
         rules,
         {Front(0, game), Tick(1000, {false, false, false, std::nullopt}, {}, H::NoReceiver, {}, "Doom"),
          Tick(3000, kReady, "Doom", H::None, {}, "Doom")},
         0},
        {"the receiver holds it already, in another case",
         rules,
         {Front(0, game), Tick(2000, Holding("DOOM"), {}, H::None, {}, "Doom")},
         0},
        {"the same profile again after a round",
         rules,
         {Front(0, game), Tick(1000, kReady, "Doom", H::None, {}, "Doom"), Written(1000), Front(1500, quake),
          Front(1800, game), Tick(9000, Holding("Doom"), {}, H::None, {}, "Doom")},
         1},
        {"no rule matches and no default: left as it is",
         rules,
         {Front(0, editor), Tick(2000, kReady, {}, H::None, {}, std::nullopt)},
         0},
        {"no rule matches: the default",
         withDefault,
         {Front(0, editor), Tick(500, kReady, {}, H::Dwell, 1000, "Desk"),
          Tick(1000, kReady, "Desk", H::None, {}, "Desk")},
         0},
        {"the program's rule removed meanwhile",
         rules,
         {Front(0, game), Rules(500, withoutGame), Tick(1000, kReady, {}, H::None, {}, std::nullopt)},
         0},
        {"the switch off", switchedOff, {Front(0, game), Tick(2000, kReady, {}, H::None, {}, std::nullopt)}, 0},
        {"no rules, only a default",
         onlyDefault,
         {Front(0, editor), Tick(2000, kReady, {}, H::None, {}, std::nullopt)},
         0},
        {"nothing in front yet", rules, {Tick(2000, kReady, {}, H::None, {}, std::nullopt)}, 0},
    };
    // The clock's zero. The follower is handed its times, so the test needs no sleeping and gives
    // the same result on a slow machine.
    const FollowClock::time_point start{};
    const auto at = [&](int ms) { return start + std::chrono::milliseconds(ms); };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new follower for each case, so no dwell, interval or count carries over from the row
        // before.
        Follower follower(FollowTimes{std::chrono::milliseconds(1000), std::chrono::milliseconds(5000)});
        follower.SetRules(c.rules);
        // The last profile a Tick asked to have written, kept for the Written step that reports
        // how it went.
        std::string told;
        for (const Step& step : c.steps) {
            SCOPED_TRACE(step.at);
            switch (step.kind) {
                case Step::Kind::Front: follower.FrontChanged(step.front, at(step.at)); break;
                case Step::Kind::Rules: follower.SetRules(step.rules); break;
                case Step::Kind::Written: follower.Written(told, step.ok, at(step.at)); break;
                case Step::Kind::Tick: {
                    const FollowStep got = follower.Tick(at(step.at), step.conditions);
                    EXPECT_EQ(got.write, step.write);
                    EXPECT_EQ(got.waiting, step.waiting);
                    // Turns the row's milliseconds into a time point, keeping "no call back" as an
                    // empty optional so that both sides have the same type.
                    EXPECT_EQ(got.callBack, step.callBack ? std::optional(at(*step.callBack)) : std::nullopt);
                    EXPECT_EQ(got.wanted, step.wanted);
                    // A Tick that asks for nothing leaves the earlier name in place.
                    told = got.write.value_or(told);
                    break;
                }
            }
        }
        EXPECT_EQ(follower.WriteCount(), c.writes);
    }
}

// A profile of two controls and the sensitivity alone.
SettingsParts PartialProfile(uint8_t key) {
    SettingsParts parts;
    PcPart pc;
    for (const char* control : {"Dpad UP", "L1"}) {
        // A control uses two bytes of the block, one at its slot and one 32 places further on, but
        // is marked as given once, by its slot. The key is the caller's, so profiles saved with
        // different keys can be told apart when read back.
        const int slot = pc::SlotOfControl(control);
        pc.block[slot] = key;
        pc.block[32 + slot] = 0xA2;
        pc.given.set(slot);
    }
    parts.pc = pc;
    Ps3Part ps3;
    ps3.values.sensitivity = kSensitivityLow;
    // The value and its given mark are set together. The mark is what tells a chosen sensitivity
    // from one merely left in the struct.
    ps3.given.sensitivity = true;
    parts.ps3 = ps3;
    return parts;
}

// The parts as a settings file holding them reads back (what a file leaves out comes back as the
// reader leaves it).
SettingsParts AsRead(const SettingsParts& parts) {
    // Goes through the real writer and parser, so the library tests compare with what a file can
    // return and not with the parts as built in memory.
    const SettingsParse parse = ParseSettingsFile(WriteSettingsFile(parts));
    // An EXPECT does not leave the function, hence the value_or below: a failed parse is reported
    // without reading an empty optional.
    EXPECT_TRUE(parse.settings) << parse.error;
    // The pc part must come back unchanged. The ps3 part is not compared here, since the reader
    // may fill in what the file left out.
    EXPECT_EQ(parse.settings.value_or(SettingsParts{}).pc, parts.pc);
    return parse.settings.value_or(SettingsParts{});
}

TEST(ProfileLibrary, KeepsPartialProfilesByNameInAnyCase) {
    testing::TempDir dir;
    const std::string folder = dir.File("config/profiles");
    ProfileLibrary library(folder);
    EXPECT_TRUE(library.Names().empty()) << "no folder yet";

    ASSERT_TRUE(library.Save("Doom", PartialProfile('B')));
    EXPECT_EQ(library.Read("dOOM"), AsRead(PartialProfile('B')));
    EXPECT_TRUE(library.Has("DOOM"));
    // Another case is the same profile: replaced, under the name it had.
    ASSERT_TRUE(library.Save("doom", PartialProfile('C')));
    ASSERT_TRUE(library.Save("b", PartialProfile('D')));
    ASSERT_TRUE(library.Save("A 2", PartialProfile('E')));
    // The rules file lives in the same folder and also ends in .json, so the listing has to leave
    // it out.
    PutFile(RulesFilePath(folder), "{}");
    // Sorted without regard to case. Plain byte order would put "Doom" before "b".
    EXPECT_EQ(library.Names(), (std::vector<std::string>{"A 2", "b", "Doom"}));
    EXPECT_EQ(library.Read("Doom"), AsRead(PartialProfile('C')));
    // The file is still Doom.json although the second save said "doom".
    EXPECT_EQ(FilesIn(folder), (std::set<std::string>{"A 2.json", "b.json", "Doom.json", "rules.json"}))
        << "no temporary is left beside them";

    std::string why;
    // Another profile holds the name in some case, so the rename is refused, and the message gives
    // the stored spelling instead of the one asked for.
    EXPECT_FALSE(library.Rename("b", "DOOM", &why));
    EXPECT_EQ(why, "a profile is already called \"Doom\"");
    // Changing just the case of a profile's own name is allowed, so the check for a clash must not
    // count the profile itself.
    EXPECT_TRUE(library.Rename("doom", "DOOM"));
    EXPECT_TRUE(library.Rename("a 2", "Hexen"));
    EXPECT_EQ(library.Names(), (std::vector<std::string>{"b", "DOOM", "Hexen"}));
    EXPECT_EQ(library.Read("hexen"), AsRead(PartialProfile('E')));

    EXPECT_TRUE(library.Remove("HEXEN"));
    EXPECT_FALSE(library.Remove("Hexen", &why));
    EXPECT_EQ(why, "no profile is called \"Hexen\"");
    EXPECT_FALSE(library.Read("Hexen", &why));
    EXPECT_EQ(why, "no profile is called \"Hexen\"");
    EXPECT_EQ(library.Names(), (std::vector<std::string>{"b", "DOOM"}));
    // A refused rename or a missing name is answered through why. The problem list is for damaged
    // files and stays empty here.
    EXPECT_TRUE(library.TakeProblems().empty());

    // Nothing that would not read back is written.
    EXPECT_FALSE(library.Save("Empty", SettingsParts{}, &why));
    EXPECT_FALSE(library.Has("Empty"));
}

TEST(ProfileLibrary, RefusesNamesNoSystemCanKeepAsAFile) {
    const std::string longest(64, 'x');
    std::string longestWide;
    // The limit counts letters, not bytes: 64 of these take 128 bytes and are accepted, while one
    // more letter is refused.
    for (int i = 0; i < 64; ++i) longestWide += "\xC3\x9C";  // a letter of two bytes
    // The device names Windows reserves are refused in any case and also with an extension, as in
    // "con.txt" or "NUL .x", while "COM10", "LPT0" and "Console" are ordinary names. "rules" is
    // refused because its file would be rules.json, the rules file itself.
    const struct {
        std::string name;
        bool good;
    } cases[] = {
        {"Doom", true}, {"Doom 2: Hell", false}, {"a/b", false}, {"a\\b", false}, {"a*b", false},
        {"a?b", false}, {"a\"b", false}, {"a<b", false}, {"a>b", false}, {"a|b", false},
        {"a\tb", false}, {std::string("a\x7f"), false}, {"", false}, {longest, true},
        {longest + "x", false}, {longestWide, true}, {longestWide + "x", false}, {"CON", false},
        {"con.txt", false}, {"Lpt9", false}, {"COM1.json", false}, {"NUL .x", false}, {"aux", false},
        {"prn.", false}, {"COM10", true}, {"Console", true}, {"LPT0", true}, {".", false},
        {"..", false}, {" a", false}, {"a ", false}, {".a", false}, {"a.", false}, {"a.b", true},
        {"rules", false}, {"Rules 2", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("\"" + c.name + "\"");
        // Empty means the name is good; otherwise the text is the reason, which must not be blank.
        const std::optional<std::string> why = ProfileLibrary::WhyNotAName(c.name);
        EXPECT_EQ(!why.has_value(), c.good) << why.value_or("");
        if (why) {
            EXPECT_FALSE(why->empty());
        }
    }
    testing::TempDir dir;
    ProfileLibrary library(dir.File("profiles"));
    std::string why;
    EXPECT_FALSE(library.Save("a/b", PartialProfile('B'), &why));
    EXPECT_EQ(why, "\"a/b\" cannot be a profile's name: it holds \"/\"");
    // The name is checked before anything touches the disk, so a refused save does not even create
    // the folder.
    EXPECT_FALSE(fs::exists(dir.File("profiles")));
}

TEST(ProfileLibrary, SetsADamagedFileAsideOnceAndReportsItOnce) {
    testing::TempDir dir;
    const std::string folder = dir.File("profiles");
    ProfileLibrary library(folder);
    ASSERT_TRUE(library.Save("Good", PartialProfile('B')));
    const std::string earlier = "an earlier damaged copy";
    // Takes the first name a damaged file would be given, which forces the library to number its
    // copies.
    PutFile(folder + "/bad.json.broken", earlier);
    // Three depths of damage: text that does not parse, JSON of another format, and a proper
    // header with no settings behind it. The last counts as damaged too, in line with Save
    // refusing empty parts.
    const struct {
        const char* what;
        std::string text;
    } damages[] = {
        {"no JSON", "{bad"},
        {"another format", R"({"format": "zephyrix-rules", "version": 1})"},
        {"nothing given", R"({"format": "zephyrix-settings", "version": 1})"},
    };
    int n = 1;
    for (const auto& damage : damages) {
        SCOPED_TRACE(damage.what);
        PutFile(folder + "/bad.json", damage.text);
        // Raised before use, so the three rounds expect bad.json.2.broken, then 3, then 4. The
        // copies from earlier rounds stay, and each round takes the next free number.
        const std::string aside = "bad.json." + std::to_string(++n) + ".broken";

        // Listing is what finds the damage: the call moves the file aside and leaves the profile
        // out of its answer.
        EXPECT_EQ(library.Names(), std::vector<std::string>{"Good"});
        const std::vector<std::string> problems = library.TakeProblems();
        ASSERT_EQ(problems.size(), 1u);
        // Finding the text at position 0 makes this a prefix check. The parser's own reason
        // follows in the brackets and is left open here.
        EXPECT_EQ(problems[0].rfind("the profile \"bad\" is damaged (", 0), 0u) << problems[0];
        EXPECT_NE(problems[0].find("; it is set aside as " + aside), std::string::npos) << problems[0];
        // The file is moved with its bytes intact, so a user can still repair it by hand.
        EXPECT_EQ(FileText(folder + "/" + aside), damage.text);
        EXPECT_FALSE(fs::exists(folder + "/bad.json"));

        // The copies set aside lie in the same folder, and a second listing must neither show them
        // nor report them again.
        EXPECT_EQ(library.Names(), std::vector<std::string>{"Good"});
        EXPECT_TRUE(library.TakeProblems().empty()) << "reported once";
    }
    // The copy that was there first must not have been overwritten by any of the rounds.
    EXPECT_EQ(FileText(folder + "/bad.json.broken"), earlier);

    // Met by a read: refused with the same line.
    PutFile(folder + "/Worse.json", "[]");
    std::string why;
    EXPECT_FALSE(library.Read("worse", &why));
    // The caller's reason and the reported problem are the same single line.
    EXPECT_EQ(library.TakeProblems(), std::vector<std::string>{why});
    // No earlier copy exists for this name, so no number is added. The file keeps its spelling on
    // disk although the read asked for "worse".
    EXPECT_TRUE(fs::exists(folder + "/Worse.json.broken"));
    EXPECT_FALSE(library.Has("Worse"));
}

TEST(ProfileLibrary, TheFolderIsTheWindowsConfigurationFolders) {
#ifdef _WIN32
    GTEST_SKIP() << "the known folder is the system's";
#else
    // The environment belongs to the whole test process, so both variables are remembered here and
    // put back at the end. An empty optional means the variable was unset, which differs from
    // being set to nothing.
    struct Saved {
        const char* name;
        std::optional<std::string> value;
    } saved[] = {{"XDG_CONFIG_HOME", {}}, {"HOME", {}}};
    // Copied into a string before the first setenv, because a later change may invalidate the
    // pointer getenv returned.
    for (Saved& s : saved)
        if (const char* v = std::getenv(s.name)) s.value = v;
    // An absolute XDG_CONFIG_HOME is used as it is. One that is relative, empty or unset is passed
    // over for .config under HOME, which is /h here.
    const struct {
        const char* configHome;  // null: unset
        std::string folder;
    } cases[] = {
        {"/x/cfg", "/x/cfg/Zephyrix_Config/profiles"},
        {"relative/cfg", "/h/.config/Zephyrix_Config/profiles"},
        {"", "/h/.config/Zephyrix_Config/profiles"},
        {nullptr, "/h/.config/Zephyrix_Config/profiles"},
    };
    ::setenv("HOME", "/h", 1);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.configHome ? c.configHome : "unset");
        if (c.configHome) ::setenv("XDG_CONFIG_HOME", c.configHome, 1);
        else ::unsetenv("XDG_CONFIG_HOME");
        // An EXPECT, not an ASSERT: a failed ASSERT would return at once and skip the loop that
        // restores the environment.
        EXPECT_EQ(DefaultProfilesFolder(), c.folder);
    }
    for (const Saved& s : saved) {
        if (s.value) ::setenv(s.name, s.value->c_str(), 1);
        else ::unsetenv(s.name);
    }
#endif
}

TEST(RulesFile, WrittenAndReadBack) {
    testing::TempDir dir;
    const std::string path = RulesFilePath(dir.File("config/profiles"));
    EXPECT_EQ(path, dir.File("config/profiles") + "/rules.json");
    std::string why;
    // A missing file is a normal start and gives an empty rule set, whereas a file that cannot be
    // understood gives no rule set at all, as the next test shows.
    EXPECT_EQ(ReadRules(path, &why), RuleSet{}) << "no file: no rules";

    RuleSet rules;
    rules.rules = {{Kind::Program, "game.exe", "", "Doom"}, {Kind::Folder, "C:/Games/Steam", "Doom", "Doom"}};
    rules.defaultProfile = "Desk";
    // Following is on unless switched off, so writing false shows that the value really comes from
    // the file.
    rules.following = false;
    rules.startAtSignIn = true;
    ASSERT_TRUE(WriteRules(path, rules, &why)) << why;
    EXPECT_EQ(ReadRules(path, &why), rules) << why;
    EXPECT_EQ(FileText(path), RulesText(rules));
    // The rules file stands alone in its folder, with no temporary left from the writing.
    EXPECT_EQ(FilesIn(dir.File("config/profiles")), std::set<std::string>{"rules.json"});

    rules.defaultProfile.reset();
    rules.rules.clear();
    ASSERT_TRUE(WriteRules(path, rules, &why)) << why;
    EXPECT_EQ(ReadRules(path, &why), rules) << why;
    // The absence of a default is written out as null rather than by leaving the member away.
    EXPECT_NE(FileText(path).find("\"default\": null"), std::string::npos) << FileText(path);
}

TEST(RulesFile, ABadFileIsRefusedWithItsReasonInOneLine) {
    // Deliberately unfinished JSON: a valid header ending in a comma, which a row completes with
    // its own members and the closing brace. Those rows thus get past the format and version
    // checks to the fault they are about.
    const std::string head = R"({"format": "zephyrix-rules", "version": 1, )";
    const struct {
        std::string text;
        // The whole reason, compared exactly. Rules are counted from zero, so the second one is
        // rules[1].
        std::string why;
    } cases[] = {
        {"{bad", "it is not JSON"},
        {"[]", "it is not a JSON object"},
        {R"({"format": "zephyrix-settings", "version": 1})", "it is not a rules file (\"format\": \"zephyrix-rules\")"},
        {R"({"version": 1})", "it is not a rules file (\"format\": \"zephyrix-rules\")"},
        {R"({"format": "zephyrix-rules"})", "its \"version\" is not a whole number"},
        {R"({"format": "zephyrix-rules", "version": 2})", "its version 2 is unknown (this program reads version 1)"},
        {head + R"("extra": 1})", "it has an unknown member \"extra\""},
        {head + R"("following": "yes"})", "\"following\" is neither true nor false"},
        {head + R"("start_at_sign_in": 1})", "\"start_at_sign_in\" is neither true nor false"},
        {head + R"("default": 3})", "\"default\" is not a text"},
        {head + R"("rules": {}})", "\"rules\" is not a list"},
        {head + R"("rules": [7]})", "rules[0] is not an object"},
        {head + R"("rules": [{"profile": "Doom"}]})", "rules[0] must name either a \"program\" or a \"folder\""},
        {head + R"("rules": [{"program": "a.exe", "folder": "C:/", "profile": "Doom"}]})",
         "rules[0] must name either a \"program\" or a \"folder\""},
        {head + R"("rules": [{"program": "a.exe", "profile": "D"}, {"program": "b.exe"}]})",
         "rules[1] has no \"profile\""},
        {head + R"("rules": [{"program": 5, "profile": "Doom"}]})", "rules[0].program is not a text"},
        {head + R"("rules": [{"folder": "", "profile": "Doom"}]})", "rules[0].folder is empty"},
        {head + R"("rules": [{"exe": "a.exe", "program": "a.exe", "profile": "Doom"}]})",
         "rules[0] has an unknown member \"exe\""},
    };
    testing::TempDir dir;
    const std::string path = dir.File("rules.json");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        PutFile(path, c.text);
        // New for each row, so a reason left from the row before cannot pass for this one's.
        std::string why;
        // One bad rule refuses the whole file: the row with a good a.exe rule before a faulty one
        // yields no rules, not the first alone.
        EXPECT_EQ(ReadRules(path, &why), std::nullopt);
        EXPECT_EQ(why, c.why);
    }
}

}  // namespace
}  // namespace zx
