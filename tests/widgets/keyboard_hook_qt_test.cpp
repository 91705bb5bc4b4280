// The keyboard filter on Qt: where it sees key events, the key-state table it keeps and the key
// translation it falls back on when an event carries no native key.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>

#include <set>
#include <vector>

#include "pc/key_capture.h"
#include "pc/pc_block.h"
#include "platform/ui/qt/qt_keyboard_hook.h"
#include "support/private_xvfb.h"

namespace zx {
namespace {

// One call of the hook's callback, its three arguments as they came. Tests compare a whole vector
// of these, so the number and the order of the calls count as well as the values.
struct Seen {
    int action;
    uint8_t key;
    uint32_t flags;
    // std::vector's own comparison, which EXPECT_EQ uses on the recorded calls, needs this
    // operator for its elements.
    bool operator==(const Seen& o) const { return action == o.action && key == o.key && flags == o.flags; }
};

// A top-level window with a focused line edit, and a hook that records what it is called with.
struct HookRig {
    // The window is shown and exposed before the hook goes in, so nothing from the setup lands in
    // seen. The line edit takes the focus because its text is how the tests tell whether a key
    // went on past the filter.
    HookRig() {
        auto* layout = new QVBoxLayout(&window);
        edit = new QLineEdit(&window);
        layout->addWidget(edit);
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
        edit->setFocus();
        // The callback holds the rig's address, so a rig must stay where it was built. It reads
        // verdict at each call, which lets a test switch from Pass to Consume halfway without
        // installing the hook again.
        hook.Install([this](int action, uint8_t key, uint32_t flags) {
            seen.push_back({action, key, flags});
            return verdict;
        });
    }
    // The native window exists once the constructor has called show(); before that windowHandle()
    // would be null. Events are sent to this window and not to the edit, so they take the way real
    // ones do, through the window to the widget that has the focus.
    QWindow* Window() { return window.windowHandle(); }
    // Asks the table for each code from 0 to 255. Comparing the exact set catches a key wrongly
    // held as well as one that is missing, for example a left Shift beside the right one.
    std::set<int> Down() const {
        std::set<int> down;
        for (int c = 0; c < 256; ++c)
            if (hook.KeyState().IsKeyDown(static_cast<uint8_t>(c))) down.insert(c);
        return down;
    }

