// zephyrix: the receiver's settings from a command line, beside the window and without it.
#include <algorithm>
#include <iostream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>

#include "cli/command_line.h"
#include "cli/console_commands.h"
#include "cli/console_profiles.h"
#include "cli/console_receiver.h"
#include "platform/fs/std_file_system.h"

#ifdef _WIN32
#include <windows.h>

#include <shellapi.h>

#include "platform/receiver/win32/win32_text.h"
#endif

using namespace zx;
using namespace zx::cli;

namespace {

// Shown at the end of --help, and so in the manual page.
constexpr const char* kExitStatusText =
    "Exit status:\n"
    "  0  done\n"
    "  1  receiver error: a request failed, a read-back differed, or the receiver cannot take the settings\n"
    "  2  bad input: the command line, a file that is no profile or settings file, a path that cannot be written or\n"
    "     is no regular file (export writes onto a regular file or a new name only)\n"
    "  3  no receiver found\n"
    "  4  the Zephyrix window is open; the window and this program never talk to the receiver at once\n"
    "\n"
    "FILE for apply is a .map profile (the 64 bytes of the PC page's key block) or a settings file as "
    "export writes it (JSON, \"format\": \"zephyrix-settings\"). Without a window and without a receiver's "
    "driver (any system but Windows, or with ZEPHYRIX_SIM_STATE set), the simulated receiver answers, "
    "set up by the same ZEPHYRIX_SIM_* variables as the window's.\n"
    "\n"
    "Profiles are settings files kept by name in the window's configuration folder "
    "($XDG_CONFIG_HOME/Zephyrix_Config/profiles, else ~/.config/Zephyrix_Config/profiles; "
    "%LOCALAPPDATA%/Zephyrix_Config/profiles on Windows), with the rules beside them in rules.json. "
    "Names are compared without regard to case.\n"
    "  profile list [--json]             the profiles' names (--json: each with its file)\n"
    "  profile save NAME                 what the receiver holds, whole, as a profile\n"
    "  profile apply NAME                writes what differs from the profile, as apply does\n"
    "  profile remove NAME               removes it, and the rules that name it\n"
    "  profile rename OLD NEW            renames it; the rules follow\n"
    "  rule list [--json]                the switch, the default and the rules\n"
    "  rule add PROGRAM PROFILE [--folder] [--title TEXT]\n"
    "                                    the profile for a program (its executable's file name), or with\n"
    "                                    --folder for every program under a folder; --title narrows it to\n"
    "                                    windows whose title holds TEXT\n"
    "  rule remove PROGRAM               removes the rules for that program or folder\n"
    "  rule default PROFILE|none         the profile where no rule matches; none leaves the receiver as it is\n"
    "  rule following on|off             whether the window follows the program in front\n"
    "A program's name over a folder, a deeper folder over a shallower, a rule with a title over one "
    "without. Only profile save and profile apply talk to the receiver.";

// The arguments after the program's name, last first as CLI11 takes them; on Windows from the
// wide command line, so that a file name outside the code page arrives whole.
std::vector<std::string> Arguments(int argc, char** argv) {
    // For `profile rename A B` the list is B, A, rename, profile, so the first word typed is at
    // the back, where main looks for the command.
    std::vector<std::string> arguments;
#ifdef _WIN32
    (void)argc;
    (void)argv;
    // If the command line cannot be split, the list stays empty and the parse below reports the
    // missing command.
    int count = 0;
    if (LPWSTR* wide = ::CommandLineToArgvW(::GetCommandLineW(), &count)) {
        // Each string is converted before LocalFree, which releases the array and all its strings
        // as one block. Index 0 is the program's name and is left out.
        for (int i = count - 1; i >= 1; --i) arguments.push_back(zx::WideToUtf8(wide[i]));
        ::LocalFree(wide);
    }
#else
    for (int i = argc - 1; i >= 1; --i) arguments.emplace_back(argv[i]);
#endif
    return arguments;
}

}  // namespace

