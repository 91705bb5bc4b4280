/*
 * Drives loading and saving of 64-byte key profiles, and of JSON settings files, against a real
 * temporary folder. The file dialogs give scripted answers, message boxes are recorded, and a
 * wrapper around the real file system makes single steps fail. A load passes from the dialog
 * through the file checks to the callback from TakePcPart, which changes the fixture's PcSettings;
 * a save takes the block from there and writes it under a name derived from the chosen one. The
 * tests then compare the outcome, the messages, the block and what is left in the folder.
 */
#include "pc/profile_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <fstream>
#include <iterator>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>

#include "support/special_files.h"
#endif

#include "pc/key_names.h"
#include "pc/pc_block.h"
#include "pc/pc_settings.h"
#include "platform/fs/std_file_system.h"
#include "settings_file/settings_transfer.h"
#include "support/recording_boxes.h"

namespace zx {
namespace {

namespace fs = std::filesystem;
using testing::RecordingBoxes;
using testing::ScriptedFileDialogs;
using Bytes = std::vector<uint8_t>;

// The real file system with single steps that can be made to fail, and a count of what was read.
class FaultyFileSystem : public FileSystem {
public:
    bool failWrite = false;  // the write after a successful open takes a few bytes, then fails
    bool failCommit = false;
    bool failReplace = false;
    bool failTemporary = false;  // the folder takes no new file
    bool failRewrite = false;
    // Bytes taken off the size of each read request; empty lets reads through unchanged.
    std::optional<std::size_t> readsShortBy;
    std::size_t bytesRead = 0;
    int openReaders = 0;

    std::unique_ptr<ReadableFile> OpenForReading(const std::string& path, std::error_code& why) override {
        auto file = real_.OpenForReading(path, why);
        // Only a successful open is wrapped, so openReaders does not count failed ones, and the
        // reason in why is the real file system's own.
        if (!file) return nullptr;
        return std::make_unique<CountingFile>(std::move(file), *this);
    }
    std::optional<std::string> WhyNotWritable(const std::string& path) override { return real_.WhyNotWritable(path); }
    // Not an override: tests call it on this class directly. The text given here is what
    // WhyNotWritable later reports for that file.
    void Reserve(const std::string& path, std::string what) { real_.Reserve(path, std::move(what)); }
    std::unique_ptr<WritableFile> CreateTemporaryBeside(const std::string& file, std::string& path) override {
        // With the flag set the real call is skipped altogether, so no file appears and path keeps
        // what the caller had in it.
        return failTemporary ? nullptr : Failing(real_.CreateTemporaryBeside(file, path));
    }
    std::unique_ptr<WritableFile> OpenForRewriting(const std::string& path) override {
        return failRewrite ? nullptr : Failing(real_.OpenForRewriting(path));
    }
    std::optional<std::string> FinalTarget(const std::string& path) override { return real_.FinalTarget(path); }
    bool Exists(const std::string& path) override { return real_.Exists(path); }
    bool ReplaceWith(const std::string& from, const std::string& to) override {
        // The flag is tested first, so a made-up failure moves nothing and the finished temporary
        // is still there for the caller to remove.
        return !failReplace && real_.ReplaceWith(from, to);
    }
    bool Remove(const std::string& path) override { return real_.Remove(path); }

private:
    class CountingFile : public ReadableFile {
    public:
        // The count goes up here and down in the destructor, so it follows the lifetime of the
        // reader. The reader keeps a reference to the file system, which therefore has to outlive
        // it.
        CountingFile(std::unique_ptr<ReadableFile> f, FaultyFileSystem& owner) : f_(std::move(f)), owner_(owner) {
            ++owner_.openReaders;
        }
        ~CountingFile() override { --owner_.openReaders; }
        uint64_t Size() const override { return f_->Size(); }
        std::size_t Read(uint8_t* buffer, std::size_t size) override {
            // Shrinks the request but not what Size() reports: with a shortfall of 1, a request
            // for 64 bytes yields at most 63. The min keeps the unsigned subtraction from wrapping
            // when the request is smaller than the shortfall.
            if (owner_.readsShortBy) size -= std::min(size, *owner_.readsShortBy);
            const std::size_t n = f_->Read(buffer, size);
            owner_.bytesRead += n;
            return n;
        }

    private:
        std::unique_ptr<ReadableFile> f_;
        FaultyFileSystem& owner_;
    };
    class FailingFile : public WritableFile {
    public:
        FailingFile(std::unique_ptr<WritableFile> f, FaultyFileSystem& owner) : f_(std::move(f)), owner_(owner) {}
        bool Write(const uint8_t* buffer, std::size_t size) override {
            if (owner_.failWrite) {
                // Up to 10 bytes really go to the file before the failure is reported, so the
                // caller is left with a partly written file to deal with, not an untouched one.
                f_->Write(buffer, std::min<std::size_t>(size, 10));
                return false;
            }
            return f_->Write(buffer, size);
        }
        // The real commit runs even when a failure is to be reported, so the file may be complete
        // on disk and the caller must still treat the save as failed.
        bool Commit() override { return f_->Commit() && !owner_.failCommit; }

    private:
        std::unique_ptr<WritableFile> f_;
        FaultyFileSystem& owner_;
    };

    std::unique_ptr<WritableFile> Failing(std::unique_ptr<WritableFile> file) {
        // A null from the real file system is passed on as null. Wrapped, it would look like an
        // open file and crash on the first write.
        if (!file) return nullptr;
        return std::make_unique<FailingFile>(std::move(file), *this);
    }

    StdFileSystem real_;
};

// Records how many profile files are open whenever a message is shown.
class WatchingBoxes : public RecordingBoxes {
public:
    explicit WatchingBoxes(const FaultyFileSystem& files) : files_(files) {}
    void ShowOk(const std::string& text) override {
        // The count is taken at the moment of the message, which is the only time a file still
        // held open would show. The list belongs to this class, so Clear() on the boxes leaves it
        // alone and a test empties it separately.
        openWhileShown.push_back(files_.openReaders);
        RecordingBoxes::ShowOk(text);
    }
    std::vector<int> openWhileShown;

private:
    const FaultyFileSystem& files_;
};

class ProfileFile : public ::testing::Test {
protected:
    void SetUp() override {
        std::random_device random;
        // create_directory returns false for a folder that already exists, so a name in use leads
        // to another random one and the test starts in a folder of its own. After 100 tries the
        // assertion below stops the test.
        for (int tries = 0; tries < 100 && dir.empty(); ++tries) {
            const fs::path candidate = fs::temp_directory_path() / ("zx_profile_" + std::to_string(random()));
            if (fs::create_directory(candidate)) dir = candidate;
        }
        ASSERT_FALSE(dir.empty());
    }
    void TearDown() override {
        std::error_code ec;
        // A test may have taken away write permission on the folder, and without it the entries
        // inside could not be deleted. The error_code forms keep a failed cleanup from throwing.
        fs::permissions(dir, fs::perms::owner_all, fs::perm_options::add, ec);
        fs::remove_all(dir, ec);
    }