    QWidget window;
    // A child of window, which deletes it; the rig only points at it.
    QLineEdit* edit = nullptr;
    QtKeyboardHook hook;
    std::vector<Seen> seen;
    // What the callback answers to each key: with Pass the key goes on to the edit, with Consume
    // it ends at the filter.
    HookVerdict verdict = HookVerdict::Pass;
};

// A release carries both flags at once: the key was down before, and it now goes up. A first press
// carries none, so its flags compare equal to 0.
const uint32_t kRelease = kKeyWasDown | kKeyReleased;

// Three keys go through one rig in three states: the callback passes, the callback consumes, the
// hook is removed. The edit's text builds up from step to step, so each check relies on the ones
// before it.
TEST(QtKeyboardHook, SeesEachKeyEventOnceBeforeTheWidgets) {
    HookRig rig;
    QTest::keyClick(rig.Window(), Qt::Key_A);
    EXPECT_EQ(rig.seen, (std::vector<Seen>{{0, 0x41, 0}, {0, 0x41, kRelease}}));
    EXPECT_EQ(rig.edit->text(), "a");

    rig.seen.clear();
    rig.verdict = HookVerdict::Consume;
    // Consuming changes what the edit gets, not what the callback hears: B's press and release
    // still make two calls, and the text stays "a".
    QTest::keyClick(rig.Window(), Qt::Key_B);
    EXPECT_EQ(rig.seen.size(), 2u);
    EXPECT_EQ(rig.edit->text(), "a") << "a consumed key never reaches the widget";

    // The verdict is still Consume here. That C is typed all the same shows that the callback is
    // no longer asked: the text goes from "a" to "ac", with B missing for good.
    rig.hook.Remove();
    EXPECT_FALSE(rig.hook.Installed());
    rig.seen.clear();
    QTest::keyClick(rig.Window(), Qt::Key_C);
    EXPECT_TRUE(rig.seen.empty());
    EXPECT_EQ(rig.edit->text(), "ac");
}

// The table must follow the keys that went down and up. If it believed the modifiers an event
// claims, a Ctrl whose press never came would be held, and no release would follow to clear it.
TEST(QtKeyboardHook, KeepsTheKeyStateFromPressesAndReleasesNotFromModifierFlags) {
    HookRig rig;
    // A key event that claims Ctrl without any Ctrl press before it.
    QKeyEvent claimed(QEvent::KeyPress, Qt::Key_A, Qt::ControlModifier, QStringLiteral("a"));
    // The event is built by hand and sent directly, since QTest's key functions would turn the
    // Ctrl modifier into a key press of its own and spoil the case.
    QCoreApplication::sendEvent(rig.Window(), &claimed);
    EXPECT_EQ(rig.Down(), (std::set<int>{0x41}));
    QKeyEvent claimedUp(QEvent::KeyRelease, Qt::Key_A, Qt::ControlModifier, QStringLiteral("a"));
    QCoreApplication::sendEvent(rig.Window(), &claimedUp);
    EXPECT_TRUE(rig.Down().empty());

    // One Ctrl press sets two entries, the generic code and the left one, because the event has no
    // native key to name a side and left is the fallback. The callback gets the generic code
    // alone. The release has to clear both entries.
    QTest::keyPress(rig.Window(), Qt::Key_Control);
    EXPECT_EQ(rig.Down(), (std::set<int>{kVkControl, kVkLControl}));
    EXPECT_EQ(rig.seen.back(), (Seen{0, kVkControl, 0})) << "the generic code, as the keyboard layer reports it";
    QTest::keyRelease(rig.Window(), Qt::Key_Control);
    EXPECT_TRUE(rig.Down().empty());

    // Native X11 key numbers tell the sides apart: right Shift.
    QKeyEvent rightShift(QEvent::KeyPress, Qt::Key_Shift, Qt::NoModifier, 62, 0xFFE2, 0);
    // Qt::Key_Shift by itself would count as the left Shift. The native numbers in this event make
    // it the right one, so the set holds the generic and the right code and not the left, while
    // the callback still hears the generic code.
    QCoreApplication::sendEvent(rig.Window(), &rightShift);
    EXPECT_EQ(rig.Down(), (std::set<int>{kVkShift, kVkRShift}));
    EXPECT_EQ(rig.seen.back(), (Seen{0, kVkShift, 0}));
}

// The buttons share the key-state table with the keys but do not go through the callback. Right
// and left overlap here, which shows that each has its own entry: pressing the second leaves the
// first held.
TEST(QtKeyboardHook, MouseButtonsAreKeysToo) {
    HookRig rig;
    const QPoint p(5, 5);
    QTest::mousePress(rig.Window(), Qt::RightButton, {}, p);
    EXPECT_EQ(rig.Down(), (std::set<int>{kVkRightButton}));
    QTest::mousePress(rig.Window(), Qt::LeftButton, {}, p);
    EXPECT_EQ(rig.Down(), (std::set<int>{kVkLeftButton, kVkRightButton}));
    QTest::mouseRelease(rig.Window(), Qt::RightButton, {}, p);
    QTest::mouseRelease(rig.Window(), Qt::LeftButton, {}, p);
    QTest::mousePress(rig.Window(), Qt::MiddleButton, {}, p);
    EXPECT_EQ(rig.Down(), (std::set<int>{kVkMiddleButton}));
    QTest::mouseRelease(rig.Window(), Qt::MiddleButton, {}, p);
    EXPECT_TRUE(rig.Down().empty());
    EXPECT_TRUE(rig.seen.empty()) << "the filter hears keys only";
}

// The keypad flag tells apart keys to which Qt gives one value: Key_5 is 0x35 without it and 0x65
// with it. A shifted character gives the key it sits on in the US layout, so Key_Exclam is 0x31,
// the same as 1. A result of 0x00 means that there is no code for the key.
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
        {Qt::Key_Shift, false, kVkLShift, "Shift"},
        {Qt::Key_Control, false, kVkLControl, "Ctrl"},
        {Qt::Key_Alt, false, kVkLAlt, "Alt"},
        {Qt::Key_AltGr, false, kVkRAlt, "AltGr"},
        {Qt::Key_F1, false, 0x70, "F1"},
        {Qt::Key_F24, false, 0x87, "F24"},
        {Qt::Key_QuoteLeft, false, 0xC0, "grave"},
        {Qt::Key_BracketRight, false, 0xDD, "bracketright"},
        {Qt::Key_QuoteDbl, false, 0xDE, "quotedbl"},
        {Qt::Key_PageDown, false, 0x22, "PgDn"},
        {Qt::Key_PageUp, false, 0x21, "PgUp"},
        {Qt::Key_Home, false, 0x24, "Home"},
        {Qt::Key_End, false, 0x23, "End"},
        {Qt::Key_Left, false, 0x25, "Left"},
        {Qt::Key_Up, false, 0x26, "Up"},
        {Qt::Key_Right, false, 0x27, "Right"},
        {Qt::Key_Down, false, 0x28, "Down"},
        {Qt::Key_Insert, false, 0x2D, "Insert"},
        {Qt::Key_Delete, false, 0x2E, "Delete"},
        {Qt::Key_Pause, false, 0x13, "Pause"},
        {Qt::Key_Print, false, 0x2C, "Print"},
        {Qt::Key_SysReq, false, 0x2C, "SysReq: Alt+Print"},
        {Qt::Key_ScrollLock, false, 0x91, "Scroll Lock"},
        {Qt::Key_NumLock, false, 0x90, "Num Lock"},
        {Qt::Key_CapsLock, false, 0x14, "Caps Lock"},
        {Qt::Key_Menu, false, 0x5D, "Menu"},
        {Qt::Key_Meta, false, kVkLWin, "Meta: the Windows key"},
        {Qt::Key_Super_L, false, kVkLWin, "left Windows key"},
        {Qt::Key_Super_R, false, kVkRWin, "right Windows key"},
        {Qt::Key_Cancel, false, 0x03, "Cancel"},
        {Qt::Key_Clear, false, 0x0C, "Clear"},
        {Qt::Key_Clear, true, 0x0C, "keypad 5 without Num Lock"},
        {Qt::Key_Insert, true, 0x2D, "keypad 0 without Num Lock"},
        {Qt::Key_Minus, true, 0x6D, "keypad minus"},
        {Qt::Key_Period, true, 0x6E, "keypad decimal"},
        {Qt::Key_Comma, true, 0x6C, "keypad separator"},
        {Qt::Key_Slash, true, 0x6F, "keypad divide"},
        {Qt::Key_At, false, 0x32, "Shift+2"},
        {Qt::Key_ParenRight, false, 0x30, "Shift+0"},
        {Qt::Key_Semicolon, false, 0xBA, "semicolon"},
        {Qt::Key_Colon, false, 0xBA, "colon"},
        {Qt::Key_Equal, false, 0xBB, "equal"},
        {Qt::Key_Comma, false, 0xBC, "comma"},
        {Qt::Key_Less, false, 0xBC, "less"},
        {Qt::Key_Minus, false, 0xBD, "minus"},
        {Qt::Key_Underscore, false, 0xBD, "underscore"},
        {Qt::Key_Period, false, 0xBE, "period"},
        {Qt::Key_Question, false, 0xBF, "question"},
        {Qt::Key_AsciiTilde, false, 0xC0, "asciitilde"},
        {Qt::Key_BracketLeft, false, 0xDB, "bracketleft"},
        {Qt::Key_BraceLeft, false, 0xDB, "braceleft"},
        {Qt::Key_Backslash, false, 0xDC, "backslash"},
        {Qt::Key_Bar, false, 0xDC, "bar"},
        {Qt::Key_Apostrophe, false, 0xDE, "apostrophe"},
        {Qt::Key_VolumeMute, false, 0xAD, "mute"},
        {Qt::Key_MediaPlay, false, 0xB3, "play/pause"},
        {Qt::Key_Play, false, 0xFA, "Play"},
        {Qt::Key_unknown, false, 0x00, "unknown"},
        {Qt::Key_F25, false, 0x00, "past F24"},
        {Qt::Key_Dead_Circumflex, false, 0x00, "dead circumflex"},
        {Qt::Key_Eacute, false, 0x00, "not on the US layout"},
    };
    // EXPECT lets the loop go on after a mismatch, so one run reports each wrong row, named by its
    // text.
    for (const Case& c : cases) EXPECT_EQ(VirtualKeyFromQtKey(c.qtKey, c.keypad), c.key) << c.what;
}

