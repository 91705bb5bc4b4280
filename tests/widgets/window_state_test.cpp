// What the window says of itself: whether something is unsaved (the title's marker), whether a
// receiver is connected and which, the keys it takes (F1), and where it opens.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QSignalSpy>
#include <QTimer>
#include <QWindow>

#include <string>
#include <vector>

#include "app/config_app.h"
#include "pc/pc_block.h"
#include "shell_rig.h"
#include "support/child_test.h"

namespace zx {
namespace {

using testing::Click;
using testing::InChild;
using testing::Mid;
using testing::MoveTo;
using testing::PointAt;
using testing::Press;
using testing::Release;
using testing::ShellRig;

constexpr int kDpadUp = 15;
// Used as a position and as an icon number at once: the drag tests press position 7 and expect
// icon 7, so they rely on the rig's receiver holding that icon there.
constexpr int kR1 = 7;

// Finds the label by its object name and gives null when there is none, so callers check before
// using it.
QLabel* Status(ShellRig& rig) { return rig.main->findChild<QLabel*>(QStringLiteral("receiverStatus")); }

// The F1 box, answered as soon as it shows; its text, or empty when none came.
QString AnswerKeyboardHelp(const std::function<void()>& ask) {
    QString seen;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<QMessageBox*>(w);
            // The object name keeps other message boxes from being accepted by mistake.
            if (box && box->isVisible() && box->objectName() == QLatin1String("keyboardHelp")) {
                seen = box->text();
                box->accept();
            }
        }
    });
    // ask may not return until the box closes, so the timer has to be running first; the box's own
    // event loop then fires it. A box that appears after ask has returned is not seen.
    poll.start(10);
    ask();
    return seen;
}

