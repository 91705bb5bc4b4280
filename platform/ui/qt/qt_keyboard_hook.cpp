#include "platform/ui/qt/qt_keyboard_hook.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWindow>

#include <iterator>

#if defined(Q_OS_WIN)
#include "platform/ui/win32/win32_keys.h"
#else
#include "platform/ui/key_translation.h"
#endif

namespace zx {

namespace {

// Every key but the letters, digits and function keys, which run in step with their codes.
constexpr QtKeyEntry kQtKeys[] = {
    {Qt::Key_Escape, kVkEscape}, {Qt::Key_Tab, kVkTab}, {Qt::Key_Backtab, kVkTab},
    {Qt::Key_Backspace, kVkBackspace}, {Qt::Key_Return, kVkEnter}, {Qt::Key_Enter, kVkEnter},
    {Qt::Key_Insert, kVkInsert}, {Qt::Key_Delete, kVkDelete}, {Qt::Key_Pause, kVkPause},
    {Qt::Key_Print, kVkPrintScreen}, {Qt::Key_SysReq, kVkPrintScreen}, {Qt::Key_Clear, kVkClear},
    {Qt::Key_Home, kVkHome}, {Qt::Key_End, kVkEnd}, {Qt::Key_Left, kVkLeft}, {Qt::Key_Up, kVkUp},
    {Qt::Key_Right, kVkRight}, {Qt::Key_Down, kVkDown}, {Qt::Key_PageUp, kVkPageUp}, {Qt::Key_PageDown, kVkPageDown},
    {Qt::Key_Shift, kVkLShift}, {Qt::Key_Control, kVkLControl}, {Qt::Key_Alt, kVkLAlt}, {Qt::Key_AltGr, kVkRAlt},
    {Qt::Key_Meta, kVkLWin}, {Qt::Key_Super_L, kVkLWin}, {Qt::Key_Super_R, kVkRWin}, {Qt::Key_Menu, kVkApps},
    {Qt::Key_CapsLock, kVkCapsLock}, {Qt::Key_NumLock, kVkNumLock}, {Qt::Key_ScrollLock, kVkScrollLock},
    {Qt::Key_Help, kVkHelp}, {Qt::Key_Space, kVkSpace},
    // Shifted characters are the key they are typed on.
    {Qt::Key_Exclam, kVk0 + 1}, {Qt::Key_At, kVk0 + 2}, {Qt::Key_NumberSign, kVk0 + 3}, {Qt::Key_Dollar, kVk0 + 4},
    {Qt::Key_Percent, kVk0 + 5}, {Qt::Key_AsciiCircum, kVk0 + 6}, {Qt::Key_Ampersand, kVk0 + 7},
    {Qt::Key_Asterisk, kVk0 + 8}, {Qt::Key_ParenLeft, kVk0 + 9}, {Qt::Key_ParenRight, kVk0},
    {Qt::Key_Semicolon, kVkSemicolon}, {Qt::Key_Colon, kVkSemicolon}, {Qt::Key_Equal, kVkEquals},
    {Qt::Key_Plus, kVkEquals}, {Qt::Key_Comma, kVkComma}, {Qt::Key_Less, kVkComma}, {Qt::Key_Minus, kVkMinus},
    {Qt::Key_Underscore, kVkMinus}, {Qt::Key_Period, kVkPeriod}, {Qt::Key_Greater, kVkPeriod},
    {Qt::Key_Slash, kVkSlash}, {Qt::Key_Question, kVkSlash}, {Qt::Key_QuoteLeft, kVkGrave},
    {Qt::Key_AsciiTilde, kVkGrave}, {Qt::Key_BracketLeft, kVkLeftBracket}, {Qt::Key_BraceLeft, kVkLeftBracket},
    {Qt::Key_Backslash, kVkBackslash}, {Qt::Key_Bar, kVkBackslash}, {Qt::Key_BracketRight, kVkRightBracket},
    {Qt::Key_BraceRight, kVkRightBracket}, {Qt::Key_Apostrophe, kVkQuote}, {Qt::Key_QuoteDbl, kVkQuote},
    {Qt::Key_Select, kVkSelect}, {Qt::Key_Execute, kVkExecute}, {Qt::Key_Cancel, kVkCancel}, {Qt::Key_Play, kVkPlay},
    {Qt::Key_Zoom, kVkZoom}, {Qt::Key_Sleep, kVkSleep},
    {Qt::Key_VolumeDown, kVkVolumeDown}, {Qt::Key_VolumeMute, kVkVolumeMute}, {Qt::Key_VolumeUp, kVkVolumeUp},
    {Qt::Key_MediaPlay, kVkMediaPlayPause}, {Qt::Key_MediaStop, kVkMediaStop},
    {Qt::Key_MediaPrevious, kVkMediaPrevious}, {Qt::Key_MediaNext, kVkMediaNext}, {Qt::Key_HomePage, kVkBrowserHome},
    {Qt::Key_LaunchMail, kVkLaunchMail}, {Qt::Key_Search, kVkBrowserSearch}, {Qt::Key_Back, kVkBrowserBack},
    {Qt::Key_Forward, kVkBrowserForward}, {Qt::Key_Stop, kVkBrowserStop}, {Qt::Key_Refresh, kVkBrowserRefresh},
    {Qt::Key_Favorites, kVkBrowserFavorites},
};

// The keys that read differently on the numeric keypad (the digits besides); the keypad's
// navigation keys are the navigation codes, as on Windows without Num Lock.
constexpr QtKeyEntry kQtKeypadKeys[] = {
    {Qt::Key_Asterisk, kVkMultiply}, {Qt::Key_Plus, kVkAdd},         {Qt::Key_Comma, kVkSeparator},
    {Qt::Key_Minus, kVkSubtract},    {Qt::Key_Period, kVkDecimal},   {Qt::Key_Slash, kVkDivide},
    {Qt::Key_Enter, kVkEnter},
};

// A key of a run whose codes follow each other: the offset of qtKey in [first, last], or -1.
int RunOffset(int qtKey, int first, int last) { return qtKey >= first && qtKey <= last ? qtKey - first : -1; }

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
    if (const int digit = RunOffset(qtKey, Qt::Key_0, Qt::Key_9); digit >= 0)
        return static_cast<uint8_t>((keypad ? kVkNumpad0 : kVk0) + digit);
    if (const int letter = RunOffset(qtKey, Qt::Key_A, Qt::Key_Z); letter >= 0)
        return static_cast<uint8_t>(kVkA + letter);
    if (const int f = RunOffset(qtKey, Qt::Key_F1, Qt::Key_F24); f >= 0) return static_cast<uint8_t>(kVkF1 + f);
    if (keypad) {
        if (const uint8_t key = Find(kQtKeypadKeys, qtKey)) return key;
    }
    return Find(kQtKeys, qtKey);
}

uint8_t VirtualKeyOf(const QKeyEvent& event) {
    uint8_t key = 0;
    if (const uint32_t native = event.nativeVirtualKey()) {
#if defined(Q_OS_WIN)
        key = VirtualKeyFromNative(native, event.nativeScanCode());
#else
        key = VirtualKeyFromX11(native, event.nativeScanCode());
#endif
    }
    if (key == 0) key = VirtualKeyFromQtKey(event.key(), event.modifiers().testFlag(Qt::KeypadModifier));
#if !defined(Q_OS_WIN)
    // A symbol no US key types (ß, ö, a dead key) still names a key: the receiver sends keys by
    // position, so the US key at its place stands for it.
    if (key == 0) key = UsVirtualKeyAtKeycode(event.nativeScanCode());
#endif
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
        case QEvent::FocusIn:
        case QEvent::FocusOut:
        case QEvent::WindowBlocked:
        case QEvent::WindowUnblocked:
            if (IsTopLevelWindow(watched)) ForgetUnseenReleases();
            return false;
        case QEvent::ApplicationActivate:
        case QEvent::ApplicationDeactivate:
            ForgetUnseenReleases();
            return false;
        default:
            return false;
    }
}

void QtKeyboardHook::ForgetUnseenReleases() {
#if defined(Q_OS_WIN)
    tracker_.Keys().CopyFrom(systemKeys_);
#else
    // Qt asks the window system for the modifiers (on X11 the server itself); no other key can be
    // asked after, so those are let go: a key still held comes back with its next press.
    const Qt::KeyboardModifiers modifiers = QGuiApplication::queryKeyboardModifiers();
    const Qt::MouseButtons buttons = QGuiApplication::mouseButtons();
    HeldNow held;
    held.shift = modifiers.testFlag(Qt::ShiftModifier);
    held.control = modifiers.testFlag(Qt::ControlModifier);
    held.alt = modifiers.testFlag(Qt::AltModifier) || modifiers.testFlag(Qt::GroupSwitchModifier);
    held.windowsKey = modifiers.testFlag(Qt::MetaModifier);
    held.leftButton = buttons.testFlag(Qt::LeftButton);
    held.rightButton = buttons.testFlag(Qt::RightButton);
    held.middleButton = buttons.testFlag(Qt::MiddleButton);
    tracker_.Keys().KeepOnly(held);
#endif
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