// Walks the ranges where Qt's values and the key codes both run without gaps, so an offset carries
// over: Key_A + 25 gives 0x41 + 25 = 0x5A, keypad 9 gives 0x60 + 9 = 0x69, and F24 gives 0x70 + 23
// = 0x87.
TEST(QtKeyTranslation, LettersDigitsAndFunctionKeysWhole) {
    for (int i = 0; i < 26; ++i) EXPECT_EQ(VirtualKeyFromQtKey(Qt::Key_A + i, false), 0x41 + i) << i;
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(VirtualKeyFromQtKey(Qt::Key_0 + i, false), 0x30 + i) << i;
        EXPECT_EQ(VirtualKeyFromQtKey(Qt::Key_0 + i, true), 0x60 + i) << "keypad " << i;
    }
    for (int i = 0; i < 24; ++i) EXPECT_EQ(VirtualKeyFromQtKey(Qt::Key_F1 + i, false), 0x70 + i) << "F" << i + 1;
}

// VirtualKeyOf tries the event's native key first and falls back on the Qt key. The first matters
// where Qt's key misleads: Key_Meta with keysym 0xFFE7 is the left Alt here, though Key_Meta alone
// would give the Windows key.
TEST(QtKeyTranslation, AKeyEventsNativeKeyComesFirst) {
    struct Case {
        int qtKey;
        // The X11 keycode and keysym. Zero in both is an event without a native key.
        uint32_t scanCode, nativeKey;
        Qt::KeyboardModifiers modifiers;
        uint8_t key;
        const char* what;
    };
    // Two rows share keycode 79 and differ in the keysym: 0xFF95 gives Home, 0xFFB7 gives keypad
    // 7. So the keycode alone cannot settle the key. A right Shift moved to keycode 66 is likewise
    // still known by its keysym.
    const Case cases[] = {
        {Qt::Key_Shift, 62, 0xFFE2, Qt::NoModifier, kVkRShift, "right Shift"},
        {Qt::Key_Control, 105, 0xFFE4, Qt::NoModifier, kVkRControl, "right Ctrl"},
        {Qt::Key_Meta, 64, 0xFFE7, Qt::ShiftModifier, kVkLAlt, "left Alt under Shift"},
        {Qt::Key_Exclam, 10, 0x21, Qt::ShiftModifier, 0x31, "Shift+1"},
        {Qt::Key_Home, 79, 0xFF95, Qt::KeypadModifier, 0x24, "KP_Home"},
        {Qt::Key_7, 79, 0xFFB7, Qt::KeypadModifier, 0x67, "KP_7"},
        {Qt::Key_A, 0, 0, Qt::NoModifier, 0x41, "no native key: the Qt key"},
        {Qt::Key_Plus, 0, 0, Qt::KeypadModifier, 0x6B, "no native key on the keypad"},
        {Qt::Key_A, 38, 0xE9, Qt::NoModifier, 0x41, "a keysym without a code: the Qt key"},
        {Qt::Key_Super_L, 133, 0xFFEB, Qt::NoModifier, kVkLWin, "left Windows key"},
        {Qt::Key_Super_R, 134, 0xFFEC, Qt::NoModifier, kVkRWin, "right Windows key"},
        {Qt::Key_AltGr, 108, 0xFE03, Qt::NoModifier, kVkRAlt, "AltGr"},
        {Qt::Key_Shift, 66, 0xFFE2, Qt::NoModifier, kVkRShift, "right Shift on another keycode"},
        {Qt::Key_unknown, 127, 0xFF6B, Qt::ControlModifier, 0x03, "Break, which Qt leaves without a key"},
        {Qt::Key_F5, 71, 0xFFC2, Qt::NoModifier, 0x74, "F5"},
        {Qt::Key_Semicolon, 47, 0x3B, Qt::NoModifier, 0xBA, "semicolon"},
    };
    for (const Case& c : cases) {
        // The event takes keycode and keysym in its constructor, so these rows need no X server
        // and run on any platform plugin.
        const QKeyEvent event(QEvent::KeyPress, c.qtKey, c.modifiers, c.scanCode, c.nativeKey, 0);
        EXPECT_EQ(VirtualKeyOf(event), c.key) << c.what;
    }
}