    std::string PathOf(const std::string& name) const { return (dir / name).string(); }
    void WriteFile(const std::string& name, const Bytes& bytes) const {
        std::ofstream out(dir / name, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    Bytes ReadFile(const std::string& name) const {
        std::ifstream in(dir / name, std::ios::binary);
        return Bytes(std::istreambuf_iterator<char>(in), {});
    }
    // Lists one level only, temporaries included, so comparing the whole set also proves that
    // nothing extra was left behind.
    std::set<std::string> Names() const {
        std::set<std::string> names;
        for (const auto& e : fs::directory_iterator(dir)) names.insert(e.path().filename().string());
        return names;
    }
    // Everything below the folder, links not followed, as paths relative to it.
    std::set<std::string> AllNames() const {
        std::set<std::string> names;
        for (const auto& e : fs::recursive_directory_iterator(dir))
            names.insert(e.path().lexically_relative(dir).generic_string());
        return names;
    }
    ProfileOutcome Load(const std::string& name) {
        // Puts the answer in place before the call that opens the dialog; the path is full, so the
        // working directory plays no part.
        dialogs.nextOpen = PathOf(name);
        return LoadProfile(files, dialogs, boxes, TakePcPart());
    }
    // What the PC page does with a loaded file's PC section.
    TakeSettings TakePcPart() {
        return [this](const SettingsParts& settings) {
            // Settings without a PC section change nothing and are not counted, so refreshes tells
            // how often a block was really handed over. The callback captures the fixture and must
            // not outlive it.
            if (!settings.pc) return;
            pc.LoadProfile(settings.pc->block, settings.pc->given);
            ++refreshes;
        };
    }
    ProfileOutcome Save(const std::string& name) {
        dialogs.nextSave = PathOf(name);
        return SaveProfile(pc.PcBlock(), files, dialogs, boxes);
    }

    fs::path dir;
    PcSettings pc;
    FaultyFileSystem files;
    ScriptedFileDialogs dialogs;
    // Declared after files because it keeps a reference to it: members are destroyed in reverse
    // order, so the boxes go first.
    WatchingBoxes boxes{files};
    int refreshes = 0;
};

Bytes AsBytes(const PcBlockBytes& b) { return Bytes(b.begin(), b.end()); }

// Gives 0x91, 0x98, 0x9F and so on, wrapping at 256 (index 16 gives 0x01). As 7 is odd, no value
// repeats within 256 bytes, so a shifted or swapped byte shows up in a comparison.
Bytes Pattern(std::size_t size) {
    Bytes b(size);
    for (std::size_t i = 0; i < size; ++i) b[i] = static_cast<uint8_t>(0x91 + 7 * i);
    return b;
}

// Load Profile offers both kinds of file together, then each alone; Save As Profile profiles alone.
TEST_F(ProfileFile, BothDialogsOfferTheirFiltersInOrderAndPromptBeforeReplacing) {
    // The outcomes do not matter here. Each call opens one dialog, so seen[0] holds the options of
    // the open dialog and seen[1] those of the save dialog.
    Load("none.map");
    Save("keys.map");
    ASSERT_EQ(dialogs.seen.size(), 2u);
    using Offered = std::vector<std::pair<std::string, std::string>>;
    // Puts the main filter and the further ones into one list, in the order that selectedFilter
    // counts: 0 is the main filter, 1 the first of moreFilters.
    const auto offered = [](const FileDialogOptions& o) {
        Offered filters{{o.filterName, o.filterPattern}};
        for (const FileFilter& f : o.moreFilters) filters.emplace_back(f.name, f.pattern);
        return filters;
    };
    // The outer parentheses are needed: the preprocessor would otherwise split the macro's
    // arguments at the commas inside the braces.
    EXPECT_EQ(offered(dialogs.seen[0]), (Offered{{"All Zephyrix files (*.map *.json)", "*.map *.json"},
                                                 {"Zephyrix configuration files(*.map)", "*.map"},
                                                 {"Zephyrix settings files (*.json)", "*.json"}}));
    EXPECT_EQ(offered(dialogs.seen[1]), (Offered{{"Zephyrix configuration files(*.map)", "*.map"}}));
    for (const auto& o : dialogs.seen) {
        EXPECT_EQ(o.selectedFilter, 0u);
        EXPECT_TRUE(o.overwritePrompt);
    }
}

TEST_F(ProfileFile, CancelledDialogsDoNothing) {
    const PcBlockBytes block = pc.PcBlock(), saved = pc.PcBlockSaved();
    // With no answer scripted, the dialogs report a cancel. That is an outcome of its own and not
    // a failure, so no message may appear.
    EXPECT_EQ(LoadProfile(files, dialogs, boxes, TakePcPart()), ProfileOutcome::Cancelled);
    EXPECT_EQ(SaveProfile(pc.PcBlock(), files, dialogs, boxes), ProfileOutcome::Cancelled);
    EXPECT_TRUE(boxes.Shown().empty());
    EXPECT_TRUE(Names().empty());
    EXPECT_EQ(refreshes, 0);
    EXPECT_EQ(pc.PcBlock(), block);
    EXPECT_EQ(pc.PcBlockSaved(), saved);
}

TEST_F(ProfileFile, OnlyExactly64BytesLoad) {
    struct Case {
        std::size_t size;
        const char* message;  // nullptr: loads
    };
    const Case cases[] = {{0, "Corrupted File!"}, {63, "Corrupted File!"}, {64, nullptr}, {65, "Corrupted File!"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.size);
        // Returns to the defaults before each size; otherwise the block loaded in the 64-byte case
        // would still be there as the starting point for 65.
        pc.Restore(DefaultPcBlock(), {});
        boxes.Clear();
        refreshes = 0;
        files.bytesRead = 0;
        const PcBlockBytes before = pc.PcBlock(), savedBefore = pc.PcBlockSaved();
        WriteFile("p.map", Pattern(c.size));

        const ProfileOutcome outcome = Load("p.map");

        if (c.message) {
            EXPECT_EQ(outcome, ProfileOutcome::Failed);
            EXPECT_EQ(boxes.Shown(), std::vector<std::string>{c.message});
            // Read once at most, to tell whether it is a settings file instead.
            EXPECT_LE(files.bytesRead, c.size);
            EXPECT_EQ(pc.PcBlock(), before);
            EXPECT_EQ(pc.PcBlockSaved(), savedBefore);
            EXPECT_EQ(refreshes, 0);
        } else {
            EXPECT_EQ(outcome, ProfileOutcome::Done);
            EXPECT_TRUE(boxes.Shown().empty());
            EXPECT_EQ(AsBytes(pc.PcBlock()), Pattern(64));
            EXPECT_EQ(pc.PcBlockSaved(), savedBefore) << "a file is not what the receiver holds";
            EXPECT_EQ(refreshes, 1);
        }
    }
}

TEST_F(ProfileFile, HugeFileIsRejectedWithoutReadingIt) {
    WriteFile("huge.map", {});
    fs::resize_file(dir / "huge.map", uint64_t{8} << 30);  // sparse: costs no disk
    const PcBlockBytes before = pc.PcBlock();
    EXPECT_EQ(Load("huge.map"), ProfileOutcome::Failed);
    EXPECT_EQ(boxes.Shown(), std::vector<std::string>{"Corrupted File!"});
    // The size alone must decide. 8 GiB read into memory first would exhaust many machines, and
    // the count proves that not one byte was asked for successfully.
    EXPECT_EQ(files.bytesRead, 0u);
    EXPECT_EQ(pc.PcBlock(), before);
}

TEST_F(ProfileFile, WhatCannotBeOpenedAsAFileIsAnOpenError) {
    fs::create_directory(dir / "folder.map");
    std::vector<std::string> names = {"missing.map", "folder.map"};
#ifndef _WIN32
    // A pipe would block a plain open until someone writes to it, and a device may never end.
    ASSERT_EQ(mkfifo(PathOf("pipe.map").c_str(), 0600), 0);
    names.push_back("pipe.map");
    names.push_back("/dev/zero");
    names.push_back("/dev/null");
#endif
    for (const auto& name : names) {
        SCOPED_TRACE(name);
        boxes.Clear();
        const PcBlockBytes before = pc.PcBlock(), savedBefore = pc.PcBlockSaved();
        dialogs.nextOpen = name.front() == '/' ? name : PathOf(name);
        EXPECT_EQ(LoadProfile(files, dialogs, boxes, TakePcPart()), ProfileOutcome::Failed);
        // Refusal comes at the opening step, ahead of the size check. /dev/null shows the
        // difference: an empty regular file is "Corrupted File!", but a device gets the open
        // error.
        EXPECT_EQ(boxes.Shown(), std::vector<std::string>{"Error occurred in OpenFile()."});
        EXPECT_EQ(pc.PcBlock(), before);
        EXPECT_EQ(pc.PcBlockSaved(), savedBefore);
        EXPECT_EQ(refreshes, 0);
    }
}

TEST_F(ProfileFile, OnlyJsonNamingAFormatIsToldWhatIsWrongWithItAsASettingsFile) {
    const std::string refused = "This settings file cannot be used:\r\n";
    // A profile with F12 (0x7B, '{') on its first control and a byte too many.
    std::string damaged(65, '\x31');
    damaged[0] = '{';
    // The string keeps its length of 65 across this zero, and the iterator pair used for writing
    // carries it into the file, where a C string would end after 20 characters.
    damaged[20] = '\x00';
    const struct {
        const char* what;
        std::string text;
        std::string message;
    } cases[] = {
        {"a damaged profile beginning with F12", damaged, "Corrupted File!"},
        {"a brace and no JSON", "{ 1 2 3", "Corrupted File!"},
        // A text naming our format is a settings file a person mistyped: it is told what is wrong.
        {"a settings file cut short", "{\"format\": \"zephyrix-settings\", \"version\": 1, \"pc\": {", ""},
        {"JSON naming no format", "{\"pc\": {}}", "Corrupted File!"},
        {"a format that is no text", "{\"format\": 1}", "Corrupted File!"},
        {"a format only deeper down", "{\"pc\": {\"format\": \"other\"}}", "Corrupted File!"},
        {"another version", "{\"format\": \"zephyrix-settings\", \"version\": 2}",
         refused + "version 2 is not one this program reads (1)"},
        {"another format", " {\"version\": 1, \"format\": \"other-settings\"}\n",
         refused + "not a settings file: \"format\" is not \"zephyrix-settings\""},
    };
    // None of these texts is 64 bytes long, the size of a profile. The expected message depends on
    // a "format" text at the top level: with it the settings-file reason is given, without it the
    // file counts as a damaged profile.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        boxes.Clear();
        WriteFile("file.json", Bytes(c.text.begin(), c.text.end()));
        const PcBlockBytes before = pc.PcBlock();
        EXPECT_EQ(Load("file.json"), ProfileOutcome::Failed);
        // Stops the test here if no message came, since the lines below index the first one.
        ASSERT_EQ(boxes.Shown().size(), 1u);
        // An empty message row: the settings-file refusal with the parser's reason, whatever it says.
        if (c.message.empty()) EXPECT_EQ(boxes.Shown()[0].rfind(refused, 0), 0u) << boxes.Shown()[0];
        else EXPECT_EQ(boxes.Shown()[0], c.message);
        EXPECT_EQ(pc.PcBlock(), before);
        EXPECT_EQ(refreshes, 0);
    }
}

TEST_F(ProfileFile, ShortReadIsAReadError) {
    WriteFile("p.map", Pattern(64));
    // Size() still says 64, so the file passes the size check and only the read of 63 bytes gives
    // it away. That is why the message differs from the one for a wrong size.
    files.readsShortBy = 1;
    const PcBlockBytes before = pc.PcBlock();
    EXPECT_EQ(Load("p.map"), ProfileOutcome::Failed);
    EXPECT_EQ(boxes.Shown(), std::vector<std::string>{"Error occurred in ReadFile"});
    EXPECT_EQ(pc.PcBlock(), before);
    EXPECT_EQ(refreshes, 0);
}

TEST_F(ProfileFile, FileIsClosedBeforeAnyComplaint) {
    struct Case {
        std::size_t size;
        std::optional<std::size_t> readsShortBy;
        const char* message;
    };
    const Case cases[] = {{63, std::nullopt, "Corrupted File!"}, {64, 1, "Error occurred in ReadFile"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        boxes.Clear();
        boxes.openWhileShown.clear();
        WriteFile("p.map", Pattern(c.size));
        // Assigned in each round, so the nullopt of a case also clears a shortfall set by an
        // earlier one.
        files.readsShortBy = c.readsShortBy;
        EXPECT_EQ(Load("p.map"), ProfileOutcome::Failed);
        EXPECT_EQ(boxes.Shown(), std::vector<std::string>{c.message});
        // One message, shown with no reader open. A message box can stay up for as long as the
        // user likes, and an open reader would hold on to the file all that time.
        EXPECT_EQ(boxes.openWhileShown, std::vector<int>{0});
    }
}

TEST_F(ProfileFile, ZeroProfileLeavesEveryLabelUnassigned) {
    WriteFile("zero.map", Bytes(64, 0));
    ASSERT_EQ(Load("zero.map"), ProfileOutcome::Done);
    for (int s = 0; s < kPcSlotCount; ++s) {
        if (PcSlotHasLabel(s)) {
            EXPECT_EQ(pc.LabelText(s), "???") << s;
        }
    }
}

TEST_F(ProfileFile, LoadingTheCurrentBlockTwiceLeavesTheChangeToSave) {
    pc.LoadFromDevice(DefaultPcBlock());
    // Makes the block differ from the saved one. Loading that same block must not move the saved
    // side: if it did, Changed() would turn false and the edit would no longer count as something
    // to send to the receiver.
    pc.AssignSlot(15, 0x41, 0xA2);
    ASSERT_TRUE(pc.Changed());
    const PcBlockBytes edited = pc.PcBlock();
    WriteFile("same.map", AsBytes(pc.PcBlock()));
    ASSERT_EQ(Load("same.map"), ProfileOutcome::Done);
    ASSERT_EQ(Load("same.map"), ProfileOutcome::Done);
    EXPECT_EQ(pc.PcBlock(), edited);
    EXPECT_EQ(pc.PcBlockSaved(), DefaultPcBlock());
    EXPECT_TRUE(pc.Changed()) << "the receiver still holds the defaults";
}

// The comparison includes the dot and takes only the two spellings ".map" and ".MAP". So
// "keys.Map" becomes "keys.Map.map", "map" becomes "map.map", and an empty name becomes ".map".
TEST(ProfileNaming, MapIsAppendedUnlessTheNameEndsInExactlyMapOrMAP) {
    const std::pair<const char*, const char*> cases[] = {
        {"keys", "keys.map"},         {"keys.map", "keys.map"}, {"KEYS.MAP", "KEYS.MAP"},
        {"keys.Map", "keys.Map.map"}, {"map", "map.map"},       {".map", ".map"},
        {"", ".map"},
    };
    for (const auto& [chosen, written] : cases) EXPECT_EQ(ProfileSavePath(chosen), written) << chosen;
}

TEST_F(ProfileFile, SaveWritesUnderTheAppendedNameAndNothingElse) {
    for (const char* chosen : {"keys", "keys.map", "KEYS.MAP", "keys.Map"}) {
        SCOPED_TRACE(chosen);
        // Starts each round with an empty folder, so that the set of names shows this save alone
        // and no replace question can arise from an earlier one.
        fs::remove_all(dir);
        fs::create_directory(dir);
        ASSERT_EQ(Save(chosen), ProfileOutcome::Done);
        const std::string written = ProfileSavePath(chosen);
        EXPECT_EQ(Names(), std::set<std::string>{written});
        EXPECT_EQ(ReadFile(written), AsBytes(pc.PcBlock()));
    }
    EXPECT_TRUE(boxes.Shown().empty());
    EXPECT_TRUE(boxes.Asked().empty());
}

TEST_F(ProfileFile, SaveRightAfterStartWritesTheDefaultsAndCountsAsNoDeviceSave) {
    const PcBlockBytes saved = pc.PcBlockSaved();
    // Changes slot 15 and puts its default back. Changed() has to be false again afterwards, so it
    // must depend on the contents and not on whether an edit took place.
    pc.AssignSlot(15, 0x41, 0);
    pc.AssignSlot(15, DefaultPcKeys[15], 0);
    ASSERT_FALSE(pc.Changed());
    ASSERT_EQ(Save("start"), ProfileOutcome::Done);
    Bytes expected(DefaultPcKeys.begin(), DefaultPcKeys.end());
    // The default block is the default keys followed by zeros up to 64 bytes, and the file must
    // have just that layout, with no header.
    expected.resize(64, 0);
    EXPECT_EQ(ReadFile("start.map"), expected);
    EXPECT_EQ(pc.PcBlock(), DefaultPcBlock());
    EXPECT_EQ(pc.PcBlockSaved(), saved);
    EXPECT_FALSE(pc.Changed());
}

TEST_F(ProfileFile, SavedProfileLoadsBack) {
    pc.LoadFromDevice({});
    // Each slot gets a different main key, 0x41 for slot 0, 0x42 for slot 1 and so on, so slots
    // mixed up on the way would not compare equal.
    for (int s = 0; s < kPcSlotCount; ++s) pc.AssignSlot(s, static_cast<uint8_t>(0x41 + s), 0xA0);
    const PcBlockBytes written = pc.PcBlock();
    ASSERT_EQ(Save("round"), ProfileOutcome::Done);
    // Comes between saving and loading so that the block compared at the end has to come out of
    // the file.
    pc.Reset();
    ASSERT_EQ(Load("round.map"), ProfileOutcome::Done);
    EXPECT_EQ(pc.PcBlock(), written);
}

// The dialog's own overwrite prompt only knows the typed name "keys". The file in danger is
// "keys.map", so the program has to ask about it itself, naming the full path that would be
// replaced.
TEST_F(ProfileFile, AppendedNameThatExistsIsReplacedOnlyAfterYes) {
    const Bytes old = Pattern(64);
    WriteFile("keys.map", old);
    const std::string question = PathOf("keys.map") + " already exists.\r\nDo you want to replace it?";

    // No returns to the dialog, which the user then cancels.
    dialogs.saveAnswers = {PathOf("keys"), std::nullopt};
    boxes.QueueAnswer(BoxAnswer::No);
    EXPECT_EQ(SaveProfile(pc.PcBlock(), files, dialogs, boxes), ProfileOutcome::Cancelled);
    EXPECT_EQ(boxes.Asked(), std::vector<std::string>{question});
    EXPECT_EQ(dialogs.seen.size(), 2u);
    EXPECT_EQ(ReadFile("keys.map"), old);
    EXPECT_EQ(Names(), std::set<std::string>{"keys.map"});

    boxes.Clear();
    boxes.QueueAnswer(BoxAnswer::Yes);
    // The scripted answers above are used up by now, so this save takes its name from nextSave.
    EXPECT_EQ(Save("keys"), ProfileOutcome::Done);
    EXPECT_EQ(boxes.Asked(), std::vector<std::string>{question});
    EXPECT_EQ(ReadFile("keys.map"), AsBytes(pc.PcBlock()));
    EXPECT_TRUE(boxes.Shown().empty());
}

TEST_F(ProfileFile, DecliningToReplaceReturnsToTheDialogOnTheChosenName) {
    using Name = std::optional<std::string>;  // nothing: the dialog is cancelled
    struct Case {
        const char* what;
        std::vector<Name> chosen;           // what each dialog in turn answers
        std::vector<BoxAnswer> answers;     // to each replace question in turn
        std::vector<std::string> asked;     // the files the questions named
        ProfileOutcome outcome;
        std::set<std::string> written;      // the files holding the block afterwards
    };
    const Case cases[] = {
        {"then the dialog is cancelled", {"keys", std::nullopt}, {BoxAnswer::No}, {"keys.map"},
         ProfileOutcome::Cancelled, {}},
        {"then a new name", {"keys", "new"}, {BoxAnswer::No}, {"keys.map"}, ProfileOutcome::Done, {"new.map"}},
        {"then the same name and Yes", {"keys", "keys"}, {BoxAnswer::No, BoxAnswer::Yes}, {"keys.map", "keys.map"},
         ProfileOutcome::Done, {"keys.map"}},
        {"then the full name, which the dialog itself asked about", {"keys", "keys.map"}, {BoxAnswer::No},
         {"keys.map"}, ProfileOutcome::Done, {"keys.map"}},
        {"then another existing name, declined too, then the dialog is cancelled",
         {"keys", "other", std::nullopt}, {BoxAnswer::No, BoxAnswer::No}, {"keys.map", "other.map"},
         ProfileOutcome::Cancelled, {}},
        {"by a box that could not be shown", {"keys"}, {BoxAnswer::Cancel}, {"keys.map"},
         ProfileOutcome::Cancelled, {}},
    };
    // The old content differs from the block being saved, so the bytes tell for each file whether
    // it was written.
    const Bytes old = Pattern(64);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(dir);
        fs::create_directory(dir);
        WriteFile("keys.map", old);
        WriteFile("other.map", old);
        boxes.Clear();
        dialogs.seen.clear();
        dialogs.saveAnswers.clear();
        // An empty entry has to stay empty, as it stands for a cancelled dialog; the others become
        // full paths in the test folder.
        for (const Name& name : c.chosen) dialogs.saveAnswers.push_back(name ? Name(PathOf(*name)) : std::nullopt);
        for (const BoxAnswer answer : c.answers) boxes.QueueAnswer(answer);

        EXPECT_EQ(SaveProfile(pc.PcBlock(), files, dialogs, boxes), c.outcome);

        std::vector<std::string> asked;
        for (const auto& name : c.asked) asked.push_back(ProfileReplaceQuestion(PathOf(name)));
        EXPECT_EQ(boxes.Asked(), asked);
        EXPECT_TRUE(boxes.Shown().empty());
        // Every dialog was opened, the first on no name and each later one on the name before it.
        ASSERT_EQ(dialogs.seen.size(), c.chosen.size());
        // No scripted answer may be left over. Together with the count of dialogs this shows, for
        // instance, that a box that could not be shown ends the save at once and does not open the
        // dialog again.
        EXPECT_TRUE(dialogs.saveAnswers.empty());
        EXPECT_EQ(dialogs.seen[0].initialPath, "");
        for (std::size_t i = 1; i < c.chosen.size(); ++i) {
            // Only the last entry of a row may be a cancel, since a cancelled dialog has no
            // successor. The check guards the dereference in the next line.
            ASSERT_TRUE(c.chosen[i - 1]);
            // The dialog reopens on the name as it was typed, "keys" and not "keys.map", so the
            // user finds their own entry again.
            EXPECT_EQ(dialogs.seen[i].initialPath, PathOf(*c.chosen[i - 1])) << i;
            EXPECT_EQ(dialogs.seen[i].filterPattern, "*.map") << i;
            EXPECT_TRUE(dialogs.seen[i].overwritePrompt) << i;
        }
        std::set<std::string> names = {"keys.map", "other.map"};
        names.insert(c.written.begin(), c.written.end());
        EXPECT_EQ(Names(), names);
        for (const auto& name : names) {
            // Files that were declined must still hold the old bytes, even when another name was
            // written in the same run.
            EXPECT_EQ(ReadFile(name), c.written.count(name) ? AsBytes(pc.PcBlock()) : old) << name;
        }
    }
}

// Save As Profile offering settings files too: the filter chosen or a typed ".json" decides what
// is written; a profile stays exactly what it was.
TEST_F(ProfileFile, SaveAsWritesASettingsFileForItsFilterOrAJsonName) {
    const ReceiverSettings pcOnly{pc.PcBlock(), std::nullopt};
    // A name already ending in ".json" gives a settings file even under the profile filter, and
    // the capitals tried here count too. Otherwise the filter decides: under filter 1 "keys.map"
    // is not recognised and becomes "keys.map.json", under filter 0 the rule of ProfileSavePath
    // applies.
    const struct {
        const char* typed;
        std::size_t filter;  // 0 profiles, 1 settings files
        const char* written;
        bool settingsFile;
    } cases[] = {
        {"keys", 0, "keys.map", false},
        {"keys.map", 0, "keys.map", false},
        {"keys.Map", 0, "keys.Map.map", false},
        {"keys", 1, "keys.json", true},
        {"keys.json", 0, "keys.json", true},
        {"keys.JSON", 0, "keys.JSON", true},
        {"keys.Json", 1, "keys.Json", true},
        {"keys.map", 1, "keys.map.json", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.typed) + " under filter " + std::to_string(c.filter));
        fs::remove_all(dir);
        fs::create_directory(dir);
        dialogs.seen.clear();
        dialogs.nextSave = PathOf(c.typed);
        dialogs.saveFilter = c.filter;

        // The last argument lists the further formats on offer. Without it, as in the fixture's
        // Save, the dialog has the profile filter alone.
        EXPECT_EQ(SaveProfile(pc.PcBlock(), files, dialogs, boxes, {SettingsSaveFormat(pcOnly)}), ProfileOutcome::Done);

        ASSERT_EQ(dialogs.seen.size(), 1u);
        EXPECT_EQ(dialogs.seen[0].filterName, "Zephyrix configuration files(*.map)");
        ASSERT_EQ(dialogs.seen[0].moreFilters.size(), 1u);
        EXPECT_EQ(dialogs.seen[0].moreFilters[0].name, "Zephyrix settings files (*.json)");
        EXPECT_EQ(dialogs.seen[0].moreFilters[0].pattern, "*.json");
        EXPECT_EQ(Names(), std::set<std::string>{c.written});
        EXPECT_TRUE(boxes.Shown().empty());
        const Bytes bytes = ReadFile(c.written);
        if (c.settingsFile) {
            const SettingsParse parse = ParseSettingsFile(std::string(bytes.begin(), bytes.end()));
            ASSERT_TRUE(parse.settings) << parse.error;
            // Reads the file back through the parser, so the test does not depend on the layout of
            // the JSON text. The second member of pcOnly is empty and must still be empty after
            // parsing.
            EXPECT_EQ(*parse.settings, SettingsParts::Whole(pcOnly)) << "the PC section alone";
        } else {
            EXPECT_EQ(bytes, AsBytes(pc.PcBlock()));
        }
    }
}

// Declining to replace the settings file a bare name became reopens the dialog on that filter.
TEST_F(ProfileFile, DecliningToReplaceKeepsTheChosenFilter) {
    const Bytes old = Pattern(64);
    WriteFile("keys.json", old);
    dialogs.saveAnswers = {PathOf("keys"), std::nullopt};
    dialogs.saveFilter = 1;
    boxes.QueueAnswer(BoxAnswer::No);

    EXPECT_EQ(SaveProfile(pc.PcBlock(), files, dialogs, boxes, {SettingsSaveFormat({pc.PcBlock(), std::nullopt})}),
              ProfileOutcome::Cancelled);

    EXPECT_EQ(boxes.Asked(), std::vector<std::string>{ProfileReplaceQuestion(PathOf("keys.json"))});
    ASSERT_EQ(dialogs.seen.size(), 2u);
    // Name and filter have to come back together: "keys" under filter 1 leads to keys.json again,
    // but under filter 0 it would lead to keys.map.
    EXPECT_EQ(dialogs.seen[1].initialPath, PathOf("keys"));
    EXPECT_EQ(dialogs.seen[1].selectedFilter, 1u);
    EXPECT_EQ(ReadFile("keys.json"), old);
}

TEST_F(ProfileFile, NameTheDialogSawIsReplacedWithoutAFurtherQuestion) {
    WriteFile("keys.map", Pattern(64));
    EXPECT_EQ(Save("keys.map"), ProfileOutcome::Done);
    // The typed name and the written one are the same here, so the overwrite prompt requested from
    // the dialog already covers this file and a second question would only repeat it.
    EXPECT_TRUE(boxes.Asked().empty());
    EXPECT_EQ(ReadFile("keys.map"), AsBytes(pc.PcBlock()));
}

TEST_F(ProfileFile, FailureAfterCreationKeepsTheEarlierFileAndLeavesNoTemporary) {
    struct Case {
        const char* failure;
        // A pointer to member lets one loop switch a different fault of the same file system
        // object for each row.
        bool FaultyFileSystem::*flag;
        const char* message;
    };
    const Case cases[] = {
        {"write", &FaultyFileSystem::failWrite, "Error occurred in WriteFile."},
        {"flush", &FaultyFileSystem::failCommit, "Error occurred in WriteFile."},
        {"replace", &FaultyFileSystem::failReplace, "Error occurred in CreateFile."},
    };
    for (const auto& c : cases) {
        // Both starting points matter: with an earlier file its bytes must survive, and without
        // one nothing at all may remain, neither a temporary nor a partial keys.map.
        for (bool earlier : {true, false}) {
            SCOPED_TRACE(std::string(c.failure) + (earlier ? " over an earlier file" : " of a new file"));
            fs::remove_all(dir);
            fs::create_directory(dir);
            boxes.Clear();
            if (earlier) WriteFile("keys.map", Pattern(64));
            files.*(c.flag) = true;

            EXPECT_EQ(Save("keys.map"), ProfileOutcome::Failed);

            // Cleared before the checks so that the fault does not reach into the next round.
            files.*(c.flag) = false;
            EXPECT_EQ(boxes.Shown(), std::vector<std::string>{c.message});
            if (earlier) {
                EXPECT_EQ(Names(), std::set<std::string>{"keys.map"});
                EXPECT_EQ(ReadFile("keys.map"), Pattern(64));
            } else {
                EXPECT_TRUE(Names().empty());
            }
        }
    }
}

TEST_F(ProfileFile, SaveWhereNothingCanBeCreatedIsACreateError) {
    // The parent folder does not exist. The empty listing at the end shows that saving does not
    // create it either.
    dialogs.nextSave = (dir / "no such folder" / "keys").string();
    EXPECT_EQ(SaveProfile(pc.PcBlock(), files, dialogs, boxes), ProfileOutcome::Failed);
    EXPECT_EQ(boxes.Shown(), std::vector<std::string>{"Error occurred in CreateFile."});
    EXPECT_TRUE(Names().empty());
}

TEST_F(ProfileFile, SaveOverAFolderOfThatNameIsACreateError) {
    fs::create_directory(dir / "keys.map");
    // A folder cannot be replaced by a file, and the listing shows that no temporary stays beside
    // it after the refusal.
    EXPECT_EQ(Save("keys.map"), ProfileOutcome::Failed);
    EXPECT_EQ(boxes.Shown(), std::vector<std::string>{"Error occurred in CreateFile."});
    EXPECT_EQ(Names(), std::set<std::string>{"keys.map"});
    EXPECT_TRUE(fs::is_directory(dir / "keys.map"));
}

TEST_F(ProfileFile, LeftoverTemporaryNamesAreNeverOverwritten) {
    // As many leftovers of killed saves as there ever were names for: none stands in the way.
    const Bytes foreign = Pattern(5);
    std::set<std::string> leftovers;
    // Fills the names keys.map.0.tmp to keys.map.99.tmp. The save must find a free temporary name
    // all the same, and may neither reuse nor tidy away files it did not make.
    for (int n = 0; n < 100; ++n) {
        const std::string name = "keys.map." + std::to_string(n) + ".tmp";
        WriteFile(name, foreign);
        leftovers.insert(name);
    }
    ASSERT_EQ(Save("keys"), ProfileOutcome::Done);
    for (const auto& name : leftovers) EXPECT_EQ(ReadFile(name), foreign) << name;
    leftovers.insert("keys.map");
    EXPECT_EQ(Names(), leftovers);
}

TEST_F(ProfileFile, FolderThatTakesNoNewFileRewritesAnExistingProfileInPlace) {
    struct Case {
        const char* what;
        bool earlier;
        bool FaultyFileSystem::*alsoFails;  // nullptr: only the temporary cannot be created
        const char* message;                // nullptr: saved
    };
    // When no temporary can be made, an existing file is opened and rewritten in place. This gives
    // up the protection of the earlier content, so it is only the second choice, and it does not
    // create a file that was not there.
    const Case cases[] = {
        {"over an earlier profile", true, nullptr, nullptr},
        {"with no profile there", false, nullptr, "Error occurred in CreateFile."},
        {"over a profile that cannot be opened", true, &FaultyFileSystem::failRewrite, "Error occurred in CreateFile."},
        {"when the write fails", true, &FaultyFileSystem::failWrite, "Error occurred in WriteFile."},
        {"when the flush fails", true, &FaultyFileSystem::failCommit, "Error occurred in WriteFile."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(dir);
        fs::create_directory(dir);
        boxes.Clear();
        if (c.earlier) WriteFile("keys.map", Pattern(64));
        files.failTemporary = true;
        if (c.alsoFails) files.*(c.alsoFails) = true;

        const ProfileOutcome outcome = Save("keys.map");

        files.failTemporary = false;
        if (c.alsoFails) files.*(c.alsoFails) = false;
        // The listing is the same after success and failure: the file stays if it existed, and a
        // failed save to a new name leaves nothing.
        EXPECT_EQ(Names(), c.earlier ? std::set<std::string>{"keys.map"} : std::set<std::string>{});
        if (!c.message) {
            EXPECT_EQ(outcome, ProfileOutcome::Done);
            EXPECT_TRUE(boxes.Shown().empty());
            EXPECT_EQ(ReadFile("keys.map"), AsBytes(pc.PcBlock()));
        } else {
            EXPECT_EQ(outcome, ProfileOutcome::Failed);
            EXPECT_EQ(boxes.Shown(), std::vector<std::string>{c.message});
            // Only here is the old content still certain, because the file was never opened. After
            // a failed write or flush in place it may already be partly overwritten, so the test
            // makes no claim about it.
            if (c.alsoFails == &FaultyFileSystem::failRewrite) {
                EXPECT_EQ(ReadFile("keys.map"), Pattern(64));
            }
        }
    }
}

#ifndef _WIN32
TEST_F(ProfileFile, NameAtTheLengthLimitSaves) {
    const long limit = ::pathconf(dir.c_str(), _PC_NAME_MAX);
    // pathconf returns -1 for an error or when there is no limit, and the cast below would turn
    // that into a huge length.
    ASSERT_GT(limit, 8);
    // With a limit of 255 this gives 251 letters plus ".map". A temporary named by adding
    // something to the full name would be too long, so this save only works if the temporary's
    // name is kept within the limit.
    const std::string name = std::string(static_cast<std::size_t>(limit) - 4, 'k') + ".map";
    ASSERT_EQ(Save(name), ProfileOutcome::Done);
    EXPECT_TRUE(boxes.Shown().empty());
    EXPECT_EQ(Names(), std::set<std::string>{name});
    EXPECT_EQ(ReadFile(name), AsBytes(pc.PcBlock()));
}

TEST_F(ProfileFile, SaveThroughALinkReplacesTheFileItNamesAndKeepsTheLink) {
    struct Case {
        const char* what;
        std::vector<std::pair<std::string, std::string>> links;  // name, what it points to
        std::string final;
        bool exists;
    };
    const std::string absolute = (dir / "sub" / "keys.map").string();
    // A relative target counts from the folder that holds the link. In the last row the target
    // does not exist yet, and the save must create it there and not put a file in the link's
    // place.
    const Case cases[] = {
        {"beside", {{"link.map", "keys.map"}}, "keys.map", true},
        {"into another folder", {{"link.map", "sub/keys.map"}}, "sub/keys.map", true},
        {"by an absolute name", {{"link.map", absolute}}, "sub/keys.map", true},
        {"through a second link", {{"link.map", "hop.map"}, {"hop.map", "sub/keys.map"}}, "sub/keys.map", true},
        {"to nothing yet", {{"link.map", "sub/new.map"}}, "sub/new.map", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(dir);
        fs::create_directories(dir / "sub");
        if (c.exists) WriteFile(c.final, Pattern(64));
        // The full listing, subfolder included: the final file and the links, but no temporary in
        // either folder.
        std::set<std::string> expected = {"sub", c.final};
        for (const auto& [name, to] : c.links) {
            fs::create_symlink(to, dir / name);
            expected.insert(name);
        }

        ASSERT_EQ(Save("link.map"), ProfileOutcome::Done);

        EXPECT_TRUE(boxes.Shown().empty());
        EXPECT_EQ(ReadFile(c.final), AsBytes(pc.PcBlock()));
        for (const auto& [name, to] : c.links) {
            // Replacing the link itself would also give a file with the right bytes under that
            // name; only this check tells the two apart.
            ASSERT_TRUE(fs::is_symlink(dir / name)) << name;
            EXPECT_EQ(fs::read_symlink(dir / name).string(), to);
        }
        EXPECT_EQ(AllNames(), expected);
    }
}

using testing::MakeDevice;
using testing::MakeFolder;
using testing::Maker;
using testing::MakePipe;
using testing::MakeSocket;

TEST_F(ProfileFile, OnlyARegularFileOrANewNameIsWrittenAndEverythingElseStays) {
    const struct {
        const char* what;
        Maker make;
        bool throughLink;
    } cases[] = {
        {"a folder", MakeFolder, false}, {"a named pipe", MakePipe, false},     {"a socket", MakeSocket, false},
        {"a device", MakeDevice, false}, {"a link to a pipe", MakePipe, true}, {"a link to a folder", MakeFolder, true},
    };
    // Both ways of saving run against the same obstacles, so the rule holds for profiles and for
    // exported settings alike.
    const struct {
        const char* what;
        const char* name;
        std::function<ProfileOutcome()> save;
    } commands[] = {
        {"Save As Profile", "keys.map", [this] { return SaveProfile(pc.PcBlock(), files, dialogs, boxes); }},
        {"Export all settings", "all.json",
         [this] {
             return ExportSettings(ReceiverSettings{PcBlockBytes(pc.PcBlock()), std::nullopt}, files, dialogs, boxes);
         }},
    };
    for (const auto& command : commands) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(command.what) + " onto " + c.what);
            fs::remove_all(dir);
            fs::create_directory(dir);
            boxes.Clear();
            // For the link rows the obstacle gets a name of its own and the chosen name becomes a
            // link to it, so the check has to look at where the link leads.
            const std::string thing = c.throughLink ? PathOf("thing") : PathOf(command.name);
            if (!c.make(thing)) {
                // A folder and a pipe can be made by an ordinary user, so a failure there is a
                // real fault of the test and must not pass as a skipped case.
                ASSERT_NE(c.make, MakeFolder);
                ASSERT_NE(c.make, MakePipe);
                continue;  // a device needs root, a socket a short enough path
            }
            if (c.throughLink) fs::create_symlink("thing", PathOf(command.name));
            // symlink_status does not follow links, so this is the type of the thing itself. Had a
            // regular file been moved over the pipe or device, the type would differ afterwards.
            const fs::file_type type = fs::symlink_status(thing).type();
            const std::set<std::string> names = Names();
            dialogs.nextSave = PathOf(command.name);

            EXPECT_EQ(command.save(), ProfileOutcome::Failed);

            EXPECT_EQ(boxes.Shown(), std::vector<std::string>{"Error occurred in CreateFile."});
            EXPECT_EQ(fs::symlink_status(thing).type(), type);
            EXPECT_EQ(Names(), names) << "nothing made, nothing left";
        }
    }
}

TEST_F(ProfileFile, TheFileTheProgramKeepsForItselfIsNeverWrittenOver) {
    WriteFile("image.json", Pattern(256));
    fs::create_symlink("image.json", dir / "link.json");
    // Only the direct name is reserved. The link has to be refused as well, so the comparison must
    // be made on the file a path finally leads to, not on its spelling.
    files.Reserve(PathOf("image.json"), "Is the memory image the simulated receiver runs on");
    for (const std::string name : {"image.json", "link.json"}) {
        SCOPED_TRACE(name);
        boxes.Clear();
        dialogs.nextSave = PathOf(name);
        EXPECT_EQ(ExportSettings(ReceiverSettings{PcBlockBytes(pc.PcBlock()), std::nullopt}, files, dialogs, boxes),
                  ProfileOutcome::Failed);
        EXPECT_EQ(boxes.Shown(), std::vector<std::string>{"Error occurred in CreateFile."});
        // The original bytes have to be intact in both rounds, since either name would have
        // written to this one file.
        EXPECT_EQ(ReadFile("image.json"), Pattern(256));
        EXPECT_EQ(Names(), (std::set<std::string>{"image.json", "link.json"}));
    }
    EXPECT_EQ(files.WhyNotWritable(PathOf("link.json")), "Is the memory image the simulated receiver runs on");
    EXPECT_EQ(files.WhyNotWritable(PathOf("other.json")), std::nullopt);
}

TEST_F(ProfileFile, AReplacedProfileKeepsItsPermissionsAndANewOneGetsTheUsualOnes) {
    // umask can only be read by setting it, so it is set to 0 and put back at once.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    const struct {
        const char* what;
        fs::perms before;
        bool throughLink;
    } cases[] = {
        {"kept to its owner", fs::perms(0600), false},
        {"kept to its owner, through a link", fs::perms(0600), true},
        {"readable by the group", fs::perms(0640), false},
        {"read-only", fs::perms(0444), true},
    };
    // A save that moves a new file into place would give it the permissions of a new file. The
    // earlier ones therefore have to be carried over, or a profile at 0600 would become readable
    // by others. Even 0444 can be replaced, because a rename needs write permission on the folder
    // and not on the file.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(dir);
        fs::create_directory(dir);
        WriteFile("keys.map", Pattern(64));
        fs::permissions(dir / "keys.map", c.before);
        if (c.throughLink) fs::create_symlink("keys.map", dir / "link.map");

