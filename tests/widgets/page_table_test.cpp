// A page joins the window through its page table alone: the window makes it, places its tab after
// the others, hands it its part of a connection and of a file, and the keys reach it.
#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QPainter>
#include <QTest>

#include <fstream>

#include "app/page_table.h"
#include "settings_file/settings_file.h"
#include "profiles/page/profiles_page.h"
#include "shell_rig.h"
#include "ui/skin/page_geometry.h"

namespace zx {
namespace {

using testing::ShellRig;

// The least a page can be: no pictures, no settings, no commands.
class NotesPage : public SkinPage {
public:
    NotesPage(PageHost& host, PageContext&, QWidget* parent) : SkinPage(parent, &host) {
        resize(kPageWidth, kPageHeight);
        setAccessibleName(QStringLiteral("Notes"));
    }
    static std::vector<SkinSource::File> Pictures() { return {}; }
    void TakeFile(const SettingsParts& settings) {
        if (settings.pc) ++filesWithPc;
    }
    void PutShown(ReceiverSettings&) const {}
    void TakeRead(const ConnectionRead& read) {
        if (read.pcBlock) ++pcReads;
        if (read.ps3) ++ps3Reads;
    }
    std::optional<SettingsArea> Settings() { return std::nullopt; }

    int pcReads = 0, ps3Reads = 0, filesWithPc = 0;

protected:
    void Compose(QPainter& painter) override { painter.fillRect(rect(), Qt::darkGreen); }
    PageRect MeterArea() const override { return {}; }
    void RunCommand(int) override {}
    void keyPressEvent(QKeyEvent* event) override {
        if (!AnswerPageKey(PageKeyOf(*event))) event->ignore();
    }
};

constexpr PageRect kNotesTab{630, 22, 760, 52};

std::vector<PageKind> PagesWithNotes() {
    std::vector<PageKind> pages = ProgramPages();
    pages.push_back(PageKindOf<NotesPage>(kNotesTab));
    return pages;
}

TEST(PageTable, AnotherPageInTheTableIsMadeToldAndReachedWithCtrlTab) {
    ShellRig rig(true, {}, PagesWithNotes());
    rig.Start();
    ASSERT_TRUE(rig.WaitConnected());
    NotesPage& notes = rig.main->PageOf<NotesPage>();
    EXPECT_EQ(notes.parentWidget(), rig.main.get());
    EXPECT_TRUE(notes.isHidden()) << "the first page is in front";
    // The connection's parts reached it as they reached the program's pages.
    EXPECT_EQ(notes.pcReads, 1);
    EXPECT_TRUE(QTest::qWaitFor([&] { return notes.ps3Reads == 1; }));

    // Ctrl+Tab goes round the table: PC, PS3, Profiles, the new page, and back to PC.
    QWindow* window = rig.main->windowHandle();
    ASSERT_NE(window, nullptr);
    const auto next = [&](Qt::KeyboardModifiers mods) {
        QTest::keyClick(window, Qt::Key_Tab, Qt::ControlModifier | mods);
    };
    next({});
    ASSERT_TRUE(rig.main->PageOf<Ps3Page>().isVisible());
    next({});
    ASSERT_TRUE(rig.main->PageOf<ProfilesPage>().isVisible());
    next({});
    ASSERT_TRUE(notes.isVisible());
    EXPECT_TRUE(QTest::qWaitFor([&] { return notes.hasFocus(); }));
    EXPECT_TRUE(rig.main->PageOf<PcPage>().isHidden());
    next({});
    EXPECT_TRUE(rig.main->PageOf<PcPage>().isVisible());
    EXPECT_TRUE(notes.isHidden());
    next(Qt::ShiftModifier);
    EXPECT_TRUE(notes.isVisible()) << "Ctrl+Shift+Tab goes back round";

    // Its tab is where the table put it; a page that keeps no settings adds nothing to the exit.
    EXPECT_EQ(rig.main->PageAtTab(kNotesTab.left + 1, kNotesTab.top + 1), std::nullopt) << "the page in front";
    rig.main->ShowPage(MainWindow::kPcPage);
    EXPECT_EQ(rig.main->PageAtTab(kNotesTab.left + 1, kNotesTab.top + 1), std::optional<PageId>(3));
    EXPECT_FALSE(rig.main->HasUnsavedChanges());

    // A file the window opens is handed to every page of the table, the new one too.
    const std::string profile = rig.dir.File("keys.map");
    PcBlockBytes block = DefaultPcBlock();
    block[15] = 0x5A;  // Dpad UP: Z
    std::ofstream(profile, std::ios::binary).write(reinterpret_cast<const char*>(block.data()), block.size());
    rig.main->OpenProfile(QString::fromStdString(profile));
    EXPECT_EQ(notes.filesWithPc, 1);
    EXPECT_TRUE(rig.main->HasUnsavedChanges()) << "the PC page took the profile as its edit";
}

}  // namespace
}  // namespace zx
