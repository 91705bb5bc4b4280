// The keyboard filter on Qt: where it sees key events, the key-state table it keeps and the key
// translation it falls back on when an event carries no native key.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include <set>
#include <vector>

#include "platform/ui/qt/qt_keyboard_hook.h"

namespace zx {
namespace {

struct Seen {
    int action;
    uint8_t key;
    uint32_t flags;
    bool operator==(const Seen& o) const { return action == o.action && key == o.key && flags == o.flags; }
};

// A top-level window with a focused line edit, and a hook that records what it is called with.
struct HookRig {
    HookRig() {
        auto* layout = new QVBoxLayout(&window);
        edit = new QLineEdit(&window);
        layout->addWidget(edit);
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
        edit->setFocus();
        hook.Install([this](int action, uint8_t key, uint32_t flags) {
            seen.push_back({action, key, flags});
            return verdict;
        });
    }
    QWindow* Window() { return window.windowHandle(); }
    std::set<int> Down() const {
        std::set<int> down;
        for (int c = 0; c < 256; ++c)
            if (hook.KeyState().IsKeyDown(static_cast<uint8_t>(c))) down.insert(c);
        return down;
    }

    QWidget window;
    QLineEdit* edit = nullptr;
    QtKeyboardHook hook;
    std::vector<Seen> seen;
    HookVerdict verdict = HookVerdict::Pass;
};

const uint32_t kRelease = kKeyWasDown | kKeyReleased;

TEST(QtKeyboardHook, SeesEachKeyEventOnceBeforeTheWidgets) {
    HookRig rig;
    QTest::keyClick(rig.Window(), Qt::Key_A);
    EXPECT_EQ(rig.seen, (std::vector<Seen>{{0, 0x41, 0}, {0, 0x41, kRelease}}));
    EXPECT_EQ(rig.edit->text(), "a");

    rig.seen.clear();
    rig.verdict = HookVerdict::Consume;
    QTest::keyClick(rig.Window(), Qt::Key_B);
    EXPECT_EQ(rig.seen.size(), 2u);
    EXPECT_EQ(rig.edit->text(), "a") << "a consumed key never reaches the widget";

    rig.hook.Remove();
    EXPECT_FALSE(rig.hook.Installed());
    rig.seen.clear();
    QTest::keyClick(rig.Window(), Qt::Key_C);
    EXPECT_TRUE(rig.seen.empty());
    EXPECT_EQ(rig.edit->text(), "ac");
}

TEST(QtKeyboardHook, KeepsTheKeyStateFromPressesAndReleasesNotFromModifierFlags) {
    HookRig rig;
    // A key event that claims Ctrl without any Ctrl press before it.
    QKeyEvent claimed(QEvent::KeyPress, Qt::Key_A, Qt::ControlModifier, QStringLiteral("a"));
    QCoreApplication::sendEvent(rig.Window(), &claimed);
    EXPECT_EQ(rig.Down(), (std::set<int>{0x41}));
    QKeyEvent claimedUp(QEvent::KeyRelease, Qt::Key_A, Qt::ControlModifier, QStringLiteral("a"));
    QCoreApplication::sendEvent(rig.Window(), &claimedUp);
    EXPECT_TRUE(rig.Down().empty());

    QTest::keyPress(rig.Window(), Qt::Key_Control);
    EXPECT_EQ(rig.Down(), (std::set<int>{0x11, 0xA2}));
    EXPECT_EQ(rig.seen.back(), (Seen{0, 0x11, 0})) << "the generic code, as the keyboard layer reports it";
    QTest::keyRelease(rig.Window(), Qt::Key_Control);
    EXPECT_TRUE(rig.Down().empty());

    // Native X11 key numbers tell the sides apart: right Shift.
    QKeyEvent rightShift(QEvent::KeyPress, Qt::Key_Shift, Qt::NoModifier, 62, 0xFFE2, 0);
    QCoreApplication::sendEvent(rig.Window(), &rightShift);
    EXPECT_EQ(rig.Down(), (std::set<int>{0x10, 0xA1}));
    EXPECT_EQ(rig.seen.back(), (Seen{0, 0x10, 0}));
}

TEST(QtKeyboardHook, MouseButtonsAreKeysToo) {
    HookRig rig;
    const QPoint p(5, 5);
    QTest::mousePress(rig.Window(), Qt::RightButton, {}, p);
    EXPECT_EQ(rig.Down(), (std::set<int>{0x02}));
    QTest::mousePress(rig.Window(), Qt::LeftButton, {}, p);
    EXPECT_EQ(rig.Down(), (std::set<int>{0x01, 0x02}));
    QTest::mouseRelease(rig.Window(), Qt::RightButton, {}, p);
    QTest::mouseRelease(rig.Window(), Qt::LeftButton, {}, p);
    QTest::mousePress(rig.Window(), Qt::MiddleButton, {}, p);
    EXPECT_EQ(rig.Down(), (std::set<int>{0x04}));
    QTest::mouseRelease(rig.Window(), Qt::MiddleButton, {}, p);
    EXPECT_TRUE(rig.Down().empty());
    EXPECT_TRUE(rig.seen.empty()) << "the filter hears keys only";
}

TEST(QtKeyTranslation, QtKeysWithoutANativeKey) {
    struct Case {
        int qtKey;
        bool keypad;
        uint8_t key;
        const char* what;
    };
    const Case cases[] = {
        {Qt::Key_A, false, 0x41, "A"},
        {Qt::Key_Z, false, 0x5A, "Z"},
        {Qt::Key_5, false, 0x35, "5"},
        {Qt::Key_5, true, 0x65, "keypad 5"},
        {Qt::Key_Exclam, false, 0x31, "Shift+1"},
        {Qt::Key_Plus, false, 0xBB, "plus"},
        {Qt::Key_Plus, true, 0x6B, "keypad plus"},
        {Qt::Key_Asterisk, true, 0x6A, "keypad multiply"},
        {Qt::Key_Enter, true, 0x0D, "keypad Enter"},
        {Qt::Key_Home, true, 0x24, "keypad Home"},
        {Qt::Key_Return, false, 0x0D, "Return"},
        {Qt::Key_Escape, false, 0x1B, "Escape"},
        {Qt::Key_Backspace, false, 0x08, "Backspace"},
        {Qt::Key_Tab, false, 0x09, "Tab"},
        {Qt::Key_Backtab, false, 0x09, "Shift+Tab"},
        {Qt::Key_Space, false, 0x20, "Space"},
        {Qt::Key_Shift, false, 0xA0, "Shift"},
        {Qt::Key_Control, false, 0xA2, "Ctrl"},
        {Qt::Key_Alt, false, 0xA4, "Alt"},
        {Qt::Key_AltGr, false, 0xA5, "AltGr"},
        {Qt::Key_F1, false, 0x70, "F1"},
        {Qt::Key_F24, false, 0x87, "F24"},
        {Qt::Key_QuoteLeft, false, 0xC0, "grave"},
        {Qt::Key_BracketRight, false, 0xDD, "bracketright"},
        {Qt::Key_QuoteDbl, false, 0xDE, "quotedbl"},
        {Qt::Key_PageDown, false, 0x22, "PgDn"},
        {Qt::Key_unknown, false, 0x00, "unknown"},
        {Qt::Key_Eacute, false, 0x00, "not on the US layout"},
    };
    for (const Case& c : cases) EXPECT_EQ(VirtualKeyFromQtKey(c.qtKey, c.keypad), c.key) << c.what;
}

TEST(QtKeyTranslation, AKeyEventsNativeKeyComesFirst) {
    struct Case {
        int qtKey;
        uint32_t scanCode, nativeKey;
        Qt::KeyboardModifiers modifiers;
        uint8_t key;
        const char* what;
    };
    const Case cases[] = {
        {Qt::Key_Shift, 62, 0xFFE2, Qt::NoModifier, 0xA1, "right Shift"},
        {Qt::Key_Control, 105, 0xFFE4, Qt::NoModifier, 0xA3, "right Ctrl"},
        {Qt::Key_Meta, 64, 0xFFE7, Qt::ShiftModifier, 0xA4, "left Alt under Shift"},
        {Qt::Key_Exclam, 10, 0x21, Qt::ShiftModifier, 0x31, "Shift+1"},
        {Qt::Key_Home, 79, 0xFF95, Qt::KeypadModifier, 0x24, "KP_Home"},
        {Qt::Key_7, 79, 0xFFB7, Qt::KeypadModifier, 0x67, "KP_7"},
        {Qt::Key_A, 0, 0, Qt::NoModifier, 0x41, "no native key: the Qt key"},
        {Qt::Key_Plus, 0, 0, Qt::KeypadModifier, 0x6B, "no native key on the keypad"},
        {Qt::Key_A, 38, 0xE9, Qt::NoModifier, 0x41, "a keysym without a code: the Qt key"},
    };
    for (const Case& c : cases) {
        const QKeyEvent event(QEvent::KeyPress, c.qtKey, c.modifiers, c.scanCode, c.nativeKey, 0);
        EXPECT_EQ(VirtualKeyOf(event), c.key) << c.what;
    }
}

}  // namespace
}  // namespace zx