        ASSERT_EQ(Save(c.throughLink ? "link.map" : "keys.map"), ProfileOutcome::Done);

        EXPECT_EQ(ReadFile("keys.map"), AsBytes(pc.PcBlock()));
        EXPECT_EQ(fs::status(dir / "keys.map").permissions(), c.before);
    }
    ASSERT_EQ(Save("new.map"), ProfileOutcome::Done);
    // A new file gets 0666 less the bits of the mask: with a mask of 022 that is 0644. Restrictive
    // permissions left over from a temporary would show up here.
    EXPECT_EQ(fs::status(dir / "new.map").permissions(), fs::perms(0666 & ~mask));
}

// Root writes into read-only folders; FolderThatTakesNoNewFileRewritesAnExistingProfileInPlace
// covers the same steps through the fake for every user.
TEST_F(ProfileFile, ReadOnlyFolderStillTakesAWritableProfile) {
    if (::geteuid() == 0) GTEST_SKIP() << "root ignores the folder's permissions";
    WriteFile("keys.map", Pattern(64));
    fs::permissions(dir / "keys.map", fs::perms(0666));
    // Set last, because WriteFile needs the folder to be writable. TearDown gives the permission
    // back before it deletes the folder.
    fs::permissions(dir, fs::perms(0555));

    // No temporary can be created in a 0555 folder, so success here means the existing file was
    // rewritten in place, which needs only its own 0666.
    EXPECT_EQ(Save("keys.map"), ProfileOutcome::Done);
    EXPECT_TRUE(boxes.Shown().empty());
    EXPECT_EQ(ReadFile("keys.map"), AsBytes(pc.PcBlock()));

    // A new name there cannot be made either way.
    EXPECT_EQ(Save("other.map"), ProfileOutcome::Failed);
    EXPECT_EQ(boxes.Shown(), std::vector<std::string>{"Error occurred in CreateFile."});
    EXPECT_EQ(Names(), std::set<std::string>{"keys.map"});
}
#endif

}  // namespace
}  // namespace zx
