// Keys whose release the keyboard filter never saw: a modal box that opened on a key press, or
// another program that had the keyboard, took it. The key-state table lets such keys go, so a
// capture afterwards records only the keys that are held.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QMessageBox>
#include <QTimer>
#include <QWindow>

#include "pc/pc_block.h"
#include "shell_rig.h"

namespace zx {
namespace {

using testing::Click;
using testing::Mid;
using testing::PointAt;
using testing::ShellRig;

constexpr int kDpadUp = 15;

// One key event as the window system hands it over, with the modifiers it reports held (QTest's
// own key functions would press and release those as keys of their own).
void Send(QWindow* window, QEvent::Type type, Qt::Key key, Qt::KeyboardModifiers modifiers) {
    qt_handleKeyEvent(window, type, key, modifiers);
}

struct KeyStateRig : ShellRig {
    void Open() {
        Start();
        ASSERT_TRUE(WaitConnected());
        ASSERT_TRUE(QTest::qWaitFor([&] { return !PcModel().PcLabelsStale() && !PcModel().Changed(); }));
        window = main->windowHandle();
        ASSERT_NE(window, nullptr);
        main->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    }
    PcPage& Pc() { return main->PageOf<PcPage>(); }
    // Dpad UP's capture started with the pointer, K pressed and released, the capture ended: the
    // label's text then.
    std::string CaptureK() {
        PcPage& pc = Pc();
        const QPoint label = Mid(PcSlots[kDpadUp].labelRect);
        PointAt(&pc, label);
        Click(&pc, label);
        EXPECT_TRUE(pc.CaptureActive());
        const Qt::KeyboardModifiers held = QGuiApplication::keyboardModifiers();
        Send(window, QEvent::KeyPress, Qt::Key_K, held);
        Send(window, QEvent::KeyRelease, Qt::Key_K, held);
        Click(&pc, label);
        EXPECT_FALSE(pc.CaptureActive());
        return pc.LabelText(kDpadUp).toStdString();
    }
    QWindow* window = nullptr;
};

// F1 on the page opens the keys' help box; its release comes while the box is open and, as the
// window system sends it to the window the key went down in, Qt drops it there: the window is
// blocked by the box. OK closes the box.
TEST(KeyState, AKeyThatOpenedABoxIsNotHeldAfterIt) {
    KeyStateRig rig;
    rig.Open();
    bool helped = false;
    auto* answer = new QTimer;
    QObject::connect(answer, &QTimer::timeout, answer, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || box->objectName() != QStringLiteral("keyboardHelp") || !box->windowHandle() ||
            !box->windowHandle()->isExposed())
            return;
        answer->deleteLater();
        helped = true;
        QTest::keyRelease(rig.window, Qt::Key_F1);
        box->button(QMessageBox::Ok)->click();
    });
    answer->start(10);
    QTest::keyPress(rig.window, Qt::Key_F1);
    ASSERT_TRUE(helped) << "F1 opened the keys' help";
    rig.main->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(rig.window));

    EXPECT_EQ(rig.CaptureK(), "K");
    EXPECT_EQ(rig.PcModel().MainKey(kDpadUp), 0x4B);
    EXPECT_EQ(rig.PcModel().HoldKey(kDpadUp), 0x00);
}

// A key goes down in the window, another program takes the keyboard and gets the release; the
// window has the keyboard again. A modifier the window system still reports held stays held.
TEST(KeyState, KeysReleasedWhileAnotherProgramHadTheKeyboardAreNotHeld) {
    struct Case {
        Qt::Key key;
        uint8_t code;
        Qt::KeyboardModifiers down;       // what the window system reports held with the press
        Qt::KeyboardModifiers afterward;  // and while the other program has the keyboard
        const char* label;
    };
    const Case cases[] = {
        {Qt::Key_A, 0x41, {}, {}, "K"},
        {Qt::Key_Control, kVkLControl, Qt::ControlModifier, {}, "K"},
        {Qt::Key_Shift, kVkLShift, Qt::ShiftModifier, Qt::ShiftModifier, "Shift(left) + K"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        KeyStateRig rig;
        rig.Open();
        Send(rig.window, QEvent::KeyPress, c.key, c.down);
        ASSERT_TRUE(rig.Pc().Hook().KeyState().IsKeyDown(c.code));
        // The other program's window in front: it gets the key's release, which this program
        // never sees, and the window system reports the modifiers with the pointer's moves there.
        QWidget other;
        other.setWindowTitle(QStringLiteral("another program"));
        other.resize(200, 100);
        other.show();
        other.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
        qt_handleMouseEvent(other.windowHandle(), QPointF(30, 30), other.windowHandle()->mapToGlobal(QPointF(30, 30)),
                            Qt::NoButton, Qt::NoButton, QEvent::MouseMove, c.afterward, 0);
        ASSERT_EQ(QGuiApplication::keyboardModifiers(), c.afterward);
        rig.main->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(rig.window));
        EXPECT_EQ(rig.CaptureK(), c.label);
        Send(rig.window, QEvent::KeyRelease, c.key, {});
    }
}

}  // namespace
}  // namespace zx
