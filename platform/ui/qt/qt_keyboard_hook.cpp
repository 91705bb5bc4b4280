#include "platform/ui/qt/qt_keyboard_hook.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWindow>

#include <iterator>

#include "platform/ui/key_translation.h"
#if defined(Q_OS_WIN)
#include "platform/ui/win32/win32_keys.h"
#endif

namespace zx {

namespace {

constexpr QtKeyEntry kQtKeys[] = {
    {Qt::Key_Escape, 0x1B}, {Qt::Key_Tab, 0x09}, {Qt::Key_Backtab, 0x09}, {Qt::Key_Backspace, 0x08},
    {Qt::Key_Return, 0x0D}, {Qt::Key_Enter, 0x0D}, {Qt::Key_Insert, 0x2D}, {Qt::Key_Delete, 0x2E},
    {Qt::Key_Pause, 0x13}, {Qt::Key_Print, 0x2C}, {Qt::Key_SysReq, 0x2C}, {Qt::Key_Clear, 0x0C},
    {Qt::Key_Home, 0x24}, {Qt::Key_End, 0x23}, {Qt::Key_Left, 0x25}, {Qt::Key_Up, 0x26},
    {Qt::Key_Right, 0x27}, {Qt::Key_Down, 0x28}, {Qt::Key_PageUp, 0x21}, {Qt::Key_PageDown, 0x22},
    {Qt::Key_Shift, 0xA0}, {Qt::Key_Control, 0xA2}, {Qt::Key_Alt, 0xA4}, {Qt::Key_AltGr, 0xA5},
    {Qt::Key_Meta, 0x5B}, {Qt::Key_Super_L, 0x5B}, {Qt::Key_Super_R, 0x5C}, {Qt::Key_Menu, 0x5D},
    {Qt::Key_CapsLock, 0x14}, {Qt::Key_NumLock, 0x90}, {Qt::Key_ScrollLock, 0x91}, {Qt::Key_Help, 0x2F},
    {Qt::Key_F1, 0x70}, {Qt::Key_F2, 0x71}, {Qt::Key_F3, 0x72}, {Qt::Key_F4, 0x73}, {Qt::Key_F5, 0x74},
    {Qt::Key_F6, 0x75}, {Qt::Key_F7, 0x76}, {Qt::Key_F8, 0x77}, {Qt::Key_F9, 0x78}, {Qt::Key_F10, 0x79},
    {Qt::Key_F11, 0x7A}, {Qt::Key_F12, 0x7B}, {Qt::Key_F13, 0x7C}, {Qt::Key_F14, 0x7D}, {Qt::Key_F15, 0x7E},
    {Qt::Key_F16, 0x7F}, {Qt::Key_F17, 0x80}, {Qt::Key_F18, 0x81}, {Qt::Key_F19, 0x82}, {Qt::Key_F20, 0x83},
    {Qt::Key_F21, 0x84}, {Qt::Key_F22, 0x85}, {Qt::Key_F23, 0x86}, {Qt::Key_F24, 0x87},
    {Qt::Key_Space, 0x20}, {Qt::Key_Exclam, 0x31}, {Qt::Key_QuoteDbl, 0xDE}, {Qt::Key_NumberSign, 0x33},
    {Qt::Key_Dollar, 0x34}, {Qt::Key_Percent, 0x35}, {Qt::Key_Ampersand, 0x37}, {Qt::Key_Apostrophe, 0xDE},
    {Qt::Key_ParenLeft, 0x39}, {Qt::Key_ParenRight, 0x30}, {Qt::Key_Asterisk, 0x38}, {Qt::Key_Plus, 0xBB},
    {Qt::Key_Comma, 0xBC}, {Qt::Key_Minus, 0xBD}, {Qt::Key_Period, 0xBE}, {Qt::Key_Slash, 0xBF},
    {Qt::Key_0, 0x30}, {Qt::Key_1, 0x31}, {Qt::Key_2, 0x32}, {Qt::Key_3, 0x33}, {Qt::Key_4, 0x34},
    {Qt::Key_5, 0x35}, {Qt::Key_6, 0x36}, {Qt::Key_7, 0x37}, {Qt::Key_8, 0x38}, {Qt::Key_9, 0x39},
    {Qt::Key_Colon, 0xBA}, {Qt::Key_Semicolon, 0xBA}, {Qt::Key_Less, 0xBC}, {Qt::Key_Equal, 0xBB},
    {Qt::Key_Greater, 0xBE}, {Qt::Key_Question, 0xBF}, {Qt::Key_At, 0x32},
    {Qt::Key_A, 0x41}, {Qt::Key_B, 0x42}, {Qt::Key_C, 0x43}, {Qt::Key_D, 0x44}, {Qt::Key_E, 0x45},
    {Qt::Key_F, 0x46}, {Qt::Key_G, 0x47}, {Qt::Key_H, 0x48}, {Qt::Key_I, 0x49}, {Qt::Key_J, 0x4A},
    {Qt::Key_K, 0x4B}, {Qt::Key_L, 0x4C}, {Qt::Key_M, 0x4D}, {Qt::Key_N, 0x4E}, {Qt::Key_O, 0x4F},
    {Qt::Key_P, 0x50}, {Qt::Key_Q, 0x51}, {Qt::Key_R, 0x52}, {Qt::Key_S, 0x53}, {Qt::Key_T, 0x54},
    {Qt::Key_U, 0x55}, {Qt::Key_V, 0x56}, {Qt::Key_W, 0x57}, {Qt::Key_X, 0x58}, {Qt::Key_Y, 0x59},
    {Qt::Key_Z, 0x5A},
    {Qt::Key_BracketLeft, 0xDB}, {Qt::Key_Backslash, 0xDC}, {Qt::Key_BracketRight, 0xDD},
    {Qt::Key_AsciiCircum, 0x36}, {Qt::Key_Underscore, 0xBD}, {Qt::Key_QuoteLeft, 0xC0},
    {Qt::Key_BraceLeft, 0xDB}, {Qt::Key_Bar, 0xDC}, {Qt::Key_BraceRight, 0xDD}, {Qt::Key_AsciiTilde, 0xC0},
    {Qt::Key_Select, 0x29}, {Qt::Key_Execute, 0x2B}, {Qt::Key_Cancel, 0x03}, {Qt::Key_Play, 0xFA},
    {Qt::Key_Zoom, 0xFB}, {Qt::Key_Sleep, 0x5F},
    {Qt::Key_VolumeDown, 0xAE}, {Qt::Key_VolumeMute, 0xAD}, {Qt::Key_VolumeUp, 0xAF},
    {Qt::Key_MediaPlay, 0xB3}, {Qt::Key_MediaStop, 0xB2}, {Qt::Key_MediaPrevious, 0xB1},
    {Qt::Key_MediaNext, 0xB0}, {Qt::Key_HomePage, 0xAC}, {Qt::Key_LaunchMail, 0xB4},
    {Qt::Key_Search, 0xAA}, {Qt::Key_Back, 0xA6}, {Qt::Key_Forward, 0xA7}, {Qt::Key_Stop, 0xA9},
    {Qt::Key_Refresh, 0xA8}, {Qt::Key_Favorites, 0xAB},
};

// The keys that read differently on the numeric keypad; the keypad's navigation keys are the
// navigation codes, as on Windows without Num Lock.
constexpr QtKeyEntry kQtKeypadKeys[] = {
    {Qt::Key_0, 0x60}, {Qt::Key_1, 0x61}, {Qt::Key_2, 0x62}, {Qt::Key_3, 0x63}, {Qt::Key_4, 0x64},
    {Qt::Key_5, 0x65}, {Qt::Key_6, 0x66}, {Qt::Key_7, 0x67}, {Qt::Key_8, 0x68}, {Qt::Key_9, 0x69},
    {Qt::Key_Asterisk, 0x6A}, {Qt::Key_Plus, 0x6B}, {Qt::Key_Comma, 0x6C}, {Qt::Key_Minus, 0x6D},
    {Qt::Key_Period, 0x6E}, {Qt::Key_Slash, 0x6F}, {Qt::Key_Enter, 0x0D},
};

template <std::size_t N>
uint8_t Find(const QtKeyEntry (&table)[N], int qtKey) {
    for (const QtKeyEntry& e : table)
        if (e.qtKey == qtKey) return e.key;
    return 0;
}

uint8_t MouseButtonKey(Qt::MouseButton button) {
    switch (button) {
        case Qt::LeftButton:
            return kVkLeftButton;
        case Qt::RightButton:
            return kVkRightButton;
        case Qt::MiddleButton:
            return kVkMiddleButton;
        default:
            return 0;
    }
}

// Each platform event reaches the top-level window first and then, as a new delivery, the
// widgets inside it; only the first delivery counts.
bool IsTopLevelWindow(const QObject* watched) {
    return watched->isWindowType() && static_cast<const QWindow*>(watched)->parent() == nullptr;
}


}  // namespace

uint8_t VirtualKeyFromQtKey(int qtKey, bool keypad) {
    if (keypad) {
        if (const uint8_t key = Find(kQtKeypadKeys, qtKey)) return key;
    }
    return Find(kQtKeys, qtKey);
}

uint8_t VirtualKeyOf(const QKeyEvent& event) {
    uint8_t key = 0;
    const uint32_t native = event.nativeVirtualKey();
    if (native != 0) {
#if defined(Q_OS_WIN)
        key = VirtualKeyFromNative(native, event.nativeScanCode());
#else
        key = VirtualKeyFromKeysym(native, event.nativeScanCode());
#endif
    }
    if (key == 0) key = VirtualKeyFromQtKey(event.key(), event.modifiers().testFlag(Qt::KeypadModifier));
    return key;
}

QtKeyboardHook::QtKeyboardHook()
    : tracker_(QGuiApplication::platformName() == QLatin1String("xcb")) {}

QtKeyboardHook::~QtKeyboardHook() { Remove(); }

void QtKeyboardHook::Install(KeyboardFilter filter) {
    filter_ = std::move(filter);
    if (installed_) return;
    qApp->installEventFilter(this);
    installed_ = true;
}

void QtKeyboardHook::Remove() {
    if (!installed_) return;
    if (qApp) qApp->removeEventFilter(this);
    installed_ = false;
    filter_ = nullptr;
}

bool QtKeyboardHook::ModalDialogActive() const { return QApplication::activeModalWidget() != nullptr; }

bool QtKeyboardHook::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
            return IsTopLevelWindow(watched) && OnKey(*static_cast<QKeyEvent*>(event));
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseButtonRelease:
            if (IsTopLevelWindow(watched)) {
                const auto* mouse = static_cast<QMouseEvent*>(event);
                if (const uint8_t key = MouseButtonKey(mouse->button())) {
                    if (event->type() == QEvent::MouseButtonRelease) {
                        tracker_.Keys().Release(key);
                    } else {
                        tracker_.Keys().Press(key);
                    }
                }
            }
            return false;
        case QEvent::ApplicationDeactivate:
            // Releases made while another program has the keyboard never reach us.
            tracker_.Keys().Clear();
            return false;
        default:
            return false;
    }
}

bool QtKeyboardHook::OnKey(const QKeyEvent& event) {
    const uint8_t key = VirtualKeyOf(event);
    if (key == 0) return false;
    PlatformKeyEvent platformEvent;
    platformEvent.press = event.type() == QEvent::KeyPress;
    platformEvent.autoRepeat = event.isAutoRepeat();
    platformEvent.key = key;
    platformEvent.nativeKey = event.nativeScanCode();
    platformEvent.timestamp = event.timestamp();
    const FilterKeyEvent filterEvent = tracker_.Track(platformEvent);
    if (!filter_) return false;
    // The filter may show a dialog or remove itself; keep it alive for this call.
    const KeyboardFilter filter = filter_;
    return filter(kHookAction, filterEvent.key, filterEvent.flags) == HookVerdict::Consume;
}

}  // namespace zx
