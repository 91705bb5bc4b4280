// Following the game in the window: a program brought to the front has its profile written into
// the receiver after the dwell, through the pages' verified saves; unsaved edits, an open box and
// windows of our own hold it; the strip names the profile the receiver holds.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QDialog>
#include <QMenu>
#include <QStandardPaths>

#include <fstream>

#include "profiles/page/profiles_page.h"
#include "shell_rig.h"

namespace zx {
namespace {

using testing::ShellRig;

constexpr int kDpadUp = 15;

struct FollowRig : ShellRig {
    FollowRig() {
        Start();
        EXPECT_TRUE(WaitConnected());
        EXPECT_TRUE(QTest::qWaitFor([&] { return !PcModel().PcLabelsStale() && PcModel().Loaded(); }));
    }
    ProfilesPage& Profiles() { return main->PageOf<ProfilesPage>(); }
    uint8_t HeldDpadUp() const { return sim.Memory()[mem::kPcBlock + kDpadUp]; }
    // A profile of the PC keys with Dpad UP on `key`, the rest as the factory has them.
    void SaveProfile(const std::string& name, uint8_t key) {
        PcBlockBytes block = DefaultPcBlock();
        block[kDpadUp] = key;
        SettingsParts parts = SettingsParts::Whole({block, std::nullopt});
        std::string why;
        ASSERT_TRUE(Profiles().Following().SaveProfile(name, parts, &why)) << why;
    }
    static FrontProgram Program(const std::string& name, bool ours = false) {
        return {"/opt/games/" + name, name, name + " window", ours};
    }
};

TEST(Following, TheGameInFrontGetsItsProfileAndTheDefaultComesBack) {
    FollowRig rig;
    ProfilesPage& page = rig.Profiles();
    rig.SaveProfile("Desk", 0x31);
    rig.SaveProfile("Game", 0x5A);
    ASSERT_TRUE(page.SetDefaultProfile(std::string("Desk")));
    ASSERT_TRUE(page.AddRule({ProgramRule::Kind::Program, "GAME.exe", {}, "Game"}));
    ASSERT_TRUE(page.Following().Following());
    EXPECT_TRUE(QTest::qWaitFor([&] { return page.Following().HeldProfile() == std::optional<std::string>("Desk"); }))
        << "the receiver already holds the factory keys, which is Desk";

    rig.front.Bring(FollowRig::Program("game.exe"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return rig.HeldDpadUp() == 0x5A; }, 10000));
    EXPECT_EQ(page.Following().WriteCount(), 1);
    EXPECT_TRUE(QTest::qWaitFor([&] { return page.Following().HeldProfile() == std::optional<std::string>("Game"); }));
    EXPECT_EQ(rig.PcModel().PcBlock()[kDpadUp], 0x5A) << "the page shows what the receiver holds";
    EXPECT_FALSE(rig.main->HasUnsavedChanges());
    EXPECT_TRUE(rig.main->ReceiverStatusText().endsWith(QStringLiteral(", profile Game")))
        << rig.main->ReceiverStatusText().toStdString();
    EXPECT_TRUE(rig.boxes.Shown().empty()) << "a switch says nothing in boxes";

    // Our own window in front changes nothing; another program without a rule brings the default.
    rig.front.Bring(FollowRig::Program("Zephyrix_Config", true));
    rig.front.Bring(FollowRig::Program("editor"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return rig.HeldDpadUp() == 0x31; }, 15000));
    EXPECT_EQ(page.Following().WriteCount(), 2);
    EXPECT_TRUE(page.WritesLine().endsWith(QStringLiteral(": 2")));
}

TEST(Following, UnsavedEditsAndAnOpenBoxHoldTheSwitch) {
    FollowRig rig;
    ProfilesPage& page = rig.Profiles();
    rig.SaveProfile("Game", 0x5A);
    ASSERT_TRUE(page.AddRule({ProgramRule::Kind::Program, "game.exe", {}, "Game"}));

    // An edit on the PC page: a profile opened, not saved.
    PcBlockBytes edited = DefaultPcBlock();
    edited[kDpadUp] = 0x47;
    const std::string map = rig.dir.File("edit.map");
    std::ofstream(map, std::ios::binary).write(reinterpret_cast<const char*>(edited.data()), edited.size());
    rig.main->OpenProfile(QString::fromStdString(map));
    ASSERT_TRUE(rig.main->HasUnsavedChanges());

    rig.front.Bring(FollowRig::Program("game.exe"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return page.StateLine().contains(QStringLiteral("unsaved changes")); }, 10000))
        << page.StateLine().toStdString();
    EXPECT_EQ(rig.HeldDpadUp(), 0x31);
    EXPECT_EQ(page.Following().WriteCount(), 0);

    // A box open holds it as well.
    QDialog box(rig.main.get());
    box.setModal(true);
    box.open();
    EXPECT_TRUE(rig.main->FollowingConditions().boxOpen);
    box.close();
    EXPECT_FALSE(rig.main->FollowingConditions().boxOpen);

    // The edit undone: the switch goes through.
    ASSERT_TRUE(rig.main->PageOf<PcPage>().Undo());
    ASSERT_FALSE(rig.main->HasUnsavedChanges());
    EXPECT_TRUE(QTest::qWaitFor([&] { return rig.HeldDpadUp() == 0x5A; }, 10000));
    EXPECT_EQ(page.Following().WriteCount(), 1);
}

