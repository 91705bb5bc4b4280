// Settings files and profiles through the console program: what export writes, apply takes back
// whole; a bad file is refused before the receiver is asked anything; a profile reaches the
// receiver as the window's Load Profile and SAVE bring it there.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <random>

#include <nlohmann/json.hpp>

#include "device/connect.h"
#include "pc/pc_block.h"
#include "pc/pc_commands.h"
#include "pc/profile_file.h"
#include "platform/fs/std_file_system.h"
#include "platform/lock/user_lock.h"
#include "platform/receiver/sim/sim_receiver.h"
#include "settings_file/settings_transfer.h"
#include "cli/cli_rig.h"
#include "cli/receiver_images.h"
#include "support/hand_written_settings.h"
#include "support/recording_boxes.h"
#include "support/settings_samples.h"
#include "support/settings_samples.h"

namespace zx {
namespace {

using testing::CliRig;
using testing::CliRun;
using Json = nlohmann::json;

// Two rigs keep two receivers apart: one is exported with a user's settings, the other starts from
// the factory image, so whatever matches at the end came through the file.
TEST(CliSettingsFile, WhatExportWritesApplyPutsBackWhole) {
    CliRig from;
    from.SetImage(testing::CustomImage());
    const CliRun exported = from.Run({"export", from.File("settings.json")});
    ASSERT_EQ(exported.exitCode, 0) << exported.err;
    testing::KeepSettingsSample(from.File("settings.json"));
    const std::string file = testing::ReadWholeFile(from.File("settings.json"));

    CliRig to;
    to.SetImage(kFactoryImage);
    const CliRun applied = to.Run({"apply", from.File("settings.json")});
    ASSERT_EQ(applied.exitCode, 0) << applied.err;
    const CliRun again = to.Run({"export", to.File("again.json")});
    ASSERT_EQ(again.exitCode, 0) << again.err;
    testing::KeepSettingsSample(to.File("again.json"));

    // The second export must equal the first byte for byte, which also asks the writer to give the
    // same text for the same settings.
    EXPECT_EQ(testing::ReadWholeFile(to.File("again.json")), file);
    // Looks at the receiver's memory itself, since a setting that both exports left out would not
    // show in their comparison. CustomPcBlock puts 0x5A in slot 4, which has no label, for this.
    EXPECT_EQ(testing::PcOf(to.Image()), testing::CustomPcBlock()) << "the slots the page does not show too";
    EXPECT_EQ(testing::Ps3Of(to.Image()), testing::CustomPs3());
    // Nothing is left to write.
    const CliRun once_more = to.Run({"apply", from.File("settings.json")});
    EXPECT_EQ(once_more.out, std::string(pc::NoChangeText) + "\n");
}

// Files written by hand: a dry run says what would change (and what the reader settled), apply
// changes exactly that on the receiver and nothing the file does not give.
TEST(CliSettingsFile, AHandWrittenFileChangesOnlyWhatItGives) {
    for (const testing::HandWrittenFile& file : testing::HandWrittenFiles()) {
        SCOPED_TRACE(file.what);
        CliRig rig;
        rig.SetImage(kFactoryImage);
        testing::WriteWholeFileForTest(rig.File("mine.json"), file.text);

        const CliRun dry = rig.Run({"apply", "--dry-run", rig.File("mine.json")});
        EXPECT_EQ(rig.Image(), kFactoryImage);
        if (!file.refusedWith.empty()) {
            EXPECT_EQ(dry.exitCode, 2);
            EXPECT_NE(dry.err.find(file.refusedWith), std::string::npos) << dry.err;
            // The real apply must refuse what the dry run refused, with the same exit code, or a
            // dry run would be no guide to what apply does.
            EXPECT_EQ(rig.Run({"apply", rig.File("mine.json")}).exitCode, 2);
            EXPECT_EQ(rig.Image(), kFactoryImage);
            continue;
        }
        testing::KeepSettingsSample(rig.File("mine.json"));
        ASSERT_EQ(dry.exitCode, 0) << dry.err;
        EXPECT_EQ(dry.OutLines(), file.dryRunLines);

        const CliRun applied = rig.Run({"apply", rig.File("mine.json")});
        ASSERT_EQ(applied.exitCode, 0) << applied.err;
        PcBlockBytes pc = DefaultPcBlock();
        // A key takes two bytes of the block: the main code at its slot and the held code
        // kHoldKeyOffset further on. For slot 15 with left Ctrl + B that is 0x42 at 15 and 0xA2 at
        // kHoldKeyOffset + 15.
        for (const auto& [slot, keys] : file.keys) {
            pc[slot] = keys.main;
            pc[kHoldKeyOffset + slot] = keys.hold;
        }
        EXPECT_EQ(testing::PcOf(rig.Image()), pc);
        Ps3Values ps3{FactoryPs3Block, kFactorySensitivity, kFactoryFiringPeriod};
        if (file.sensitivity) ps3.sensitivity = *file.sensitivity;
        EXPECT_EQ(testing::Ps3Of(rig.Image()), ps3);
    }
}

// A file the reader refuses, made from a good export.
struct BadFile {
    const char* what;
    // Gets the good export's text and returns the whole text of the bad file, so a case can be a
    // small change of a file that works or something unrelated to it.
    std::function<std::string(const std::string& good)> make;
    std::string errHas;
};

// Parses the good export, changes it and writes it out again, so the result is still well-formed
// JSON and the refusal has to come from what it says. The edit is captured by value because the
// returned function is called long after the argument is gone.
std::function<std::string(const std::string&)> Edited(std::function<void(Json&)> edit) {
    return [edit](const std::string& good) {
        Json document = Json::parse(good);
        edit(document);
        return document.dump(2);
    };
}
std::function<std::string(const std::string&)> Text(std::string text) {
    return [text](const std::string&) { return text; };
}

// Each case goes through the real apply and the dry run and has to end the same way: exit code 2,
// one line of error naming the file and the reason, no output and no request to the receiver.
TEST(CliSettingsFile, ABadFileIsRefusedWithItsReasonBeforeTheReceiverIsAsked) {
    const std::vector<BadFile> files = {
        {"empty", Text(""), "Corrupted File!"},
        {"65 bytes", Text(std::string(65, '\x41')), "Corrupted File!"},
        {"a JSON array", Text("[1, 2, 3]"), "Corrupted File!"},
        // Only JSON naming its format is a settings file; anything else is a profile of the wrong
        // length, damaged or not, and the console says what kept it from being a settings file.
        {"not JSON", Text("{ this is not JSON }"),
         "Corrupted File! (a profile is exactly 64 bytes, and this is no settings file: no JSON: parse error at line "
         "1, column 4: syntax error"},
        {"cut short", [](const std::string& good) { return good.substr(0, good.size() / 2); },
         "the text is no valid JSON: parse error at line "},
        {"a number beyond any", Text("{\"format\": \"zephyrix-settings\", \"version\": 1e999}"),
         "the text is no valid JSON: number overflow"},
        {"ill-formed UTF-8", Text("{\"format\": \"\xFF\xFE\"}"), "Corrupted File! (a profile is exactly 64 bytes, "},
        {"nested deep",
         Text("{\"format\": \"zephyrix-settings\", \"version\": " + std::string(100000, '[') +
              std::string(100000, ']') + "}"),
         "nested deeper than a settings file goes"},
        {"larger than 1 MiB", [](const std::string& good) { return good + std::string(1024 * 1024, ' '); },
         "larger than a settings file can be"},
        {"a member twice",
         [](const std::string& good) {
             // Worked on as text because a parsed object holds each name once, so Edited could not
             // produce a member that stands twice.
             std::string text = good;
             // Puts a second version in front of the first. The export has to contain the name:
             // with no match, find gives npos and insert throws.
             text.insert(text.find("\"version\""), "\"version\": 1, ");
             return text;
         },
         "the member \"version\" appears twice"},
        {"another format", Edited([](Json& j) { j["format"] = "other-settings"; }),
         "\"format\" is not \"zephyrix-settings\""},
        {"no format", Edited([](Json& j) { j.erase("format"); }),
         "Corrupted File! (a profile is exactly 64 bytes, and this is no settings file: a JSON object that names no "
         "\"format\")"},
        {"a format that is no text", Edited([](Json& j) { j["format"] = 1; }), "names no \"format\""},
        {"version 2", Edited([](Json& j) { j["version"] = 2; }), "version 2 is not one this program reads (1)"},
        {"version as text", Edited([](Json& j) { j["version"] = "1"; }), "version \"1\" is not one this program reads"},
        {"an unknown member", Edited([](Json& j) { j["colour"] = "red"; }),
         "the file has an unknown member \"colour\""},
        {"no settings", Edited([](Json& j) {
             j.erase("pc");
             j.erase("ps3");
         }),
         "neither \"pc\" nor \"ps3\""},
        {"an unknown control",
         Edited([](Json& j) { j["pc"]["controls"]["Dpad Middle"] = j["pc"]["controls"]["Dpad UP"]; }),
         "no control is called \"Dpad Middle\"; the controls are Select, Dpad UP, Dpad Left,"},
        {"a control named twice in two cases",
         Edited([](Json& j) { j["pc"]["controls"]["dpad up"] = j["pc"]["controls"]["Dpad UP"]; }),
         "pc.controls names \"Dpad UP\" twice"},
        {"a key text its codes do not read as", Edited([](Json& j) {
             // The text "B" alone reads as main 0x42 with no held key, 0x00, while the codes give
             // 0xA2 for the held key. The main codes agree, so it is the held code that must be
             // noticed.
             j["pc"]["controls"]["Dpad UP"] = {{"key", "B"}, {"main", 0x42}, {"hold", 0xA2}};
         }),
         "pc.controls.\"Dpad UP\".key \"B\" (main 0x42, hold 0x00) and its codes (main 0x42, hold 0xA2) disagree"},
        {"a key name no key has", Edited([](Json& j) { j["pc"]["controls"]["Dpad UP"]["key"] = "Ctrl(left) + Bee"; }),
         "pc.controls.\"Dpad UP\".key \"Ctrl(left) + Bee\" names no key"},
        {"a key that is no text", Edited([](Json& j) { j["pc"]["controls"]["Dpad UP"]["key"] = 66; }),
         "pc.controls.\"Dpad UP\".key is not a text"},
        {"a code above a byte", Edited([](Json& j) { j["pc"]["controls"]["Dpad UP"]["main"] = 256; }),
         "is not between 0 and 255"},
        {"a negative code", Edited([](Json& j) { j["pc"]["controls"]["Dpad UP"] = {{"main", 0x42}, {"hold", -1}}; }),
         "is not between 0 and 255"},
        {"a code with a fraction", Edited([](Json& j) { j["pc"]["controls"]["Dpad UP"]["main"] = 66.5; }),
         "main is not a whole number"},
        {"a held key without its main key", Edited([](Json& j) { j["pc"]["controls"]["Dpad UP"] = {{"hold", 0xA2}}; }),
         "has \"hold\" without \"main\""},
        {"a control that gives no key", Edited([](Json& j) { j["pc"]["controls"]["Dpad UP"] = Json::object(); }),
         "gives neither \"key\" nor \"main\""},
        {"PC settings that give nothing", Edited([](Json& j) { j["pc"] = Json::object(); }),
         "\"pc\" gives neither \"controls\" nor \"block\""},
        {"PS3 settings that give nothing", Edited([](Json& j) { j["ps3"] = Json::object(); }),
         "\"ps3\" gives none of \"mapping\", \"sensitivity\", \"firing_speed\""},
        {"a short block", Edited([](Json& j) { j["pc"]["block"] = j["pc"]["block"].get<std::string>().substr(2); }),
         "pc.block is not 128 hex digits"},
        {"a block that is not hex", Edited([](Json& j) { j["pc"]["block"] = std::string(128, 'g'); }),
         "other than hex digits"},
        {"a button on two positions",
         Edited([](Json& j) { j["ps3"]["mapping"]["Wheel press"] = j["ps3"]["mapping"]["Joystick press"]; }),
         "R3 stands on both \"Joystick press\" and \"Wheel press\""},
        {"a position without a button", Edited([](Json& j) { j["ps3"]["mapping"].erase("Wheel press"); }),
         "has no button for \"Wheel press\" (a mapping gives every key position its button)"},
        {"an unknown position", Edited([](Json& j) { j["ps3"]["mapping"]["Nose"] = "L3"; }),
         "no key position is called \"Nose\""},
        {"an unknown button", Edited([](Json& j) { j["ps3"]["mapping"]["Wheel press"] = "Z1"; }),
         "ps3.mapping.\"Wheel press\": \"Z1\" is not one of "},
        {"a sensitivity without a name", Edited([](Json& j) { j["ps3"]["sensitivity"] = "Max"; }),
         "ps3.sensitivity: \"Max\" is not one of Low, Mid, High"},
        {"firing too fast", Edited([](Json& j) { j["ps3"]["firing_speed"] = 11; }),
         "firing_speed is not between 2 and 10"},
        {"firing too slow", Edited([](Json& j) { j["ps3"]["firing_speed"] = 1; }),
         "firing_speed is not between 2 and 10"},
        {"firing as a truth value", Edited([](Json& j) { j["ps3"]["firing_speed"] = true; }),
         "firing_speed is not a whole number"},
        {"PS3 settings that are no object", Edited([](Json& j) { j["ps3"] = "all of them"; }),
         "\"ps3\" is not an object"},
        {"a name that steers the terminal", Edited([](Json& j) { j["pc"]["controls"]["\x1b[31mred"] = 1; }),
         "no control is called \"\\x1B[31mred\""},
    };

    CliRig source;
    // The edits reach into both "pc" and "ps3", so the export has to hold both; CustomImage sets
    // each of them and carries firmware S2.0, which keeps PS3 settings.
    source.SetImage(testing::CustomImage());
    ASSERT_EQ(source.Run({"export", source.File("good.json")}).exitCode, 0);
    testing::KeepSettingsSample(source.File("good.json"));
    const std::string good = testing::ReadWholeFile(source.File("good.json"));
    for (const BadFile& bad : files) {
        SCOPED_TRACE(bad.what);
        // A fresh rig for each file, so a request or a change of the image can be laid to that
        // file alone.
        CliRig rig;
        rig.SetImage(kFactoryImage);
        testing::WriteWholeFileForTest(rig.File("bad.json"), bad.make(good));
        // Both runs share the rig, with the real apply first: the image and the request list are
        // looked at after each, so the dry run also has to find them untouched.
        for (const bool dryRun : {false, true}) {
            std::vector<std::string> args{"apply", rig.File("bad.json")};
            if (dryRun) args.push_back("--dry-run");
            const CliRun run = rig.Run(args);
            EXPECT_EQ(run.exitCode, 2);
            ASSERT_EQ(run.ErrLines().size(), 1u) << run.err;
            // rfind with position 0 can match at the very start and nowhere else, so a result of 0
            // means the line begins with this prefix.
            EXPECT_EQ(run.ErrLines()[0].rfind("zephyrix: " + rig.File("bad.json") + ": ", 0), 0u) << run.err;
            EXPECT_NE(run.err.find(bad.errHas), std::string::npos) << run.err;
            EXPECT_EQ(run.out, "");
            EXPECT_EQ(rig.Image(), kFactoryImage);
            // The streamed text is evaluated when the check fails, and then there is a first
            // request to show; on an empty list front() would be undefined.
            EXPECT_TRUE(rig.Requests().empty()) << "the receiver was asked " << rig.Requests().front();
        }
    }
}

// The window's side: connected, Load Profile on the file, SAVE, as the PC page runs them.
struct WindowRun {
    MemoryImage memory;
    std::vector<std::string> shown;
};
// Builds the parts the window uses and runs them in its order: connect, take over the block that
// was read, load the profile, save. The file at imagePath has to hold the starting image before
// the call.
WindowRun LoadAndSaveAsTheWindow(const std::string& imagePath, const std::string& profile) {
    SimOptions options;
    options.statePath = imagePath;
    SimReceiver sim(options);
    DeviceState state;
    testing::RecordingBoxes boxes;
    ReportTransport transport(sim, state);
    PcSettings pc;
    ReceiverSnapshot snapshot;
    // EXPECT and not ASSERT, because a fatal assertion returns without a value and so compiles
    // only in a function returning void.
    EXPECT_EQ(ConnectOnce(sim, state, transport, snapshot), ConnectOutcome::Connected);
    // The block read from the receiver goes into the model first and the profile is loaded over
    // it, the order in which a user gets there.
    pc.MergeConnectionRead(snapshot.pcBlock);
    StdFileSystem files;
    // The PC page's Load Profile of the file: its block as the PC page's.
    EXPECT_EQ(LoadProfileFile(files, boxes, profile,
                              [&pc](const SettingsParts& settings) { pc.LoadProfile(settings.pc->block, settings.pc->given); }),
              ProfileOutcome::Done);
    pc::SaveToDevice(state, pc, transport, boxes);
    if (state.DeviceHandle != kInvalidHandle) sim.Close(state.DeviceHandle);
    return {sim.Memory(), boxes.Shown()};
}

TEST(CliSettingsFile, AProfileLeavesTheReceiverAsTheWindowsLoadAndSaveLeaveIt) {
    // The seed is fixed and the generator's sequence is set by the C++ standard, so the noise is
    // the same on every run and a failure can be repeated.
    std::mt19937 random(20240917);
    PcBlockBytes noise{};
    for (uint8_t& byte : noise) byte = static_cast<uint8_t>(random());
    struct Profile {
        const char* what;
        PcBlockBytes block;
    };
    // They run from an ordinary change to the two ends: a block of zeros, where every key is
    // cleared, and the block the factory image already holds, where there is nothing to write.
    const std::vector<Profile> profiles = {
        {"a user's keys", testing::CustomPcBlock()},
        {"every byte random", noise},
        {"every key cleared", PcBlockBytes{}},
        {"what the receiver holds", DefaultPcBlock()},
    };
    for (const Profile& profile : profiles) {
        SCOPED_TRACE(profile.what);
        CliRig rig;
        testing::WriteWholeFileForTest(rig.File("keys.map"), testing::BytesOf(profile.block));
        rig.SetImage(kFactoryImage);
        // The window gets its own copy of the factory image. Sharing the rig's would let it start
        // from what the console had just written, and the comparison would prove nothing.
        testing::WriteWholeFileForTest(rig.File("window.bin"), std::string(kFactoryImage.begin(), kFactoryImage.end()));

        const CliRun run = rig.Run({"apply", rig.File("keys.map")});
        const WindowRun window = LoadAndSaveAsTheWindow(rig.File("window.bin"), rig.File("keys.map"));

        EXPECT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(rig.Image(), window.memory);
        // Two equal memories could still be equally wrong, so the block is also held against the
        // profile itself.
        EXPECT_EQ(testing::PcOf(window.memory), profile.block);
        // What the window's boxes said, the console said too.
        for (const std::string& text : window.shown)
            EXPECT_NE((run.out + run.err).find(text), std::string::npos) << text;
    }
}

TEST(CliSettingsFile, EveryCommandThatTalksToTheReceiverRefusesWhileTheWindowIsOpen) {
    CliRig rig;
    // The receiver starts with a user's settings, while keys.map holds the defaults, so an apply
    // or a reset that got past the lock would change the image.
    rig.SetImage(testing::CustomImage());
    testing::WriteWholeFileForTest(rig.File("keys.map"), testing::BytesOf(DefaultPcBlock()));
    const std::vector<std::vector<std::string>> commands = {
        {"status"},
        {"status", "--json"},
        {"show"},
        {"show", "--json"},
        {"export", rig.File("out.json")},
        {"apply", rig.File("keys.map")},
        {"apply", rig.File("keys.map"), "--dry-run"},
        {"reset"},
        {"reset", "--ps3"},
    };
    {
        // As the window takes it when it starts.
        const UserLock window = UserLock::Take(kWindowLockName, UserLock::Mode::Shared);
        ASSERT_TRUE(window.Held()) << window.Error();
        for (const std::vector<std::string>& args : commands) {
            SCOPED_TRACE(args.front() + (args.size() > 1 ? " " + args.back() : ""));
            const CliRun run = rig.Run(args);
            // The code differs from the 2 a bad file gives: the command itself is fine and goes
            // through once the window is gone.
            EXPECT_EQ(run.exitCode, 4);
            EXPECT_EQ(run.err, "zephyrix: the Zephyrix window is open; close it before using the receiver from here\n");
            EXPECT_EQ(run.out, "");
        }
        // The refusal has to come before export creates its file, so not even an empty one may be
        // left.
        EXPECT_FALSE(std::filesystem::exists(rig.File("out.json")));
        EXPECT_EQ(rig.Image(), testing::CustomImage());
        EXPECT_TRUE(rig.Requests().empty());
        // These two ask nothing of the receiver, so the lock must not stop them.
        for (const char* always : {"--help", "--version"}) {
            const CliRun run = rig.Run({always});
            EXPECT_EQ(run.exitCode, 0) << always;
            EXPECT_FALSE(run.out.empty()) << always;
        }
    }
    // The window gone, the same command goes through.
    const CliRun run = rig.Run({"reset"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    // The image was still the user's when the lock went, so the default block shows that reset
    // really wrote.
    EXPECT_EQ(testing::PcOf(rig.Image()), DefaultPcBlock());
}

}  // namespace
}  // namespace zx
