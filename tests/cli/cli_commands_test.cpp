// Every command of the console program and each of its exit codes, run as a process against the
// simulated receiver, with what the receiver holds afterwards.
#include <gtest/gtest.h>

#include "support/special_files.h"

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

#include "cli/console_commands.h"
#include "device/report_transport.h"
#include "pc/pc_commands.h"
#include "ps3/ps3_commands.h"
#include "cli/cli_rig.h"
#include "cli/receiver_images.h"
#include "support/settings_samples.h"

namespace zx {
namespace {

using testing::CliRig;
using testing::CliRun;

// PS3 settings alone: L3 and R3 swapped, low sensitivity, 10 shots a second.
constexpr const char* kPs3File = R"({
  "format": "zephyrix-settings", "version": 1,
  "ps3": {
    "mapping": {"Joystick press": "R3", "Upper trigger": "L1", "Lower trigger": "L2", "D-pad left": "Left",
                "D-pad down": "Down", "D-pad up": "Up", "D-pad right": "Right", "Mouse lower front button": "R1",
                "Mouse upper front button": "R2", "Mouse square button": "Square", "Mouse cross button": "Cross",
                "Mouse triangle button": "Triangle", "Mouse circle button": "Circle", "Wheel press": "L3"},
    "sensitivity": "Low", "firing_speed": 10
  }
})";

// The values kPs3File spells out, as the receiver should hold them once the file is applied. The
// two must be changed together.
Ps3Values Ps3FileValues() {
    Ps3Values values{FactoryPs3Block, kSensitivityLow, FiringPeriods[8]};
    // Position 0 is the joystick press and position 13 the wheel press, so the swap gives R3 to
    // the first and L3 to the second.
    std::swap(values.block[0], values.block[13]);
    return values;
}

enum class Receiver { Factory, Custom, OldCustom, Unplugged };

// The memory a case starts from. Unplugged has no image of its own: it gets the factory one, and
// the missing receiver comes from an environment variable set when the case is run.
MemoryImage ImageOf(Receiver receiver) {
    switch (receiver) {
        case Receiver::Custom:
            return testing::CustomImage();
        case Receiver::OldCustom:
            return testing::CustomImage("S1.0");
        case Receiver::Factory:
        case Receiver::Unplugged:
            break;
    }
    return kFactoryImage;
}

// The block is captured by value because the returned function is kept in a table row and called
// long after the argument, often a temporary, is gone.
std::function<void(MemoryImage&)> PcBecomes(const PcBlockBytes& block) {
    return [block](MemoryImage& image) { testing::SetPc(image, block); };
}
std::function<void(MemoryImage&)> Ps3Becomes(const Ps3Values& values) {
    return [values](MemoryImage& image) { testing::SetPs3(image, values); };
}
// What a full reset leaves on firmware that keeps PS3 settings: both sections at their factory
// values, with the rest of the image untouched.
std::function<void(MemoryImage&)> FactoryBoth() {
    return [](MemoryImage& image) {
        testing::SetPc(image, DefaultPcBlock());
        testing::SetPs3(image, {FactoryPs3Block, kFactorySensitivity, kFactoryFiringPeriod});
    };
}

// One run of the program and all that is checked about it. The rows fill the fields by position,
// so a new field belongs at the end or every row has to be changed.
struct Case {
    const char* what;
    std::vector<std::string> args;  // "@name" stands for the file of that name in the rig's folder
    Receiver receiver;
    int exitCode;
    // Each text must occur somewhere in standard output, in any order; other output is allowed.
    std::vector<std::string> outHas;
    std::string errHas;                        // empty: nothing on standard error
    std::function<void(MemoryImage&)> change;  // what the receiver holds afterwards; none: as before
};