TEST(Following, ADesktopThatTellsNothingSaysWhyAndTheLibraryStillWorks) {
    FollowRig rig;
    rig.front.SetAvailable(false, "a Wayland session tells no program which window is in front");
    ProfilesPage& page = rig.Profiles();
    rig.SaveProfile("Game", 0x5A);
    ASSERT_TRUE(page.AddRule({ProgramRule::Kind::Program, "game.exe", {}, "Game"}));
    EXPECT_TRUE(page.StateLine().contains(QStringLiteral("Wayland"))) << page.StateLine().toStdString();
    EXPECT_FALSE(page.HoldsProgramOpen());

    // Apply now writes it all the same; a page's unsaved edits refuse it.
    ASSERT_TRUE(page.ApplyProfile("Game"));
    EXPECT_EQ(rig.HeldDpadUp(), 0x5A);
    EXPECT_EQ(page.Following().WriteCount(), 0) << "only following's own switches count";
    ASSERT_TRUE(page.RenameProfile("Game", "Arena"));
    EXPECT_EQ(page.Following().Rules().rules.at(0).profile, "Arena") << "the rule follows the rename";
    ASSERT_TRUE(page.DeleteProfile("Arena"));
    EXPECT_TRUE(page.Following().Rules().rules.empty()) << "the rule goes with its profile";
}

// The console program changes the same files while the window runs: the page takes a profile and
// a rule written there at once.
TEST(Following, FilesChangedBesideTheWindowShowAtOnce) {
    FollowRig rig;
    ProfilesPage& page = rig.Profiles();
    ProfileLibrary beside(rig.dir.File("profiles"));
    PcBlockBytes block = DefaultPcBlock();
    ASSERT_TRUE(beside.Save("Arena", SettingsParts::Whole({block, std::nullopt})));
    EXPECT_TRUE(QTest::qWaitFor([&] { return page.Following().Names() == std::vector<std::string>{"Arena"}; }));
    RuleSet rules;
    rules.rules.push_back({ProgramRule::Kind::Program, "arena.exe", {}, "Arena"});
    std::string why;
    ASSERT_TRUE(WriteRules(RulesFilePath(beside.Folder()), rules, &why)) << why;
    EXPECT_TRUE(QTest::qWaitFor([&] { return page.Following().Rules() == rules; }));
    EXPECT_TRUE(page.Following().Following());
}

// The tray's menu: the library to apply (the profile held ticked), following on or off, the window
// opened, the program ended; the tooltip names the profile held. Made where no tray shows it too.
TEST(Following, TheTrayMenuAppliesProfilesAndSwitchesFollowing) {
    FollowRig rig;
    ProfilesPage& page = rig.Profiles();
    rig.SaveProfile("Desk", 0x31);
    rig.SaveProfile("Game", 0x5A);
    ASSERT_TRUE(page.AddRule({ProgramRule::Kind::Program, "game.exe", {}, "Game"}));
    EXPECT_TRUE(QTest::qWaitFor([&] { return page.TrayToolTip() == QStringLiteral("Zephyrix: profile Desk"); }))
        << page.TrayToolTip().toStdString();
    QMenu* menu = page.TrayMenu();
    ASSERT_NE(menu, nullptr);
    emit menu->aboutToShow();
    const QList<QAction*> entries = menu->actions();
    QStringList texts;
    for (const QAction* entry : entries) texts << entry->text();
    EXPECT_EQ(texts, (QStringList{QStringLiteral("Apply now"), QStringLiteral("Follow the program in front"), QString(),
                                  QStringLiteral("Open the window"), QStringLiteral("Exit")}));
    QMenu* apply = entries[0]->menu();
    ASSERT_NE(apply, nullptr);
    ASSERT_EQ(apply->actions().size(), 2);
    EXPECT_TRUE(apply->actions()[0]->isChecked()) << "Desk, held";
    apply->actions()[1]->trigger();  // Game
    EXPECT_EQ(rig.HeldDpadUp(), 0x5A);
    EXPECT_TRUE(QTest::qWaitFor([&] { return page.TrayToolTip() == QStringLiteral("Zephyrix: profile Game"); }));

    emit menu->aboutToShow();
    QAction* follow = menu->actions()[1];
    ASSERT_TRUE(follow->isChecked());
    follow->trigger();
    EXPECT_FALSE(page.Following().Rules().following);
    EXPECT_FALSE(page.Following().Following());
}

// Screen readers find the page's views and buttons among its children.
TEST(Following, ThePagesViewsAndButtonsAreReadOut) {
    FollowRig rig;
    rig.main->ShowPage(2);
    QAccessibleInterface* page = QAccessible::queryAccessibleInterface(&rig.Profiles());
    ASSERT_NE(page, nullptr);
    QStringList names;
    for (int i = 0; i < page->childCount(); ++i) {
        QAccessibleInterface* child = page->child(i);
        ASSERT_NE(child, nullptr) << i;
        EXPECT_EQ(page->indexOfChild(child), i);
        names << child->text(QAccessible::Name);
    }
    for (const char* expected : {"Profile library", "Rules", "Follow the program in front", "Apply now", "Pick a window"})
        EXPECT_TRUE(names.contains(QString::fromLatin1(expected))) << expected << " in " << names.join(", ").toStdString();
}

// The console program finds the library where the window's Qt puts its configuration.
TEST(Following, TheConsolesFolderIsTheWindows) {
    const QString before = QCoreApplication::applicationName();
    QCoreApplication::setApplicationName(QStringLiteral("Zephyrix_Config"));
    const QString qt = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) + QStringLiteral("/profiles");
    QCoreApplication::setApplicationName(before);
    EXPECT_EQ(DefaultProfilesFolder(), qt.toStdString());
}

}  // namespace
}  // namespace zx