// --- Real key events from an X server ---
// The test program runs again on the xcb platform against a private Xvfb display; xdotool presses
// real keys there, and the server sends them with their keycodes and keysyms as a keyboard would.

struct NoView : KeyCaptureView {
    // The capture needs a view to report to. These tests read the outcome from the settings, so
    // the view's calls can do nothing.
    void RefreshLabel(int) override {}
    void SetLabelText(int, const std::string&) override {}
    void InvalidateLabel(int) override {}
    void RepaintLabelNow(int) override {}
    void ShowHint(std::string_view) override {}
    void UpdateHoverAtPointer() override {}
};

// On the X display: each chord (xdotool's key syntax, pressed in order and released in reverse)
// into a capture of one slot, as the PC page does it.
void CaptureRealKeys() {
    // mainKey is the key the slot ends up with and holdKey the one to be held with it, 0x00 when
    // there is none.
    struct Case {
        const char* chord;
        uint8_t mainKey, holdKey;
    };
    // A slot has room for one held key, which shapes the longer chords. Control_R+Shift_L+Home
    // keeps Home with the right Ctrl, and the Shift is dropped. Shift_L+Alt_L keeps the Alt alone,
    // while Control_L+Shift_R gives the generic Shift code with the left Ctrl held. Names of
    // shifted characters, such as exclam, come out as the plain key with the left Shift, which
    // xdotool presses for them.
    const Case cases[] = {
        {"Shift_R", kVkRShift, 0x00},
        {"Shift_L", kVkLShift, 0x00},
        {"Control_L", kVkLControl, 0x00},
        {"Control_R", kVkRControl, 0x00},
        {"Alt_L", kVkLAlt, 0x00},
        {"Alt_R", kVkRAlt, 0x00},
        {"Super_L", kVkLWin, 0x00},
        {"Alt_L+z", 0x5A, kVkLAlt},
        {"Control_R+Shift_L+Home", 0x24, kVkRControl},
        {"Shift_L+Alt_L", kVkLAlt, 0x00},
        {"Shift_L+a", 0x41, kVkLShift},
        {"Control_L+Shift_R", kVkShift, kVkLControl},
        {"exclam", 0x31, kVkLShift},
        {"a", 0x41, 0x00},
        {"0", 0x30, 0x00},
        {"space", 0x20, 0x00},
        {"Tab", 0x09, 0x00},
        {"F1", 0x70, 0x00},
        {"F5", 0x74, 0x00},
        {"F12", 0x7B, 0x00},
        {"semicolon", 0xBA, 0x00},
        {"equal", 0xBB, 0x00},
        {"comma", 0xBC, 0x00},
        {"minus", 0xBD, 0x00},
        {"period", 0xBE, 0x00},
        {"slash", 0xBF, 0x00},
        {"grave", 0xC0, 0x00},
        {"bracketleft", 0xDB, 0x00},
        {"backslash", 0xDC, 0x00},
        {"bracketright", 0xDD, 0x00},
        {"apostrophe", 0xDE, 0x00},
        {"KP_Multiply", 0x6A, 0x00},
        {"KP_Add", 0x6B, 0x00},
        {"KP_Subtract", 0x6D, 0x00},
        {"KP_Divide", 0x6F, 0x00},
        {"KP_Home", 0x24, 0x00},
        {"KP_Insert", 0x2D, 0x00},
        {"KP_Delete", 0x2E, 0x00},
        {"KP_Begin", 0x0C, 0x00},
        {"Home", 0x24, 0x00},
        {"End", 0x23, 0x00},
        {"Prior", 0x21, 0x00},
        {"Next", 0x22, 0x00},
        {"Left", 0x25, 0x00},
        {"Up", 0x26, 0x00},
        {"Right", 0x27, 0x00},
        {"Down", 0x28, 0x00},
        {"Insert", 0x2D, 0x00},
        {"Delete", 0x2E, 0x00},
        {"Pause", 0x13, 0x00},
        {"Print", 0x2C, 0x00},
        {"Scroll_Lock", 0x91, 0x00},
        {"Menu", 0x5D, 0x00},
        {"XF86AudioMute", 0xAD, 0x00},
        {"XF86AudioRaiseVolume", 0xAF, 0x00},
        {"Sys_Req", 0x2C, kVkLAlt},
        {"ISO_Left_Tab", 0x09, kVkLShift},
        {"XF86Search", 0xAA, 0x00},
        {"XF86Back", 0xA6, 0x00},
        {"XF86Forward", 0xA7, 0x00},
        {"XF86Favorites", 0xAB, 0x00},
        {"XF86HomePage", 0xAC, 0x00},
        {"XF86Mail", 0xB4, 0x00},
        {"XF86Sleep", 0x5F, 0x00},
        {"XF86AudioPlay", 0xB3, 0x00},
        {"XF86AudioStop", 0xB2, 0x00},
        {"XF86AudioPrev", 0xB1, 0x00},
        {"XF86AudioNext", 0xB0, 0x00},
        {"XF86AudioLowerVolume", 0xAE, 0x00},
        {"KP_Prior", 0x21, 0x00},
        {"KP_Next", 0x22, 0x00},
        {"KP_End", 0x23, 0x00},
        {"KP_Left", 0x25, 0x00},
        {"KP_Up", 0x26, 0x00},
        {"KP_Right", 0x27, 0x00},
        {"KP_Down", 0x28, 0x00},
        {"Meta_L", kVkLAlt, 0x00},
        {"ISO_Level3_Shift", kVkRAlt, 0x00},
        {"asciitilde", 0xC0, kVkLShift},
        {"braceleft", 0xDB, kVkLShift},
        {"bar", 0xDC, kVkLShift},
        {"quotedbl", 0xDE, kVkLShift},
        {"at", 0x32, kVkLShift},
        {"underscore", 0xBD, kVkLShift},
        {"plus", 0xBB, kVkLShift},
        {"less", 0xBC, kVkLShift},
        {"greater", 0xBE, kVkLShift},
        {"question", 0xBF, kVkLShift},
        {"colon", 0xBA, kVkLShift},
        {"asciicircum", 0x36, kVkLShift},
        {"parenleft", 0x39, kVkLShift},
        {"parenright", 0x30, kVkLShift},
        {"asterisk", 0x38, kVkLShift},
        {"A", 0x41, kVkLShift},
        {"z", 0x5A, 0x00},
        {"9", 0x39, 0x00},
    };
    QWidget window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // The X server sends keys to the window that has the focus, so without this xdotool's presses
    // would not arrive here.
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

    PcSettings pc;
    NoView view;
    KeyCapture capture(pc, view);
    QtKeyboardHook hook;
    int events = 0;
    // Counts each event before the capture sees it, so the wait below also knows of events the
    // capture ignores. The capture gets the hook's table along with the event to learn which other
    // keys are down. The last argument is false because no dialog opens in this test.
    hook.Install([&](int action, uint8_t key, uint32_t flags) {
        ++events;
        return capture.KeyCaptureFilter(action, key, flags, hook.KeyState(), false);
    });
    // Takes the first slot that has a label. The loop has no upper bound: it relies on at least
    // one such slot.
    int slot = 0;
    while (!PcSlotHasLabel(slot)) ++slot;
    const QString xdotool = QStandardPaths::findExecutable(QStringLiteral("xdotool"));
    for (const Case& c : cases) {
        // Clears both keys of the slot, so that a result left by the previous row cannot pass for
        // this one's.
        pc.AssignSlot(slot, 0, 0);
        capture.SelectedSlot = slot;
        capture.CaptureActive = true;
        // Has to be reset before xdotool runs, or events of the previous row would count towards
        // this one. The new ones are handled in the wait below, when the event loop runs.
        events = 0;
        const QString chord = QString::fromLatin1(c.chord);
        ASSERT_EQ(QProcess::execute(xdotool, {QStringLiteral("key"), chord}), 0) << c.chord;
        // Each key of the chord goes down and comes up; xdotool may add a Shift of its own.
        const int expected = 2 * static_cast<int>(chord.count(QLatin1Char('+')) + 1);
        // The count alone can be reached too early. For exclam two events are expected, but an
        // added Shift makes four, and after the first two both keys are still down. Waiting until
        // nothing is held lets the row finish and keeps its keys out of the next one.
        const auto anyDown = [&] {
            for (int code = 0; code < 256; ++code)
                if (hook.KeyState().IsKeyDown(static_cast<uint8_t>(code))) return true;
            return false;
        };
        // Control_R+Shift_L+Home has two plus signs, so three keys and six events are awaited. The
        // test is "at least", since an added Shift brings more than the chord's own.
        EXPECT_TRUE(QTest::qWaitFor([&] { return events >= expected && !anyDown(); }))
            << c.chord << ": " << events << " events, a key still down: " << anyDown();
        EXPECT_EQ(pc.MainKey(slot), c.mainKey) << c.chord;
        EXPECT_EQ(pc.HoldKey(slot), c.holdKey) << c.chord;
    }
}

