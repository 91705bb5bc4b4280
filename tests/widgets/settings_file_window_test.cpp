// Settings files in the window: Load Profile hands each page its section as unsaved edits, and
// "Export all settings..." writes what the pages show; the receiver hears of neither.
#include <gtest/gtest.h>

#include <QMenu>

#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "pc/pc_block.h"
#include "pc/profile_file.h"
#include "ps3/ps3_commands.h"
#include "settings_file/settings_transfer.h"
#include "shell_rig.h"
#include "support/hand_written_settings.h"
#include "support/settings_samples.h"

namespace zx {
namespace {

using testing::ShellRig;
using Lines = std::vector<std::string>;

// One index serves both the PC block and the page's labels; in the default block this slot's label
// reads "1".
constexpr int kDpadUp = 15;

// A ShellRig with what a settings-file test repeats: start and wait for the loads, put a file in
// the temporary folder, feed it through the scripted dialog, and read back the pages, files and
// receiver memory.
struct FileRig : ShellRig {
    explicit FileRig(bool plugged = true) : ShellRig(plugged) {}
    // Being connected is not enough to start from: the PC labels and the PS3 model are filled
    // after the connection, and a file loaded before that would be compared with half-loaded
    // pages. Without a receiver there are no loads to wait for, so it returns right after Start.
    // Boxes are cleared last, so a test counts only the messages it causes itself.
    void Open() {
        Start();
        if (!sim.IsPlugged()) return;
        ASSERT_TRUE(WaitConnected());
        ASSERT_TRUE(QTest::qWaitFor([&] { return !PcModel().PcLabelsStale() && Ps3().Model().Loaded(); }));
        boxes.Clear();
    }
    PcPage& Pc() { return main->PageOf<PcPage>(); }
    Ps3Page& Ps3() { return main->PageOf<Ps3Page>(); }

