// zephyrix: the receiver's settings from a command line, beside the window and without it.
#include <algorithm>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>

#include "cli/console_commands.h"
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
    "set up by the same ZEPHYRIX_SIM_* variables as the window's.";

// The arguments after the program's name, last first as CLI11 takes them; on Windows from the
// wide command line, so that a file name outside the code page arrives whole.
std::vector<std::string> Arguments(int argc, char** argv) {
    std::vector<std::string> arguments;
#ifdef _WIN32
    (void)argc;
    (void)argv;
    int count = 0;
    if (LPWSTR* wide = ::CommandLineToArgvW(::GetCommandLineW(), &count)) {
        for (int i = count - 1; i >= 1; --i) arguments.push_back(zx::WideToUtf8(wide[i]));
        ::LocalFree(wide);
    }
#else
    for (int i = argc - 1; i >= 1; --i) arguments.emplace_back(argv[i]);
#endif
    return arguments;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{
        "Reads and writes the settings of the Zephyrix receiver: the PC key mapping, the PS3 "
        "button mapping, the sensitivity and the firing speed.",
        "zephyrix"};
    app.set_version_flag("--version", std::string("zephyrix ") + ZX_VERSION);
    app.require_subcommand(1);
    app.footer(kExitStatusText);

    bool json = false;
    bool dryRun = false;
    bool resetPc = false;
    bool resetPs3 = false;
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

    const Console console{std::cout, std::cerr};
    std::vector<std::string> arguments = Arguments(argc, argv);
    // CLI11 would only say that a command is missing.
    const CLI::App* const commands[] = {status, show, exporter, apply, reset};
    const auto isCommand = [&arguments](const CLI::App* command) { return command->check_name(arguments.back()); };
    if (!arguments.empty() && arguments.back().rfind('-', 0) != 0 &&
        std::none_of(std::begin(commands), std::end(commands), isCommand))
        return Fail(console, kExitBadInput,
                    "no command is called \"" + Printable(arguments.back()) + "\" (see zephyrix --help)");
    try {
        app.parse(arguments);
    } catch (const CLI::ParseError& e) {
        if (e.get_exit_code() == static_cast<int>(CLI::ExitCodes::Success)) return app.exit(e);
        return Fail(console, kExitBadInput, std::string(e.what()) + " (see zephyrix --help)");
    }

    // A file is checked whole before the receiver is asked anything.
    SettingsParts target;
    std::vector<std::string> notes;
    if (apply->parsed()) {
        StdFileSystem files;
        SettingsInput input = ReadSettingsInput(files, file);
        if (!input.settings) {
            const std::string detail = input.detail.empty() ? "" : " (" + input.detail + ")";
            return Fail(console, kExitBadInput, Printable(file, 200) + ": " + input.error + detail);
        }
        target = *input.settings;
        notes = std::move(input.notes);
    }

    std::vector<UserLock> locks;
    if (const int refused = TakeReceiverLocks(console, locks); refused != kExitDone) return refused;
    ConsoleReceiver receiver = MakeConsoleReceiver(std::cerr);
    ReceiverPort& port = *receiver.port;
    if (status->parsed()) return Status(port, console, receiver.origin, json);
    if (show->parsed()) return Show(port, console, json);
    if (exporter->parsed()) return Export(port, console, receiver.origin, file);
    if (apply->parsed()) return ApplySettings(port, console, target, dryRun, Ps3Need::Required, notes);
    const bool both = !resetPc && !resetPs3;
    return ApplySettings(port, console, SettingsParts::Whole(FactorySettings(resetPc || both, resetPs3 || both)),
                         false, both ? Ps3Need::IfKept : Ps3Need::Required);
}
