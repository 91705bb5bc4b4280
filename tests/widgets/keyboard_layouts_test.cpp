// Key captures under the US and the German layout on a real X server: a key keeps the code its
// symbol has, and a key whose symbol has none (ß, ö, ä, ü, a dead key) is the US key at its place.
// The test program runs again on the xcb platform against a private Xvfb display; setxkbmap sets
// the layout and xdotool presses keys by keycode, so each case is one physical key on both layouts.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <xkbcommon/xkbcommon-keysyms.h>

#include <string>
#include <utility>
#include <vector>

#include "pc/key_capture.h"
#include "pc/pc_block.h"
#include "platform/ui/qt/qt_keyboard_hook.h"
#include "support/private_xvfb.h"

namespace zx {
namespace {

// What a key gives under one layout: the symbol the layout puts there (which shows the layout is
// in force), the code captured and the label then shown.
struct Outcome {
    uint32_t keysym;
    uint8_t key;
    const char* label;
};

constexpr const char* kLayouts[] = {"us", "de"};

struct Case {
    int keycode;
    const char* what;
    Outcome on[2];  // under kLayouts
};

const Case kCases[] = {
    {107, "Print", {{XKB_KEY_Print, 0x2C, "PrtScr"}, {XKB_KEY_Print, 0x2C, "PrtScr"}}},
    {24, "Q", {{XKB_KEY_q, 0x51, "Q"}, {XKB_KEY_q, 0x51, "Q"}}},
    // The letter a layout puts at a place counts, as on Windows.
    {29, "Y, Z on the German layout", {{XKB_KEY_y, 0x59, "Y"}, {XKB_KEY_z, 0x5A, "Z"}}},
    {20, "minus, ß", {{XKB_KEY_minus, 0xBD, "-"}, {XKB_KEY_ssharp, 0xBD, "-"}}},
    {47, "semicolon, ö", {{XKB_KEY_semicolon, 0xBA, ";:"}, {XKB_KEY_odiaeresis, 0xBA, ";:"}}},
    {48, "apostrophe, ä", {{XKB_KEY_apostrophe, 0xDE, "\"'"}, {XKB_KEY_adiaeresis, 0xDE, "\"'"}}},
    {34, "bracketleft, ü", {{XKB_KEY_bracketleft, 0xDB, "{["}, {XKB_KEY_udiaeresis, 0xDB, "{["}}},
    {49, "grave, the dead circumflex", {{XKB_KEY_grave, 0xC0, "~`"}, {XKB_KEY_dead_circumflex, 0xC0, "~`"}}},
    {10, "1", {{XKB_KEY_1, 0x31, "1"}, {XKB_KEY_1, 0x31, "1"}}},
    {38, "A", {{XKB_KEY_a, 0x41, "A"}, {XKB_KEY_a, 0x41, "A"}}},
    {71, "F5", {{XKB_KEY_F5, 0x74, "F5"}, {XKB_KEY_F5, 0x74, "F5"}}},
};

struct LabelView : KeyCaptureView {
    void RefreshLabel(int) override {}
    void SetLabelText(int, const std::string& text) override { label = text; }
    void InvalidateLabel(int) override {}
    void RepaintLabelNow(int) override {}
    void ShowHint(std::string_view) override {}
    void UpdateHoverAtPointer() override {}
    std::string label;
};

// Each key event as the X server sent it, where it reaches the window. Installed after the hook,
// it sees every event before the hook does, consumed or not.
class ServerKeys : public QObject {
public:
    struct Event {
        bool release;
        uint32_t keycode, keysym;
    };
    explicit ServerKeys(QWindow* window) : window_(window) { qApp->installEventFilter(this); }
    ~ServerKeys() override { qApp->removeEventFilter(this); }
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == window_ && (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease)) {
            const auto* key = static_cast<QKeyEvent*>(event);
            events.push_back({event->type() == QEvent::KeyRelease, key->nativeScanCode(), key->nativeVirtualKey()});
        }
        return false;
    }
    std::vector<Event> events;

private:
    QWindow* window_;
};

// On the X display: each key into a capture of one slot, as the PC page does it, under each layout.
void CaptureUnderEachLayout() {
    QWidget window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

    PcSettings pc;
    LabelView view;
    KeyCapture capture(pc, view);
    QtKeyboardHook hook;
    std::vector<std::pair<uint8_t, bool>> reported;  // code, release
    hook.Install([&](int action, uint8_t key, uint32_t flags) {
        reported.emplace_back(key, (flags & kKeyReleased) != 0);
        return capture.KeyCaptureFilter(action, key, flags, hook.KeyState(), false);
    });
    ServerKeys server(window.windowHandle());
    int slot = 0;
    while (!PcSlotHasLabel(slot)) ++slot;

    const QString setxkbmap = QStandardPaths::findExecutable(QStringLiteral("setxkbmap"));
    const QString xdotool = QStandardPaths::findExecutable(QStringLiteral("xdotool"));
    for (int layout = 0; layout < 2; ++layout) {
        SCOPED_TRACE(kLayouts[layout]);
        // While this program is connected: the server goes back to its own keymap once its last
        // client leaves. Qt hears of the new keymap before any key pressed after it.
        ASSERT_EQ(QProcess::execute(setxkbmap, {QString::fromLatin1(kLayouts[layout])}), 0);
        for (const Case& c : kCases) {
            SCOPED_TRACE(c.what);
            const Outcome& want = c.on[layout];
            pc.AssignSlot(slot, 0, 0);
            capture.SelectedSlot = slot;
            capture.CaptureActive = true;
            server.events.clear();
            reported.clear();
            view.label.clear();
            ASSERT_EQ(QProcess::execute(xdotool, {QStringLiteral("key"), QString::number(c.keycode)}), 0);
            ASSERT_TRUE(QTest::qWaitFor([&] { return !server.events.empty() && server.events.back().release; }, 60000));
            ASSERT_EQ(server.events.size(), 2u);
            EXPECT_EQ(server.events[0].keycode, static_cast<uint32_t>(c.keycode));
            EXPECT_EQ(server.events[0].keysym, want.keysym) << std::hex << server.events[0].keysym;
            EXPECT_EQ(reported, (std::vector<std::pair<uint8_t, bool>>{{want.key, false}, {want.key, true}}));
            EXPECT_EQ(pc.MainKey(slot), want.key);
            EXPECT_EQ(pc.HoldKey(slot), 0);
            EXPECT_EQ(view.label, want.label);
        }
    }
}

TEST(KeyboardLayoutsOnX11, KeysCaptureByTheirSymbolElseByTheirPlace) {
    if (testing::RunsOnPrivateDisplay({"640x480x24", {"xdotool", "setxkbmap"}})) CaptureUnderEachLayout();
}

}  // namespace
}  // namespace zx