// The helper's result decides whether this process presses the keys: the work is done only where
// it returns true.
TEST(QtKeyboardHookOnX11, RealKeysCaptureAsOnWindows) {
    if (testing::RunsOnPrivateDisplay({"640x480x24", {"xdotool"}})) CaptureRealKeys();
}

// On the X display: F1 opens a modal box from inside the filter, as the PC page's F1 does. Its
// release, which the server sends to the window F1 went down in, comes while the box blocks that
// window and never reaches the filter. Once the box is closed, a capture takes K alone.
void KeyAfterABoxAKeyOpened() {
    QWidget window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

    PcSettings pc;
    NoView view;
    KeyCapture capture(pc, view);
    QtKeyboardHook hook;
    int boxes = 0;
    int events = 0;
    // This callback can be entered again while it is still running: the box's exec() below runs an
    // event loop of its own inside the call for F1's press.
    hook.Install([&](int action, uint8_t key, uint32_t flags) {
        ++events;
        // Only a press opens the box, so a release that did arrive would not open a second. While
        // a capture is active F1 goes to the capture like other keys.
        if (key == kVkF1 && (flags & kKeyReleased) == 0 && !capture.CaptureActive) {
            ++boxes;
            QMessageBox box(QMessageBox::Information, QStringLiteral("help"), QStringLiteral("keys"), QMessageBox::Ok,
                            &window);
            // Closed once it shows, the events before it handled: F1's release among them.
            QTimer poll;
            // The box is the connection's context object, so the timer cannot call into it once it
            // is gone. Accepting before the box is exposed would end it before it had blocked the
            // window, and the case would not arise.
            QObject::connect(&poll, &QTimer::timeout, &box, [&box] {
                if (box.windowHandle() && box.windowHandle()->isExposed()) box.accept();
            });
            poll.start(50);
            // Returns only after the timer has accepted the box, so F1's press is still being
            // handled while its release is lost. Consume then keeps the press from the widgets.
            box.exec();
            return HookVerdict::Consume;
        }
        // Unlike the test above, this one does open a dialog, so the capture is told the real
        // state.
        return capture.KeyCaptureFilter(action, key, flags, hook.KeyState(), hook.ModalDialogActive());
    });
    const QString xdotool = QStandardPaths::findExecutable(QStringLiteral("xdotool"));
    ASSERT_EQ(QProcess::execute(xdotool, {QStringLiteral("key"), QStringLiteral("F1")}), 0);
    // boxes is raised before the box opens, so the count alone would be met with the box still up.
    // The second condition waits until it has closed.
    ASSERT_TRUE(QTest::qWaitFor([&] { return boxes == 1 && !QApplication::activeModalWidget(); }));
    // The box had the activation. K must go to this window again, or the filter would not see it.
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

    int slot = 0;
    while (!PcSlotHasLabel(slot)) ++slot;
    capture.SelectedSlot = slot;
    capture.CaptureActive = true;
    // F1 was counted too. From zero, two events are K's press and release.
    events = 0;
    ASSERT_EQ(QProcess::execute(xdotool, {QStringLiteral("key"), QStringLiteral("k")}), 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return events >= 2; }));
    // Both keys matter: an F1 still marked as down would make K look like part of a chord, and the
    // slot would then not hold K alone.
    EXPECT_EQ(pc.MainKey(slot), 0x4B);
    EXPECT_EQ(pc.HoldKey(slot), 0x00) << "no F1 held with it";
}

TEST(QtKeyboardHookOnX11, AKeyWhoseReleaseABoxTookIsNotHeld) {
    if (testing::RunsOnPrivateDisplay({"640x480x24", {"xdotool"}})) KeyAfterABoxAKeyOpened();
}

}  // namespace
}  // namespace zx