// Declares the commands, parses the line, then runs the one command given, in stages: commands on
// the user's own files return first, then the input of the others is checked, and only then are
// the locks taken and the receiver opened. A command added here belongs in the stage that matches
// what it touches.
int main(int argc, char** argv) {
    CLI::App app{
        "Reads and writes the settings of the Zephyrix receiver: the PC key mapping, the PS3 "
        "button mapping, the sensitivity and the firing speed.",
        "zephyrix"};
    app.set_version_flag("--version", std::string("zephyrix ") + ZX_VERSION);
    // Exactly one command is accepted per run, and the chain of parsed() tests below depends on
    // it.
    app.require_subcommand(1);
    app.footer(kExitStatusText);

    // These variables are shared between commands: --json of five different commands lands in
    // `json`. That works because only one command is parsed in a run, so only its options are ever
    // stored.
    bool json = false;
    bool dryRun = false;
    // Both stay false for a plain `reset`, which is read at the end of main as a wish for both
    // parts.
    bool resetPc = false;
    bool resetPs3 = false;
    // The destination for export, the source for apply.
    std::string file;
    CLI::App* status = app.add_subcommand(
        "status", "[--json]  whether a receiver is connected, its firmware, whether it keeps PS3 settings");
    status->add_flag("--json", json, "print JSON");
    CLI::App* show = app.add_subcommand(
        "show", "[--json]  every PC control's key and codes, the PS3 mapping, sensitivity and firing speed");
    show->add_flag("--json", json, "print the settings as export writes them");
    CLI::App* exporter = app.add_subcommand("export", "FILE  the receiver's settings into a settings file");
    exporter->add_option("FILE", file, "the settings file to write")->required();
    CLI::App* apply = app.add_subcommand(
        "apply", "FILE [--dry-run]  writes what differs from a profile or settings file, one line per change");
    apply->add_option("FILE", file, "a .map profile or a settings file")->required();
    apply->add_flag("--dry-run", dryRun, "print what would change and write nothing");
    CLI::App* reset = app.add_subcommand(
        "reset", "[--pc] [--ps3]  the factory settings: the PC keys, the PS3 settings, both when neither is named");
    reset->add_flag("--pc", resetPc, "the PC key mapping");
    reset->add_flag("--ps3", resetPs3, "the PS3 mapping, sensitivity and firing speed");

    // Holds the profile of whichever command was given: NAME, the OLD of a rename, or the PROFILE
    // of a rule.
    std::string name;
    std::string newName;
    CLI::App* profile = app.add_subcommand("profile", "list|save|apply|remove|rename  named profiles (below)");
    profile->require_subcommand(1);
    CLI::App* profileList = profile->add_subcommand("list", "[--json]  the profiles' names");
    profileList->add_flag("--json", json, "print a JSON list of {\"name\", \"file\"}");
    CLI::App* profileSave = profile->add_subcommand("save", "NAME  what the receiver holds, whole, as a profile");
    profileSave->add_option("NAME", name, "the profile's name")->required();
    CLI::App* profileApply = profile->add_subcommand("apply", "NAME  writes what differs from the profile");
    profileApply->add_option("NAME", name, "the profile's name")->required();
    CLI::App* profileRemove = profile->add_subcommand("remove", "NAME  removes the profile and the rules that name it");
    profileRemove->add_option("NAME", name, "the profile's name")->required();
    CLI::App* profileRename = profile->add_subcommand("rename", "OLD NEW  renames the profile; the rules follow");
    // Positional values are filled in the order they are added, so `profile rename A B` puts A in
    // `name` and B in `newName`; swapping these two lines would swap the meaning.
    profileRename->add_option("OLD", name, "the profile's name")->required();
    profileRename->add_option("NEW", newName, "its new name")->required();

    std::string program;
    std::string title;
    bool folder = false;
    std::string onOff;
    CLI::App* rule = app.add_subcommand("rule", "list|add|remove|default|following  which profile a program asks for");
    rule->require_subcommand(1);
    CLI::App* ruleList = rule->add_subcommand("list", "[--json]  the switch, the default and the rules");
    ruleList->add_flag("--json", json, "print them as rules.json holds them");
    CLI::App* ruleAdd = rule->add_subcommand("add", "PROGRAM PROFILE [--folder] [--title TEXT]  a rule");
    // PROGRAM has to be added ahead of PROFILE, since the order of these calls is the order on the
    // command line.
    ruleAdd->add_option("PROGRAM", program, "an executable's file name (game.exe), or a folder with --folder")
        ->required();
    ruleAdd->add_option("PROFILE", name, "the profile it asks for")->required();
    ruleAdd->add_flag("--folder", folder, "PROGRAM is a folder: every program under it");
    ruleAdd->add_option("--title", title, "only windows whose title holds this text (in any case)");
    CLI::App* ruleRemove = rule->add_subcommand("remove", "PROGRAM  removes the rules for that program or folder");
    ruleRemove->add_option("PROGRAM", program, "an executable's file name or a folder")->required();
    CLI::App* ruleDefault = rule->add_subcommand("default", "PROFILE|none  the profile where no rule matches");
    // The word none arrives here as ordinary text and is turned into "no default" only when the
    // command runs.
    ruleDefault->add_option("PROFILE", name, "a profile, or none: leave the receiver as it is")->required();
    CLI::App* ruleFollowing =
        rule->add_subcommand("following", "on|off  whether the window follows the program in front");
    // The check runs during the parse, so any other word is already refused by then, and the
    // dispatch can take whatever is not "on" as off.
    ruleFollowing->add_option("SWITCH", onOff, "on or off")->required()->check(CLI::IsMember({"on", "off"}));

    const Console console{std::cout, std::cerr};
    std::vector<std::string> arguments = Arguments(argc, argv);
#ifdef _WIN32
    TakeWindowsHelpSwitch(arguments);
#endif
    // CLI11 would only say that a command is missing.
    const CLI::App* const commands[] = {status, show, exporter, apply, reset, profile, rule};
    // check_name is CLI11's own comparison, so this test and the parser agree on what a command is
    // called. It reads the last element, so it may run only on a list that is not empty, which the
    // condition below tests first.
    const auto isCommand = [&arguments](const CLI::App* command) { return command->check_name(arguments.back()); };
    // A first word that starts with a dash, such as --help, is left to the parser, and so is an
    // empty list. `zephyrix shwo` stops here, and the message names the word shwo.
    if (!arguments.empty() && arguments.back().rfind('-', 0) != 0 &&
        std::none_of(std::begin(commands), std::end(commands), isCommand))
        return Fail(console, kExitBadInput,
                    "no command is called \"" + Printable(arguments.back()) + "\" (see zephyrix --help)");
    try {
        // This overload expects the arguments last first and uses the vector up, so anything that
        // needs the words as typed has to read them before this call.
        app.parse(arguments);
    } catch (const CLI::ParseError& e) {
        // CLI11 also throws for --help and --version, with a success code, and exit() then prints
        // the text asked for. Real errors carry CLI11's own numbers, which are not among the exit
        // statuses listed in the help, so they are all turned into kExitBadInput.
        if (e.get_exit_code() == static_cast<int>(CLI::ExitCodes::Success)) return app.exit(e);
        return Fail(console, kExitBadInput, std::string(e.what()) + " (see zephyrix --help)");
    }

    // The library and the rules are the user's own files: no receiver, no lock.
    ProfileLibrary library(DefaultProfilesFolder());
    if (profileList->parsed()) return ProfileList(library, console, json);
    if (profileRemove->parsed()) return ProfileRemove(library, console, name);
    if (profileRename->parsed()) return ProfileRename(library, console, name, newName);
    if (ruleList->parsed()) return RuleList(library, console, json);
    if (ruleAdd->parsed()) {
        // Without --title the text stays empty, which means the rule has no title condition.
        ProgramRule added;
        added.kind = folder ? ProgramRule::Kind::Folder : ProgramRule::Kind::Program;
        added.program = program;
        added.titleContains = title;
        added.profile = name;
        return RuleAdd(library, console, added);
    }
    if (ruleRemove->parsed()) return RuleRemove(library, console, program);
    // Only the exact word none clears the default; None is looked up as a profile's name like any
    // other.
    if (ruleDefault->parsed())
        return RuleDefault(library, console, name == "none" ? std::nullopt : std::optional<std::string>(name));
    if (ruleFollowing->parsed()) return RuleFollowing(library, console, onOff == "on");

    // A file or a profile is checked whole before the receiver is asked anything.
    SettingsParts target;
    // Filled only by apply, from the file's reader; ApplySettings prints them ahead of its own
    // lines.
    std::vector<std::string> notes;
    if (profileSave->parsed()) {
        // ProfileSave does not call this check itself, and by the time it runs the locks are taken
        // and the receiver is open.
        if (const int bad = CheckProfileName(console, name); bad != kExitDone) return bad;
    }
    if (profileApply->parsed()) {
        // The profile's settings wait in `target` until the receiver is open, so a missing or
        // unreadable profile ends the run here.
        if (const int bad = ReadProfile(library, console, name, target); bad != kExitDone) return bad;
    }
    if (apply->parsed()) {
        StdFileSystem files;
        SettingsInput input = ReadSettingsInput(files, file);
        // No settings means the file was refused: `error` says why, and `detail`, where there is
        // one, follows in brackets.
        if (!input.settings) {
            const std::string detail = input.detail.empty() ? "" : " (" + input.detail + ")";
            return Fail(console, kExitBadInput, Printable(file, 200) + ": " + input.error + detail);
        }
        target = *input.settings;
        notes = std::move(input.notes);
    }

    // What only reads the receiver, the open window answers from what it holds.
    std::optional<WindowQuery> query;
    // The query stays empty for every command but status and show, and with no query an open
    // window means a refusal. `json` goes along so that the window answers in the form asked for.
    if (status->parsed()) query = WindowQuery{WindowQueryCommand::Status, json};
    if (show->parsed()) query = WindowQuery{WindowQueryCommand::Show, json};
    // Declared before the receiver on purpose: locals are destroyed in reverse order, so the port
    // is gone before the locks are let go and another run can start.
    std::vector<UserLock> locks;
    const int taken = TakeReceiverLocks(console, locks, query);
    // Two cases end here. A code other than kExitDone is returned as it is; kExitDone with no lock
    // held means the window has already answered. Without the second test, a status the window
    // answered would go on to open the receiver with no lock.
    if (taken != kExitDone || locks.empty()) return taken;
    ConsoleReceiver receiver = MakeConsoleReceiver(std::cerr);
    // MakeConsoleReceiver falls back to the simulator, so the port is never null here.
    ReceiverPort& port = *receiver.port;
    if (status->parsed()) return Status(port, console, receiver.origin, json);
    if (show->parsed()) return Show(port, console, json);
    // The origin tells Export which path is the simulator's memory image, so that it is not chosen
    // as the target.
    if (exporter->parsed()) return Export(port, console, receiver.origin, file);
    if (apply->parsed()) return ApplySettings(port, console, target, dryRun, Ps3Need::Required, notes);
    if (profileSave->parsed()) return ProfileSave(port, library, console, name);
    // `profile apply` has no --dry-run option, so this call always writes.
    if (profileApply->parsed()) return ApplySettings(port, console, target, false, Ps3Need::Required);
    // What remains is reset. Plain `reset` makes `both` true and asks for the PC and the PS3
    // parts; `reset --pc` leaves it false and asks for the PC part alone. `reset --pc --ps3` also
    // asks for the two parts but with `both` false, so the PS3 part is required, whereas plain
    // `reset` lets it drop on firmware that keeps none.
    const bool both = !resetPc && !resetPs3;
    return ApplySettings(port, console, SettingsParts::Whole(FactorySettings(resetPc || both, resetPs3 || both)),
                         false, both ? Ps3Need::IfKept : Ps3Need::Required);
}
