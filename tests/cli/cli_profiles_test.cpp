// The profile and rule commands run as a user runs them, the profiles in a configuration folder of
// the test's own, against the simulated receiver.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include <nlohmann/json.hpp>

#include "cli/cli_rig.h"
#include "cli/receiver_images.h"
#include "platform/lock/user_lock.h"
#include "support/settings_samples.h"

namespace zx {
namespace {

using testing::CliRig;
using testing::CliRun;

// The rig's runs with their configuration in its folder.
struct ProfilesRig {
    CliRig rig;
    // Must point into the folder that Run hands over as XDG_CONFIG_HOME. If the two part, the
    // tests look for files where the program never puts them. The rules lie here too, as
    // rules.json beside the profiles.
    std::string Folder() const { return rig.File("config/Zephyrix_Config/profiles"); }
    // Each call is a process of its own, so one command learns of another only through what lies
    // on disk: the profile folder, rules.json and the receiver's image.
    CliRun Run(const std::vector<std::string>& args) const {
        return rig.Run(args, {{"XDG_CONFIG_HOME", rig.File("config")}});
    }
};

// Saves from one image, swaps the image for a factory one and applies the profile there. The name
// is typed as Doom, DOOM and doom, and all three must reach the same Doom.json.
TEST(CliProfiles, AProfileSavedFromOneReceiverIsAppliedToAnother) {
    const struct {
        const char* what;
        MemoryImage from;
        bool ps3;  // the profile holds PS3 settings
    } cases[] = {
        {"a receiver that keeps PS3 settings", testing::CustomImage(), true},
        {"older firmware: the PC keys alone", testing::CustomImage("S1.0"), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new rig for each case, so the second save of Doom doesn't meet the profile of the
        // first.
        ProfilesRig profiles;
        profiles.rig.SetImage(c.from);
        const CliRun saved = profiles.Run({"profile", "save", "Doom"});
        EXPECT_EQ(saved.exitCode, 0) << saved.err;
        EXPECT_EQ(saved.err, "");
        const std::string file = profiles.Folder() + "/Doom.json";
        ASSERT_TRUE(std::filesystem::exists(file));
        // The file has a "ps3" key only when the source receiver keeps PS3 settings. The apply
        // below relies on this to know whether it has PS3 values to write.
        EXPECT_EQ(testing::ReadWholeFile(file).find("\"ps3\"") != std::string::npos, c.ps3);
        testing::KeepSettingsSample(file);
        EXPECT_EQ(profiles.rig.Image(), c.from) << "saving writes nothing to the receiver";

        // Changing the image stands for plugging in another receiver. The profile folder is left
        // as it is, so Doom is still there to apply.
        profiles.rig.SetImage(kFactoryImage);
        const CliRun applied = profiles.Run({"profile", "apply", "DOOM"});
        EXPECT_EQ(applied.exitCode, 0) << applied.err;
        EXPECT_NE(applied.out.find("PC Dpad UP: 1 (main 0x31, hold 0x00) -> Ctrl(left) + B"), std::string::npos)
            << applied.out;
        EXPECT_EQ(testing::PcOf(profiles.rig.Image()), testing::CustomPcBlock());
        // What the target held before the apply. A profile without PS3 settings must leave these
        // values alone, while its PC keys are still written.
        const Ps3Values factory{FactoryPs3Block, kFactorySensitivity, kFactoryFiringPeriod};
        EXPECT_EQ(testing::Ps3Of(profiles.rig.Image()), c.ps3 ? testing::CustomPs3() : factory);

        // Applied again: nothing differs.
        const CliRun again = profiles.Run({"profile", "apply", "doom"});
        EXPECT_EQ(again.exitCode, 0) << again.err;
        // The whole output is compared, so a single reported change would fail here. Having
        // nothing to change still counts as success.
        EXPECT_EQ(again.out, "No Change has been made!\n");
    }
}

// One long session in a single rig: each step starts from the profiles and rules the steps before
// it left, so moving or dropping one changes what later ones expect. For example, "Doom" can be
// applied by no one after the rename to Hexen, and the last list shows Quake alone because Hexen
// was removed.
TEST(CliProfiles, ProfilesAndRulesFromTheCommandLine) {
    ProfilesRig profiles;
    profiles.rig.SetImage(testing::CustomImage());
    const std::string folder = profiles.Folder();
    const std::string noDoom = "zephyrix: no profile is called \"Doom\" (see zephyrix profile list)\n";
    const std::string noHexen = "zephyrix: no profile is called \"Hexen\" (see zephyrix profile list)\n";
    // Of the four rules added, three are listed: "game.exe -> Doom" takes the place of "GAME.exe
    // -> Quake", as programs are matched without regard to case, while the rule with the title
    // "Boss" stays apart. Names are listed as typed ("doom", "DOOM") until the rename turns the
    // default and both game.exe rules to Hexen. Removing HEXEN then drops both rules and the
    // default. The folder rule has already gone, removed as "c:\games\" though added as
    // "C:/Games".
    const struct {
        std::vector<std::string> args;
        int exitCode;
        std::string out;  // exactly
        std::string err;  // contained; empty: nothing
        // Runs just before the command, to plant a damaged file once the earlier steps are done.
        std::function<void()> before;
    } steps[] = {
        {{"profile", "list"}, 0, "", "", {}},
        {{"profile", "save", "Doom"}, 0, "", "", {}},
        {{"profile", "save", "Quake"}, 0, "", "", {}},
        {{"profile", "save", "a/b"}, 2, "", "zephyrix: \"a/b\" cannot be a profile's name: it holds \"/\"\n", {}},
        {{"profile", "save", "con"}, 2, "", "cannot be a profile's name: Windows keeps it for a device", {}},
        {{"profile", "list"}, 0, "Doom\nQuake\n", "", {}},
        {{"profile", "list"},
         0,
         "Doom\nQuake\n",
         "zephyrix: the profile \"Broken\" is damaged (",
         [&] { testing::WriteWholeFileForTest(folder + "/Broken.json", "{\"format\""); }},
        {{"profile", "apply", "Broken"}, 2, "", "zephyrix: no profile is called \"Broken\"", {}},
        {{"rule", "list"},
         0,
         "following: on\nstart at sign-in: off\ndefault: none (the receiver is left as it is)\n",
         "rules.json: it is not JSON; it is set aside as ",
         [&] { testing::WriteWholeFileForTest(folder + "/rules.json", "{"); }},
        {{"rule", "add", "game.exe", "doom", "--title", "Boss"}, 0, "", "", {}},
        {{"rule", "add", "C:/Games", "Quake", "--folder"}, 0, "", "", {}},
        {{"rule", "add", "GAME.exe", "Quake"}, 0, "", "", {}},
        {{"rule", "add", "game.exe", "Doom"}, 0, "", "", {}},
        {{"rule", "add", "x/y.exe", "Doom"}, 2, "", "\"x/y.exe\" is a path", {}},
        {{"rule", "add", "a.exe", "Hexen"}, 2, "", noHexen, {}},
        {{"rule", "default", "DOOM"}, 0, "", "", {}},
        {{"rule", "default", "Hexen"}, 2, "", noHexen, {}},
        {{"rule", "following", "off"}, 0, "", "", {}},
        {{"rule", "following", "maybe"}, 2, "", "maybe", {}},
        {{"rule", "list"},
         0,
         "following: off\nstart at sign-in: off\ndefault: DOOM\nprogram game.exe, title \"Boss\" -> doom\n"
         "folder C:/Games -> Quake\nprogram game.exe -> Doom\n",
         "",
         {}},
        {{"profile", "rename", "doom", "Hexen"}, 0, "", "", {}},
        {{"profile", "rename", "Hexen", "quake"}, 2, "", "zephyrix: a profile is already called \"Quake\"\n", {}},
        {{"rule", "list", "--json"},
         0,
         "{\n  \"format\": \"zephyrix-rules\",\n  \"version\": 1,\n  \"following\": false,\n"
         "  \"start_at_sign_in\": false,\n  \"default\": \"Hexen\",\n  \"rules\": [\n"
         "    {\n      \"program\": \"game.exe\",\n      \"title\": \"Boss\",\n      \"profile\": \"Hexen\"\n    },\n"
         "    {\n      \"folder\": \"C:/Games\",\n      \"profile\": \"Quake\"\n    },\n"
         "    {\n      \"program\": \"game.exe\",\n      \"profile\": \"Hexen\"\n    }\n  ]\n}\n",
         "",
         {}},
        {{"profile", "apply", "Doom"}, 2, "", noDoom, {}},
        {{"rule", "remove", "c:\\games\\"}, 0, "", "", {}},
        {{"rule", "remove", "C:/Games"}, 2, "", "zephyrix: no rule is for \"C:/Games\" (see zephyrix rule list)\n", {}},
        {{"profile", "remove", "HEXEN"}, 0, "", "the rule program game.exe -> Hexen goes with the profile", {}},
        {{"rule", "list"},
         0,
         "following: off\nstart at sign-in: off\ndefault: none (the receiver is left as it is)\n",
         "",
         {}},
        {{"profile", "remove", "Hexen"}, 2, "", noHexen, {}},
        {{"profile", "list"}, 0, "Quake\n", "", {}},
    };
    for (const auto& step : steps) {
        std::string command;
        for (const std::string& a : step.args) command += a + " ";
        SCOPED_TRACE(command);
        // Steps given {} hold an empty function, and calling one would throw.
        if (step.before) step.before();

        const CliRun run = profiles.Run(step.args);

        EXPECT_EQ(run.exitCode, step.exitCode) << run.err;
        EXPECT_EQ(run.out, step.out);
        // Searching for an empty text succeeds in any output, so silence needs a comparison of its
        // own.
        if (step.err.empty()) {
            EXPECT_EQ(run.err, "");
        } else {
            EXPECT_NE(run.err.find(step.err), std::string::npos) << run.err;
        }
        // Successful commands are left out, as they may also write to standard error: listing with
        // a damaged profile, or removing a profile that has rules.
        if (step.exitCode != 0) {
            EXPECT_EQ(run.ErrLines().size(), 1u) << "a failure is one line:\n" << run.err;
        }
    }
    // The damaged files are renamed, not deleted. This is why the list after the damage complains
    // just once and later lists are silent.
    EXPECT_TRUE(std::filesystem::exists(folder + "/Broken.json.broken"));
    EXPECT_TRUE(std::filesystem::exists(folder + "/rules.json.broken"));
    // Both applies in the steps fail, for Broken and for the renamed Doom, and saving only reads,
    // so the image must be as it was at the start.
    EXPECT_EQ(profiles.rig.Image(), testing::CustomImage());
}

TEST(CliProfiles, ListJsonNamesEachProfilesFile) {
    ProfilesRig profiles;
    profiles.rig.SetImage(testing::CustomImage());
    // Saved in an order that is neither the expected one nor plain byte order, which would put "C
    // 3" before "b". Only sorting without regard to case gives A, b, C 3.
    for (const char* name : {"b", "A", "C 3"}) ASSERT_EQ(profiles.Run({"profile", "save", name}).exitCode, 0);

    const CliRun run = profiles.Run({"profile", "list", "--json"});

    EXPECT_EQ(run.exitCode, 0) << run.err;
    const nlohmann::json expected = {
        {{"name", "A"}, {"file", profiles.Folder() + "/A.json"}},
        {{"name", "b"}, {"file", profiles.Folder() + "/b.json"}},
        {{"name", "C 3"}, {"file", profiles.Folder() + "/C 3.json"}},
    };
    // Parsed before comparing, so spacing and the order of keys don't matter, but the order of the
    // profiles does.
    EXPECT_EQ(nlohmann::json::parse(run.out), expected) << run.out;
    for (const auto& entry : expected) EXPECT_TRUE(std::filesystem::exists(entry["file"].get<std::string>()));
}

TEST(CliProfiles, OnlyTheCommandsThatTalkToTheReceiverWaitForTheWindow) {
    ProfilesRig profiles;
    profiles.rig.SetImage(testing::CustomImage());
    ASSERT_EQ(profiles.Run({"profile", "save", "Doom"}).exitCode, 0);
    // Counted after the save, which itself asks the receiver. From here on the count must stand
    // still.
    const std::size_t requestsBefore = profiles.rig.Requests().size();
    const struct {
        std::vector<std::string> args;
        int exitCode;
    } commands[] = {
        {{"profile", "list"}, 0},
        {{"profile", "list", "--json"}, 0},
        {{"rule", "add", "game.exe", "Doom"}, 0},
        {{"rule", "default", "Doom"}, 0},
        {{"rule", "following", "off"}, 0},
        {{"rule", "list"}, 0},
        {{"profile", "rename", "Doom", "Hexen"}, 0},
        {{"rule", "remove", "game.exe"}, 0},
        {{"profile", "save", "Quake"}, 4},
        {{"profile", "apply", "Hexen"}, 4},
        {{"profile", "remove", "Hexen"}, 0},
    };
    // As the window takes it when it starts.
    const UserLock window = UserLock::Take(kWindowLockName, UserLock::Mode::Shared);
    // The rig's constructor has set XDG_RUNTIME_DIR for this process too, and Run passes the same
    // folder on. The lock must therefore be taken after the rig exists, or the program would look
    // for it elsewhere.
    ASSERT_TRUE(window.Held()) << window.Error();
    for (const auto& c : commands) {
        SCOPED_TRACE(c.args[0] + " " + c.args[1]);
        const CliRun run = profiles.Run(c.args);
        EXPECT_EQ(run.exitCode, c.exitCode) << run.err;
        if (c.exitCode == 4) {
            EXPECT_EQ(run.err, "zephyrix: the Zephyrix window is open; close it before using the receiver from here\n");
        }
    }
    EXPECT_EQ(profiles.rig.Requests().size(), requestsBefore) << "the receiver was asked nothing";
    // The refused save leaves no file behind.
    EXPECT_FALSE(std::filesystem::exists(profiles.Folder() + "/Quake.json"));
    // Hexen came from the rename and went with the remove, both done while the lock was held.
    EXPECT_FALSE(std::filesystem::exists(profiles.Folder() + "/Hexen.json"));
}

}  // namespace
}  // namespace zx