    // Binary mode keeps the bytes as given, without line-end translation. The stream is a
    // temporary, so it is closed at the end of its statement and the file is complete before its
    // path is handed out.
    std::string Write(const std::string& name, const std::string& text) {
        const std::string path = dir.File(name);
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }
    // The answer has to be set before the page asks, since the scripted dialog replies from
    // nextOpen. Loading is started from the PC page even for a file that holds only a PS3 section.
    void LoadProfile(const std::string& path) {
        dialogs.nextOpen = path;
        Pc().LoadProfile();
    }
    // A file that cannot be opened reads as an empty string, so a missing export shows up as a
    // failed comparison or parse.
    std::string Read(const std::string& path) const {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // Returned by value, so an earlier result stays a snapshot to compare with after the pages
    // have been changed.
    SimMemory Held() const { return sim.Memory(); }
};

// Calls `seen` with each menu as it shows.
class MenuWatch : public QObject {
public:
    // The filter sits on the application, so it sees a menu that the window creates itself and
    // that the test has no pointer to beforehand.
    explicit MenuWatch(std::function<void(QMenu*)> seen) : seen_(std::move(seen)) { qApp->installEventFilter(this); }
    ~MenuWatch() override { qApp->removeEventFilter(this); }
    bool eventFilter(QObject* object, QEvent* event) override {
        // Other objects get Show events too; the cast lets only the QMenu itself through, so one
        // opening counts once.
        if (event->type() == QEvent::Show)
            if (auto* menu = qobject_cast<QMenu*>(object)) seen_(menu);
        // False passes the event on, so the menu still shows as it would for a user.
        return false;
    }

private:
    std::function<void(QMenu*)> seen_;
};

// Settings that differ from the start state in both sections: one PC key, and a PS3 mapping with
// its first two codes exchanged. An exchange keeps each code present once, which a mapping needs
// to be accepted.
ReceiverSettings Edited() {
    ReceiverSettings settings;
    settings.pc = DefaultPcBlock();
    (*settings.pc)[kDpadUp] = 0x42;  // B
    Ps3BlockBytes swapped = FactoryPs3Block;
    std::swap(swapped[0], swapped[1]);
    settings.ps3 = Ps3Values{swapped, kSensitivityHigh, FiringPeriods[0]};
    return settings;
}

TEST(SettingsFileInWindow, LoadProfileTakesEachSectionOntoItsPageAsUnsavedEdits) {
    const ReceiverSettings full = Edited();
    const struct {
        const char* what;
        bool pc, ps3;
    } cases[] = {{"both sections", true, true}, {"PC only", true, false}, {"PS3 only", false, true}};
    // A fresh rig for each case, so neither edits nor undo steps of one case can satisfy the
    // checks of the next.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        FileRig rig;
        rig.Open();
        const SimMemory before = rig.Held();
        const Ps3Values ps3Before = rig.Ps3().Model().Current();
        ReceiverSettings file;
        // A section left unset is left out of the file, and its page must then keep its values,
        // show no edits and gain no undo step.
        if (c.pc) file.pc = full.pc;
        if (c.ps3) file.ps3 = full.ps3;
        const std::string path = rig.Write("all.json", WriteSettingsFile(file));
        testing::KeepSettingsSample(path);
        rig.LoadProfile(path);

        ASSERT_FALSE(rig.dialogs.seen.empty());
        const FileDialogOptions& asked = rig.dialogs.seen.back();
        // The dialog's main filter takes both kinds, and the two further filters narrow it to one:
        // "*.map" first, settings files second.
        EXPECT_EQ(asked.filterPattern, "*.map *.json") << "both kinds of file are the first choice";
        ASSERT_EQ(asked.moreFilters.size(), 2u);
        EXPECT_EQ(asked.moreFilters[0].pattern, "*.map");
        EXPECT_EQ(asked.moreFilters[1].name, SettingsFilterName);
        EXPECT_TRUE(rig.boxes.Shown().empty());

        EXPECT_EQ(rig.PcModel().PcBlock(), c.pc ? *full.pc : DefaultPcBlock());
        // The label is checked beside the block because it is what the user sees: 0x42 must read
        // "B", and the untouched default "1".
        EXPECT_EQ(rig.Pc().LabelText(kDpadUp), c.pc ? "B" : "1");
        EXPECT_EQ(rig.Ps3().Model().Current(), c.ps3 ? *full.ps3 : ps3Before);
        // The icons are stored apart from the block, so a load that replaced the mapping alone
        // would leave the picture showing the old one.
        EXPECT_EQ(rig.Ps3().Model().IconRects(), PlacedIcons(rig.Ps3().Model().Ps3Block()))
            << "every icon stands where the mapping puts it";
        EXPECT_EQ(rig.Ps3().Model().Ps3HasChanges(), c.ps3);
        EXPECT_TRUE(rig.main->HasUnsavedChanges());
        EXPECT_EQ(rig.Held(), before) << "a file reaches the receiver only with SAVE";

        // Each page's section is one step of that page's history.
        EXPECT_EQ(rig.Pc().Undo(), c.pc);
        // Undo returns whether there was a step to take back. With the "PC only" file it gives
        // true on the PC page and false here, and afterwards both pages stand at the values held
        // before the load.
        EXPECT_EQ(rig.Ps3().Undo(), c.ps3);
        EXPECT_EQ(rig.PcModel().PcBlock(), DefaultPcBlock());
        EXPECT_EQ(rig.Ps3().Model().Current(), ps3Before);
        EXPECT_FALSE(rig.main->HasUnsavedChanges());
    }
}

TEST(SettingsFileInWindow, ThePs3SectionIsSavedByThePs3PagesSave) {
    FileRig rig;
    rig.Open();
    const ReceiverSettings file = Edited();
    rig.LoadProfile(rig.Write("all.json", WriteSettingsFile(file)));
    rig.main->ShowPage(MainWindow::kPs3Page);
    // Only this page's save is called. The block must reach the receiver's memory while the PC
    // edits from the same file stay unsaved.
    rig.Ps3().SaveToDevice();
    EXPECT_EQ(rig.boxes.Shown(), Lines{Ps3SavedText});
    const SimMemory held = rig.Held();
    EXPECT_TRUE(std::equal(file.ps3->block.begin(), file.ps3->block.end(), held.begin() + mem::kPs3Block));
    EXPECT_FALSE(rig.Ps3().Model().Ps3HasChanges());
    EXPECT_TRUE(rig.PcModel().Changed()) << "the PC section waits for the PC page's SAVE";
}

TEST(SettingsFileInWindow, AFileThatIsRefusedChangesNoPage) {
    ReceiverSettings repeated = Edited();
    // Copying entry 0 over entry 1 repeats one button code and loses another. The writer still
    // produces the text, so the refusal comes from reading it.
    repeated.ps3->block[1] = repeated.ps3->block[0];
    std::string wrongVersion = WriteSettingsFile(Edited());
    // The 12 replaced characters are exactly the text "version": 1 with its quotes, colon and
    // space. If the writer's spacing changed, find would return npos and replace would throw, so
    // the case cannot turn into a test of an unchanged file.
    wrongVersion.replace(wrongVersion.find("\"version\": 1"), 12, "\"version\": 9");
    const struct {
        const char* what;
        std::string text;
        std::string shown;  // the box's start
    } cases[] = {
        {"a mapping that repeats a button", WriteSettingsFile(repeated), SettingsFileRefusedText("")},
        {"another version", wrongVersion, SettingsFileRefusedText("")},
        // Only a text naming its format is a settings file; other text is a damaged file.
        {"a settings file cut short", WriteSettingsFile(Edited()).substr(0, 100), SettingsFileRefusedText("")},
        {"JSON naming no format", "{\"pc\": {}}", ProfileCorruptText},
        {"a profile of the wrong size", "too short", ProfileCorruptText},
    };
    // One rig serves all the cases: a refusal must leave nothing behind, so the next case starts
    // from the same pages.
    FileRig rig;
    rig.Open();
    const Ps3Values ps3Before = rig.Ps3().Model().Current();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        rig.boxes.Clear();
        rig.LoadProfile(rig.Write("bad.json", c.text));
        ASSERT_EQ(rig.boxes.Shown().size(), 1u);
        const std::string shown = rig.boxes.Shown()[0];
        if (c.shown == ProfileCorruptText) {
            EXPECT_EQ(shown, c.shown) << "a damaged file keeps the profile's message";
        } else {
            // rfind from position 0 matches only at the very start, which makes it a prefix test;
            // the next check asks for text beyond that prefix.
            EXPECT_EQ(shown.rfind(c.shown, 0), 0u) << shown;
            EXPECT_GT(shown.size(), c.shown.size()) << "the reason follows";
        }
        EXPECT_EQ(rig.PcModel().PcBlock(), DefaultPcBlock());
        EXPECT_EQ(rig.Ps3().Model().Current(), ps3Before);
        EXPECT_FALSE(rig.main->HasUnsavedChanges());
    }
}

TEST(SettingsFileInWindow, ExportWritesWhatThePagesShowAndLoadsBack) {
    FileRig rig;
    rig.Open();
    const ReceiverSettings edited = Edited();
    rig.LoadProfile(rig.Write("edits.json", WriteSettingsFile(edited)));

    // The name is given without an extension, while the file is looked for as "backup.json".
    rig.dialogs.nextSave = rig.dir.File("backup");
    rig.main->ExportAllSettings();
    EXPECT_TRUE(rig.boxes.Shown().empty());
    EXPECT_EQ(rig.dialogs.seen.back().filterName, SettingsFilterName);
    EXPECT_EQ(rig.dialogs.seen.back().title, "Export all settings");
    const std::string written = rig.Read(rig.dir.File("backup.json"));
    testing::KeepSettingsSample(rig.dir.File("backup.json"));
    EXPECT_EQ(written, WriteSettingsFile(edited)) << "\".json\" is added, and the file is what the pages show";

    // Back to the receiver's settings, then the export loaded again: the pages show it once more.
    while (rig.Pc().Undo()) {}
    // Undo answers false once no step is left, which ends the loop. The assertion after it
    // matters: with edits still on the pages, the reload below would prove nothing.
    while (rig.Ps3().Undo()) {}
    ASSERT_FALSE(rig.main->HasUnsavedChanges());
    rig.LoadProfile(rig.dir.File("backup.json"));
    EXPECT_EQ(rig.PcModel().PcBlock(), *edited.pc);
    EXPECT_EQ(rig.Ps3().Model().Current(), *edited.ps3);
}

TEST(SettingsFileInWindow, AnUnfinishedMappingIsNotExported) {
    FileRig rig;
    rig.Open();
    rig.main->ShowPage(MainWindow::kPs3Page);
    rig.Ps3().ClearSettings();  // every icon back in the palette
    // Loading and earlier steps may have opened dialogs, so the count is compared with this value
    // and not with zero.
    const std::size_t dialogsBefore = rig.dialogs.seen.size();
    rig.dialogs.nextSave = rig.dir.File("backup.json");
    rig.main->ExportAllSettings();
    ASSERT_EQ(rig.boxes.Shown().size(), 1u);
    EXPECT_EQ(rig.boxes.Shown()[0].rfind("Nothing exported:\r\n", 0), 0u);
    EXPECT_EQ(rig.dialogs.seen.size(), dialogsBefore) << "no name is asked for what cannot be written";
    EXPECT_FALSE(std::ifstream(rig.dir.File("backup.json")).good());
}

TEST(SettingsFileInWindow, WithoutAReceiverOnlyThePcPageIsExported) {
    // Unplugged from the start, so Open returns without waiting and the PS3 page never gets a
    // load.
    FileRig rig(false);
    rig.Open();
    rig.dialogs.nextSave = rig.dir.File("pc.json");
    rig.main->ExportAllSettings();
    // The export is parsed rather than compared as text, so the presence of each section can be
    // checked separately. The error text is printed if the parse gives no settings.
    const SettingsParse parse = ParseSettingsFile(rig.Read(rig.dir.File("pc.json")));
    ASSERT_TRUE(parse.settings) << parse.error;
    testing::KeepSettingsSample(rig.dir.File("pc.json"));
    ASSERT_TRUE(parse.settings->pc);
    // The export states all the slots, including those still at their defaults.
    EXPECT_TRUE(parse.settings->pc->given.all());
    EXPECT_EQ(parse.settings->pc->block, rig.PcModel().PcBlock());
    EXPECT_FALSE(parse.settings->ps3) << "a PS3 page that met no receiver and was not changed shows no settings";
}

// A hand-written file through Load Profile: the parts it gives become the pages' edits, marked
// alone, one step of each page's history; a file refused changes nothing.
TEST(SettingsFileInWindow, AHandWrittenFileIsAnEditOfWhatItGivesAlone) {
    for (const testing::HandWrittenFile& file : testing::HandWrittenFiles()) {
        SCOPED_TRACE(file.what);
        FileRig rig;
        rig.Open();
        const Ps3Values ps3Before = rig.Ps3().Model().Current();
        rig.LoadProfile(rig.Write("mine.json", file.text));
        if (!file.refusedWith.empty()) {
            ASSERT_EQ(rig.boxes.Shown().size(), 1u);
            EXPECT_NE(rig.boxes.Shown()[0].find(file.refusedWith), std::string::npos) << rig.boxes.Shown()[0];
            EXPECT_EQ(rig.PcModel().PcBlock(), DefaultPcBlock());
            EXPECT_FALSE(rig.main->HasUnsavedChanges());
            // A refusal must not add a step to the history either, not even one that changes
            // nothing.
            EXPECT_FALSE(rig.Pc().Undo());
            continue;
        }
        EXPECT_TRUE(rig.boxes.Shown().empty());
        PcBlockBytes pc = DefaultPcBlock();
        PcSlotMarks marks;
        // Marks record what the file gives, not what differs: with everySlot all are set, though
        // slots missing from `keys` keep their default values in the expected block.
        if (file.everySlot) marks.set();
        for (const auto& [slot, keys] : file.keys) {
            // A slot has two bytes in the block, the main key at its own index and the hold key at
            // kHoldKeyOffset further on. One mark stands for both.
            pc[slot] = keys.main;
            pc[kHoldKeyOffset + slot] = keys.hold;
            marks.set(static_cast<std::size_t>(slot));
        }
        EXPECT_EQ(rig.PcModel().PcBlock(), pc);
        EXPECT_EQ(rig.PcModel().Edited(), marks);
        Ps3Values ps3 = ps3Before;
        if (file.sensitivity) ps3.sensitivity = *file.sensitivity;
        EXPECT_EQ(rig.Ps3().Model().Current(), ps3);
        // Only the middle mark, sensitivity, can be set by these files. The outer parentheses keep
        // the commas inside the braces from splitting the macro's arguments.
        EXPECT_EQ(rig.Ps3().Model().Edited(), (Ps3Marks{false, file.sensitivity.has_value(), false}));
        EXPECT_EQ(rig.Ps3().Model().IconRects(), PlacedIcons(rig.Ps3().Model().Ps3Block()));

        // One step on each page the file reached, and back to what the receiver holds.
        EXPECT_EQ(rig.Pc().Undo(), marks.any());
        EXPECT_EQ(rig.Ps3().Undo(), file.sensitivity.has_value());
        // The first Undo took the whole file back, however many slots it gave, so a second one
        // finds nothing.
        EXPECT_FALSE(rig.Pc().Undo());
        EXPECT_FALSE(rig.Ps3().Undo());
        EXPECT_EQ(rig.PcModel().PcBlock(), DefaultPcBlock());
        EXPECT_EQ(rig.Ps3().Model().Current(), ps3Before);
        EXPECT_FALSE(rig.main->HasUnsavedChanges());
    }
}

// The window menu, by the pointer or the menu key on either page: "Export all settings..." comes
// right after About.
TEST(SettingsFileInWindow, TheWindowMenuOffersTheExportBesideAbout) {
    FileRig rig;
    rig.Open();
    const struct {
        const char* what;
        PageId page;
        Qt::Key key;  // none: a right click
        Qt::KeyboardModifiers modifiers;
    } cases[] = {{"right click, PC page", MainWindow::kPcPage, Qt::Key_unknown, {}},
                 {"menu key, PC page", MainWindow::kPcPage, Qt::Key_Menu, {}},
                 {"Shift+F10, PC page", MainWindow::kPcPage, Qt::Key_F10, Qt::ShiftModifier},
                 {"menu key, PS3 page", MainWindow::kPs3Page, Qt::Key_Menu, {}},
                 {"Shift+F10, PS3 page", MainWindow::kPs3Page, Qt::Key_F10, Qt::ShiftModifier}};
    // Each menu that shows is read and closed from its own event loop.
    QStringList entries;
    int menus = 0;
    // The callback holds references to `entries` and `menus`. Both are declared before the watch,
    // so they outlive it.
    MenuWatch watch([&](QMenu* menu) {
        ++menus;
        entries.clear();
        for (QAction* action : menu->actions()) entries << action->text();
        // Queued, because the filter runs before the menu has handled its own Show event; the
        // close then arrives once the menu is up and running its loop.
        QMetaObject::invokeMethod(menu, &QMenu::close, Qt::QueuedConnection);
    });
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        rig.main->ShowPage(c.page);
        // Emptied for each case, so a menu that fails to open cannot pass on the entries read from
        // the one before.
        entries.clear();
        const int before = menus;
        // Through the window, as the window system delivers them: that is where a menu is asked for.
        if (c.key != Qt::Key_unknown) {
            QTest::keyClick(rig.main->windowHandle(), c.key, c.modifiers);
        } else {
            QTest::mouseClick(rig.main->windowHandle(), Qt::RightButton, {}, QPoint(700, 300));
        }
        EXPECT_EQ(menus, before + 1) << "one menu";
        // Stops the test before entries[1] is read from a list that is too short.
        ASSERT_GE(entries.size(), 2);
        EXPECT_EQ(entries[1], ExportMenuText);
    }
}

}  // namespace
}  // namespace zx