// Runs each row in a rig of its own and checks exit code, both output streams and the receiver's
// whole memory. The codes seen here are 0 for success, 1 when the receiver's firmware cannot take
// the PS3 settings, 2 for bad arguments or files and 3 when no receiver is found.
TEST(CliCommands, EachCommandEndsWithItsExitCodeAndLeavesTheReceiverAsItSays) {
    const std::string pcSaved = "The new PC settings have been saved in your Zephyrix sucessfully!";
    const std::string ps3Saved = "The new PS3 settings have been saved in your Zephyrix sucessfully!";
    // Taken from the program's own constants, so a reworded message needs no change here, unlike
    // the two saved texts above, which are written out. OneLine is applied because a failure must
    // fill just one line of standard error.
    const std::string noReceiver = cli::OneLine(pc::DeviceNotFoundText);
    const std::string oldFirmware = cli::OneLine(ps3::FirmwareText);
    const std::string dpadUpToCustom = "PC Dpad UP: 1 (main 0x31, hold 0x00) -> Ctrl(left) + B (main 0x42, hold 0xA2)";
    // Slot 4 belongs to no control on the page, yet applying a profile writes the whole block, so
    // its change from 0x41 to 0x5A has to be reported as well.
    const std::string slot4ToCustom = "PC slot 4 (not on the page): main 0x41, hold 0x00 -> main 0x5A, hold 0x00";
    // A dry run expects the same lines as the real apply, but no saved message and no change. A
    // plain reset on old firmware succeeds with the PC part alone, while asking for --ps3 there
    // fails. Status without a receiver still prints its answer on standard output, though it ends
    // with 3.
    const std::vector<Case> cases = {
        {"status",
         {"status"},
         Receiver::Factory,
         0,
         {"receiver: connected\n", "firmware: S2.0\n", "PS3 settings: kept\n"},
         "",
         {}},
        {"status --json, old firmware",
         {"status", "--json"},
         Receiver::OldCustom,
         0,
         {"\"connected\": true", "\"firmware\": \"S1.0\"", "\"ps3_settings\": false", "\"receiver\": \"simulated\""},
         "",
         {}},
        {"status without a receiver",
         {"status"},
         Receiver::Unplugged,
         3,
         {"receiver: not connected\n"},
         noReceiver,
         {}},
        {"show",
         {"show"},
         Receiver::Custom,
         0,
         {"Dpad UP         Ctrl(left) + B          main 0x42, hold 0xA2\n", "Joystick press            -> R3\n",
          "Wheel press               -> L3\n", "PS3 sensitivity: High\n", "PS3 firing speed: 9 per second\n"},
         "",
         {}},
        {"show --json",
         {"show", "--json"},
         Receiver::Custom,
         0,
         {"\"format\": \"zephyrix-settings\"", "\"key\": \"Ctrl(left) + B\"", "\"Joystick press\": \"R3\"",
          "\"firing_speed\": 9"},
         "",
         {}},
        {"show, old firmware", {"show"}, Receiver::OldCustom, 0, {"PS3 settings: not kept by firmware S1.0\n"}, "", {}},
        {"show without a receiver", {"show"}, Receiver::Unplugged, 3, {}, noReceiver, {}},
        {"export without a receiver", {"export", "@out.json"}, Receiver::Unplugged, 3, {}, noReceiver, {}},
        {"export into a folder that is not there",
         {"export", "@nowhere/out.json"},
         Receiver::Custom,
         2,
         {},
         "nowhere/out.json: ",
         {}},
        {"apply a profile",
         {"apply", "@keys.map"},
         Receiver::Factory,
         0,
         {dpadUpToCustom, slot4ToCustom},
         pcSaved,
         PcBecomes(testing::CustomPcBlock())},
        {"apply --dry-run",
         {"apply", "@keys.map", "--dry-run"},
         Receiver::Factory,
         0,
         {dpadUpToCustom, slot4ToCustom},
         "",
         {}},
        {"apply what the receiver holds",
         {"apply", "@factory.map"},
         Receiver::Factory,
         0,
         {"No Change has been made!\n"},
         "",
         {}},
        {"apply PS3 settings",
         {"apply", "@ps3.json"},
         Receiver::Factory,
         0,
         {"PS3 Joystick press: L3 -> R3\n", "PS3 Wheel press: R3 -> L3\n", "PS3 sensitivity: Mid -> Low\n",
          "PS3 firing speed: 5 per second -> 10 per second\n"},
         ps3Saved,
         Ps3Becomes(Ps3FileValues())},
        {"apply PS3 settings, old firmware", {"apply", "@ps3.json"}, Receiver::OldCustom, 1, {}, oldFirmware, {}},
        {"apply a profile, old firmware",
         {"apply", "@factory.map"},
         Receiver::OldCustom,
         0,
         {"PC Dpad UP: Ctrl(left) + B"},
         pcSaved,
         PcBecomes(DefaultPcBlock())},
        {"apply without a receiver", {"apply", "@keys.map"}, Receiver::Unplugged, 3, {}, noReceiver, {}},
        {"apply a file that is not there",
         {"apply", "@missing.map"},
         Receiver::Factory,
         2,
         {},
         "missing.map: Error occurred in OpenFile(). (No such file or directory)\n",
         {}},
        {"apply a device that never ends",
         {"apply", "/dev/zero"},
         Receiver::Factory,
         2,
         {},
         "/dev/zero: Error occurred in OpenFile(). (Is a device, not a regular file)\n",
         {}},
        {"apply without a file", {"apply"}, Receiver::Factory, 2, {}, "FILE is required", {}},
        {"reset",
         {"reset"},
         Receiver::Custom,
         0,
         {"PC Dpad UP: Ctrl(left) + B (main 0x42, hold 0xA2) -> 1 (main 0x31, hold 0x00)\n",
          "PS3 sensitivity: High -> Mid\n"},
         pcSaved,
         FactoryBoth()},
        {"reset --pc", {"reset", "--pc"}, Receiver::Custom, 0, {"PC Dpad UP: "}, pcSaved, PcBecomes(DefaultPcBlock())},
        {"reset --ps3",
         {"reset", "--ps3"},
         Receiver::Custom,
         0,
         {"PS3 firing speed: 9 per second -> 5 per second\n"},
         ps3Saved,
         Ps3Becomes({FactoryPs3Block, kFactorySensitivity, kFactoryFiringPeriod})},
        {"reset, old firmware: what it keeps",
         {"reset"},
         Receiver::OldCustom,
         0,
         {"PC Dpad UP: "},
         pcSaved,
         PcBecomes(DefaultPcBlock())},
        {"reset --ps3, old firmware", {"reset", "--ps3"}, Receiver::OldCustom, 1, {}, oldFirmware, {}},
        {"no command", {}, Receiver::Factory, 2, {}, "A subcommand is required", {}},
        {"an unknown command", {"frobnicate"}, Receiver::Factory, 2, {}, "frobnicate", {}},
        {"an unknown option", {"apply", "@keys.map", "--force"}, Receiver::Factory, 2, {}, "--force", {}},
        {"--help",
         {"--help"},
         Receiver::Factory,
         0,
         {"Exit status:\n", "  3  no receiver found\n", "  4  the Zephyrix window is open",
          "FILE [--dry-run]  writes what differs"},
         "",
         {}},
        {"--version", {"--version"}, Receiver::Factory, 0, {std::string("zephyrix ") + ZX_VERSION + "\n"}, "", {}},
        // "/?" asks for help only on Windows (cli/command_line.h); here it is a path.
        {"/? outside Windows", {"/?"}, Receiver::Factory, 2, {}, "no command is called \"/?\"", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new rig for each row, so neither memory nor files carry over from the row before.
        CliRig rig;
        const MemoryImage before = ImageOf(c.receiver);
        // Kept as `before` as well, because the expected memory is worked out from it after the
        // run.
        rig.SetImage(before);
        // All three input files are written for each row, whether it names them or not, so a row
        // needs only its "@name". "@missing.map" is deliberately not among them.
        testing::WriteWholeFileForTest(rig.File("keys.map"), testing::BytesOf(testing::CustomPcBlock()));
        testing::WriteWholeFileForTest(rig.File("factory.map"), testing::BytesOf(DefaultPcBlock()));
        testing::WriteWholeFileForTest(rig.File("ps3.json"), kPs3File);
        std::vector<std::string> args;
        // Only an "@" at the very start marks a file in the rig's folder: "@keys.map" becomes the
        // rig's path for keys.map, while "/dev/zero" and "--json" pass unchanged.
        for (const std::string& a : c.args) args.push_back(a.rfind('@', 0) == 0 ? rig.File(a.substr(1)) : a);
        std::map<std::string, std::string> env;
        if (c.receiver == Receiver::Unplugged) env["ZEPHYRIX_SIM_PLUGGED"] = "0";

        const CliRun run = rig.Run(args, env);

        EXPECT_EQ(run.exitCode, c.exitCode) << run.err;
        for (const std::string& text : c.outHas)
            EXPECT_NE(run.out.find(text), std::string::npos) << text << "\n" << run.out;
        // Text on standard error does not mean failure: the saved messages go there with exit code
        // 0. A row that expects none requires the stream to be wholly empty.
        if (c.errHas.empty()) {
            EXPECT_EQ(run.err, "");
        } else {
            EXPECT_NE(run.err.find(c.errHas), std::string::npos) << run.err;
        }
        // Only failures are held to one line. A success may say more, as a full reset does when it
        // saves both sections.
        if (c.exitCode != 0) {
            EXPECT_EQ(run.ErrLines().size(), 1u) << "a failure is one line:\n" << run.err;
        }
        // The expected memory is the starting image with the row's change laid over it, and the
        // comparison covers all of it. Writing PC settings must therefore leave the PS3 bytes
        // alone, and a failed or dry run must leave everything as it was.
        MemoryImage expected = before;
        if (c.change) c.change(expected);
        EXPECT_EQ(rig.Image(), expected);
        // The row that exports without a receiver names this file; it must not leave even an empty
        // one behind.
        EXPECT_FALSE(std::filesystem::exists(rig.File("out.json")));
    }
}

using testing::MakeDevice;
using testing::MakeFolder;
using testing::Maker;
using testing::MakePipe;
using testing::MakeSocket;
// Stands in the tables where nothing has to be made. It reports success, so the row is run and not
// skipped.
bool MakeNothing(const std::string&) { return true; }

// Exports onto targets that must be refused, and checks that the target, the links and the
// receiver's memory are all as before. Two rows aim at the simulator's own image, directly and
// through a link, since an export there would overwrite the memory it reads from.
TEST(CliCommands, ExportWritesOnlyOntoARegularFileOrANewName) {
    namespace fs = std::filesystem;
    const std::string imageReason = "Is the memory image the simulated receiver runs on";
    const struct {
        const char* what;
        Maker make;         // under "thing"
        std::string to;     // what export is given: "thing", a link to it, or the memory image
        std::string reason;
    } cases[] = {
        {"a folder", MakeFolder, "thing", "Is a directory"},
        {"a named pipe", MakePipe, "thing", "Is a named pipe, not a regular file"},
        {"a socket", MakeSocket, "thing", "Is a socket, not a regular file"},
        {"a device", MakeDevice, "thing", "Is a device, not a regular file"},
        {"a link to a named pipe", MakePipe, "link", "Is a named pipe, not a regular file"},
        {"the memory image in use", MakeNothing, "receiver.bin", imageReason},
        {"a link to the memory image", MakeNothing, "image-link", imageReason},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CliRig rig;
        rig.SetImage(testing::CustomImage());
        if (!c.make(rig.File("thing"))) {
            // A device that cannot be made skips its row. If any other maker fails, the assertion
            // ends the test, so a broken set-up cannot pass as a skipped row.
            ASSERT_EQ(c.make, MakeDevice) << "only a device needs root";
            continue;
        }
        // The link targets are relative, so they resolve inside the rig's folder where the links
        // stand. In the rows that make nothing, "link" simply points at a name that does not
        // exist.
        fs::create_symlink("thing", rig.File("link"));
        fs::create_symlink("receiver.bin", rig.File("image-link"));
        // symlink_status does not follow links and gives not_found for a missing name, so the
        // comparison after the run also works for rows where "thing" was never made.
        const fs::file_type type = fs::symlink_status(rig.File("thing")).type();
        const std::string target = rig.File(c.to);

        const CliRun run = rig.Run({"export", target});

        EXPECT_EQ(run.exitCode, 2) << run.err;
        // The message names the path as it was given: for a link it shows the link's name, though
        // the reason describes what the link leads to.
        EXPECT_EQ(run.err, "zephyrix: " + target + ": " + c.reason + "\n");
        EXPECT_EQ(run.out, "");
        // The thing must still be there and of the same kind; replacing a pipe with a regular file
        // would show here.
        EXPECT_EQ(fs::symlink_status(rig.File("thing")).type(), type);
        EXPECT_TRUE(fs::is_symlink(rig.File("link")));
        EXPECT_EQ(rig.Image(), testing::CustomImage());
        // An empty list proves that the target is refused before the receiver is asked anything.
        // front() is reached only when the check fails, and then the list has an entry.
        EXPECT_TRUE(rig.Requests().empty()) << "the receiver was asked " << rig.Requests().front();
    }
}

// Exports over an existing file, once by its own name and once through a link. The new content
// must land in the file while its mode, and the link, stay.
TEST(CliCommands, ExportKeepsThePermissionsOfTheFileItReplaces) {
    namespace fs = std::filesystem;
    for (const bool throughLink : {false, true}) {
        SCOPED_TRACE(throughLink ? "through a link" : "the file itself");
        CliRig rig;
        rig.SetImage(testing::CustomImage());
        testing::WriteWholeFileForTest(rig.File("mine.json"), "old");
        // Owner read and write only, a mode narrower than new files usually get, so a replacement
        // that forgot to carry it over would be noticed.
        fs::permissions(rig.File("mine.json"), fs::perms(0600));
        fs::create_symlink("mine.json", rig.File("link.json"));

        const CliRun run = rig.Run({"export", rig.File(throughLink ? "link.json" : "mine.json")});

        EXPECT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(fs::status(rig.File("mine.json")).permissions(), fs::perms(0600));
        EXPECT_TRUE(fs::is_symlink(rig.File("link.json")));
        // Shows that the old content was really replaced; without this, an export that wrote
        // nothing would pass the permission check.
        EXPECT_NE(testing::ReadWholeFile(rig.File("mine.json")).find("\"format\": \"zephyrix-settings\""),
                  std::string::npos);
        testing::KeepSettingsSample(rig.File("mine.json"));
    }
}

// Points the simulator at an image path it cannot write and applies settings. The command must end
// with 1 and must not claim success or list the change as made.
TEST(CliCommands, ASaveTheMemoryImageCannotKeepIsAReceiverErrorAndNoSuccess) {
    namespace fs = std::filesystem;
    const std::string commError = "zephyrix: " + cli::OneLine(CommErrorText);
    const struct {
        const char* what;
        std::string image;  // in the rig's folder
        Maker make;
    } places[] = {
        {"in a folder that is not there", "missing/receiver.bin", MakeNothing},
        {"a folder", "receiver-folder", MakeFolder},
    };
    const struct {
        const char* what;
        std::vector<std::string> args;
        // Only the start of the line, so that any old and new value after it would be caught.
        std::string change;  // a line printed only for a change that went in
    } commands[] = {
        {"PC settings", {"apply", "@keys.map"}, "PC Dpad UP: "},
        {"PS3 settings", {"apply", "@ps3.json"}, "PS3 Joystick press: "},
    };
    // Each place is combined with each command, four runs in all, because PC and PS3 settings must
    // both fail properly.
    for (const auto& place : places) {
        for (const auto& command : commands) {
            SCOPED_TRACE(std::string(place.what) + ", " + command.what);
            CliRig rig;
            testing::WriteWholeFileForTest(rig.File("keys.map"), testing::BytesOf(testing::CustomPcBlock()));
            testing::WriteWholeFileForTest(rig.File("ps3.json"), kPs3File);
            const std::string image = rig.File(place.image);
            ASSERT_TRUE(place.make(image));
            std::vector<std::string> args = command.args;
            // The file is the last argument in both commands; substr(1) drops its "@" before the
            // rig's path is put in front.
            args.back() = rig.File(args.back().substr(1));

            const CliRun run = rig.Run(args, {{"ZEPHYRIX_SIM_STATE", image}});

            EXPECT_EQ(run.exitCode, 1) << run.err;
            // The word both saved messages share, so one search rules out either of them.
            EXPECT_EQ(run.err.find("sucessfully"), std::string::npos) << run.err;
            // An assertion rather than an expectation, because back() on an empty list is
            // undefined.
            ASSERT_FALSE(run.ErrLines().empty());
            EXPECT_EQ(run.ErrLines().back().rfind("zephyrix: ", 0), 0u) << run.err;
            EXPECT_EQ(run.out.find(command.change), std::string::npos) << run.out;
            // False for a missing path and for a folder alike, so one check serves both places: no
            // image file may have appeared.
            EXPECT_FALSE(fs::is_regular_file(image));
        }
    }
    // The PC page's failure is the communication error.
    CliRig rig;
    testing::WriteWholeFileForTest(rig.File("keys.map"), testing::BytesOf(testing::CustomPcBlock()));
    // A separate run, because the exact wording is fixed for the PC settings only; the loop above
    // asks no more of the last line than its "zephyrix: " prefix.
    const CliRun run = rig.Run({"apply", rig.File("keys.map")}, {{"ZEPHYRIX_SIM_STATE", rig.File("gone/receiver.bin")}});
    ASSERT_FALSE(run.ErrLines().empty());
    EXPECT_EQ(run.ErrLines().back(), commError);
}

// Checks the image's default place by reading the path that status reports and then looking for
// the file there. The first row sets both variables to different folders, so it also shows that
// XDG_DATA_HOME wins over HOME.
TEST(CliCommands, TheSimulatorKeepsItsImageWhereTheWindowKeepsIt) {
    struct Place {
        const char* what;
        std::map<std::string, std::string> env;  // relative to the rig's folder
        std::string image;
    };
    const std::vector<Place> places = {
        {"XDG_DATA_HOME", {{"XDG_DATA_HOME", "data"}, {"HOME", "home"}}, "data/Zephyrix_Config/receiver.bin"},
        {"HOME alone", {{"XDG_DATA_HOME", ""}, {"HOME", "home"}}, "home/.local/share/Zephyrix_Config/receiver.bin"},
    };
    for (const Place& place : places) {
        SCOPED_TRACE(place.what);
        CliRig rig;
        std::map<std::string, std::string> env{{"ZEPHYRIX_SIM_STATE", ""}};
        // Values become paths inside the rig, which keeps the run out of the real home folder. An
        // empty value is passed on as it is and not turned into the rig's folder.
        for (const auto& [name, value] : place.env) env[name] = value.empty() ? "" : rig.File(value);
        const CliRun run = rig.Run({"status", "--json"}, env);
        EXPECT_EQ(run.exitCode, 0) << run.err;
        EXPECT_NE(run.out.find("\"memory_image\": \"" + rig.File(place.image) + "\""), std::string::npos) << run.out;
        // The status run itself must have created the image at full size. file_size throws when
        // the file is missing, which also fails the test.
        EXPECT_EQ(std::filesystem::file_size(rig.File(place.image)), kFactoryImage.size());
    }
}

}  // namespace
}  // namespace zx