TEST(WindowState, TheTitleMarksUnsavedChangesUntilTheyAreSavedOrUndone) {
    ShellRig rig;
    rig.Start();
    ASSERT_TRUE(rig.WaitConnected());
    // The connection can be up before the page's labels have caught up with the block that was
    // read, so the edit waits for both.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !rig.PcModel().PcLabelsStale(); }));
    QWindow* window = rig.main->windowHandle();
    PcPage& pc = rig.main->PageOf<PcPage>();
    EXPECT_TRUE(rig.main->windowTitle().startsWith(QStringLiteral("Zephyrix Pro Setup Utility")));
    EXPECT_FALSE(rig.main->isWindowModified());

    // An edit by the pointer and the keyboard.
    const QPoint label = Mid(PcSlots[kDpadUp].labelRect);
    // The first click starts a capture, and F5 is then taken as the slot's new key.
    PointAt(&pc, label);
    Click(&pc, label);
    QTest::keyClick(window, Qt::Key_F5);
    Click(&pc, label);
    EXPECT_TRUE(rig.main->isWindowModified());
    QTest::keyClick(window, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_FALSE(rig.main->isWindowModified()) << "undone";
    QTest::keyClick(window, Qt::Key_Y, Qt::ControlModifier);
    EXPECT_TRUE(rig.main->isWindowModified()) << "redone";
    pc.SaveToDevice();
    EXPECT_FALSE(rig.main->isWindowModified()) << "saved";

    // A PS3 edit marks it too; a replug keeps the edit, and with it the marker.
    rig.main->ShowPage(MainWindow::kPs3Page);
    Ps3Page& ps3 = rig.main->PageOf<Ps3Page>();
    // Moving the icon from its key position to its home rectangle takes it off the mapping, which
    // counts as an unsaved change.
    const QPoint from = Mid(PositionRects[kR1]), to = Mid(HomeRects[kR1]);
    Press(&ps3, from.x(), from.y());
    MoveTo(&ps3, to.x(), to.y());
    Release(&ps3, to.x(), to.y());
    EXPECT_TRUE(rig.main->isWindowModified());
    rig.sim.Unplug();
    // Without this wait WaitConnected could be satisfied by the old connection, and the replug
    // would go untested.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !rig.state.DeviceConnected.load(); }));
    rig.sim.Plug();
    ASSERT_TRUE(rig.WaitConnected());
    EXPECT_TRUE(rig.main->isWindowModified());
    // A Reload takes the receiver's settings: nothing unsaved.
    ps3.ReloadFromDevice();
    EXPECT_FALSE(rig.main->isWindowModified());
}

TEST(WindowState, TheReceiversStateIsShownAndNamedForReaders) {
    ShellRig rig(false);
    rig.Start();
    QLabel* status = Status(rig);
    // Fatal, because the lines below use the pointer.
    ASSERT_NE(status, nullptr);
    EXPECT_TRUE(status->isVisible());
    EXPECT_EQ(status->accessibleName(), "No receiver connected (simulated receiver)");
    EXPECT_TRUE(rig.main->rect().contains(status->geometry()));

    rig.sim.Plug();
    ASSERT_TRUE(rig.WaitConnected());
    // The simulated receiver's firmware tag stands in its device information.
    ASSERT_TRUE(QTest::qWaitFor([&] { return status->accessibleName().startsWith("Receiver connected"); }));
    const SimMemory memory = rig.sim.Memory();
    // The tag is a fixed-size field, so its length is given instead of relying on a terminating
    // zero. Reading it from the simulated memory keeps the expected text in step with what the
    // receiver holds.
    const std::string tag(reinterpret_cast<const char*>(memory.data() + mem::kFirmwareTag), kFirmwareTagSize);
    EXPECT_EQ(status->accessibleName(),
              QStringLiteral("Receiver connected, firmware %1 (simulated receiver)").arg(QString::fromStdString(tag).trimmed()));
    EXPECT_TRUE(status->text().contains(QStringLiteral("Receiver connected")));

    rig.sim.Unplug();
    // The label changes some time after the unplugging, so its text is polled, not read at once.
    EXPECT_TRUE(QTest::qWaitFor([&] { return status->accessibleName().startsWith("No receiver connected"); }));
}

TEST(WindowState, F1ShowsTheKeysOnBothPagesButIsAKeyDuringACapture) {
    ShellRig rig;
    rig.Start();
    ASSERT_TRUE(rig.WaitConnected());
    QWindow* window = rig.main->windowHandle();
    const QString pcHelp = AnswerKeyboardHelp([&] { QTest::keyClick(window, Qt::Key_F1); });
    for (const char* key : {"Tab", "Shift+Tab", "Enter", "Space", "Ctrl+Tab", "Ctrl+Z", "Ctrl+Y", "Esc", "arrow keys"})
        EXPECT_TRUE(pcHelp.contains(QLatin1String(key))) << key;

    rig.main->ShowPage(MainWindow::kPs3Page);
    // The whole text must be equal, so a key described on one page alone would fail here.
    EXPECT_EQ(AnswerKeyboardHelp([&] { QTest::keyClick(window, Qt::Key_F1); }), pcHelp);

    // During a capture F1 is a key like any other.
    rig.main->ShowPage(MainWindow::kPcPage);
    PcPage& pc = rig.main->PageOf<PcPage>();
    const QPoint label = Mid(PcSlots[kDpadUp].labelRect);
    PointAt(&pc, label);
    Click(&pc, label);
    ASSERT_TRUE(pc.CaptureActive());
    // An empty text means that no help box came up while the timer was polling.
    EXPECT_TRUE(AnswerKeyboardHelp([&] { QTest::keyClick(window, Qt::Key_F1); }).isEmpty());
    // The key went to the slot instead: it now holds 0x70, the code stored for F1.
    EXPECT_EQ(rig.PcModel().PcBlock()[kDpadUp], 0x70);
}

TEST(WindowState, EscDuringAPointerDragPutsTheIconBack) {
    ShellRig rig;
    rig.Start();
    ASSERT_TRUE(rig.WaitConnected());
    rig.main->ShowPage(MainWindow::kPs3Page);
    Ps3Page& page = rig.main->PageOf<Ps3Page>();
    const Ps3BlockBytes before = page.Model().Ps3Block();
    // The pointer is held over another key position, so that a release which still counted as a
    // drop would have a target.
    const QPoint from = Mid(PositionRects[kR1]), over = Mid(PositionRects[9]);
    Press(&page, from.x(), from.y());
    MoveTo(&page, over.x(), over.y());
    ASSERT_EQ(page.Drag().DragIcon, kR1);
    QTest::keyClick(rig.main->windowHandle(), Qt::Key_Escape);
    // -1 stands for no icon being dragged and no position being hovered over.
    EXPECT_EQ(page.Drag().DragIcon, -1);
    EXPECT_EQ(page.Drag().HoverOverlay, -1);
    EXPECT_EQ(page.Model().Ps3Block(), before);
    EXPECT_EQ(page.Model().IconRects()[kR1], PositionRects[kR1]);
    // The release that follows drops nothing.
    Release(&page, over.x(), over.y());
    EXPECT_EQ(page.Model().Ps3Block(), before);
    EXPECT_FALSE(page.Model().Ps3HasChanges());
    // A cancelled drag leaves no undo step either, or Ctrl+Z would appear to do nothing.
    EXPECT_EQ(page.History().count(), 0);
    EXPECT_TRUE(rig.main->isVisible()) << "Esc never ends the window";
}

// The window is centred in the available area, but its left and top never go before that area's
// edges. In the third case the top is 30 + (994 - 600) / 2 = 227, while the left would be (1280 -
// 1600) / 2 = -160 and becomes 0. In the fourth the left is 1280 + (1920 - 800) / 2 = 1840.
TEST(WindowPlacement, ALargerWindowKeepsItsTopLeftOnTheScreen) {
    const struct {
        QRect frame, available;
        QPoint at;
    } cases[] = {
        {{0, 0, 800, 600}, {0, 0, 1280, 1024}, {240, 212}},          // centred
        {{0, 0, 1600, 1200}, {0, 0, 1280, 1024}, {0, 0}},            // larger both ways
        {{0, 0, 1600, 600}, {0, 30, 1280, 994}, {0, 227}},           // wider only, below a panel
        {{0, 0, 800, 1200}, {1280, 0, 1920, 1080}, {1840, 0}},       // a second screen, taller only
    };
    for (const auto& c : cases) EXPECT_EQ(WindowPlace(c.frame, c.available), c.at) << c.frame.width() << "x" << c.frame.height();
}

constexpr char kSmallScreen[] = R"({"screens": [{"name": "small", "width": 1280, "height": 1024, "dpr": 1.0}]})";

// At factor 2 the window is 1600 x 1200 device pixels on a 1280 x 1024 screen.
TEST(WindowPlacement, AtFactorTwoOnASmallScreenTheTitleAndTabsAreReachable) {
    // Qt reads the scale factor and the screens when the application starts, so they cannot be
    // changed in this process. The parent runs this same test in a child with both set and takes
    // over its result; the child goes on below.
    if (!InChild()) {
        testing::TempDir dir;
        EXPECT_TRUE(testing::PassesInChild(testing::OffscreenScreens(dir, kSmallScreen),
                                           testing::Env({{"QT_SCALE_FACTOR", QStringLiteral("2")}})));
        return;
    }
    ShellRig rig;
    rig.Start();
    const QRect available = rig.main->screen()->availableGeometry();
    const QRect frame = rig.main->frameGeometry();
    // Makes sure the window really is too wide: in scaled units it is 800 wide and the screen 640.
    // If it fitted, the checks below would prove nothing. The right and bottom edges may lie off
    // the screen.
    ASSERT_GT(frame.width(), available.width());
    EXPECT_GE(frame.left(), available.left());
    EXPECT_GE(frame.top(), available.top());
}

}  // namespace
}  // namespace zx
