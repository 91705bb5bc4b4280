// The keyboard filter on Qt: an application-wide event filter that sees each key event once,
// where it reaches a top-level window, before any widget does. It keeps the key-state table
// from the presses and releases it sees (mouse buttons from mouse presses and releases), and
// sets it anew from what the platform says is held whenever a release may have gone elsewhere.
#pragma once

#include <QObject>

#include <cstdint>

#include "platform/ui/keyboard_hook.h"
#if defined(Q_OS_WIN)
#include "platform/ui/win32/win32_keys.h"
#endif

class QKeyEvent;

namespace zx {

// Qt key numbers to virtual-key codes, the US layout's: the key table for every key event but
// those whose native key says more (Windows' own code; on X11 a modifier's side, and Break).
// Shift, Ctrl and Alt give their left-hand codes, as the Qt key does not tell the sides apart.
struct QtKeyEntry {
    int qtKey;
    uint8_t key;
};
uint8_t VirtualKeyFromQtKey(int qtKey, bool keypad);

// The sided virtual-key code of a key event; on X11 a key whose symbol has none is the US key at
// its position; 0 when the key has none.
uint8_t VirtualKeyOf(const QKeyEvent& event);

class QtKeyboardHook : public QObject, public KeyboardHook {
    Q_OBJECT
public:
    QtKeyboardHook();
    ~QtKeyboardHook() override;

    void Install(KeyboardFilter filter) override;
    void Remove() override;
    bool Installed() const override { return installed_; }
    // On Windows the system's own key state answers, as it does for the system's filter;
    // elsewhere the table kept from the events.
#if defined(Q_OS_WIN)
    const AsyncKeyState& KeyState() const override { return systemKeys_; }
#else
    const AsyncKeyState& KeyState() const override { return tracker_.Keys(); }
#endif
    bool ModalDialogActive() const override;

    // The table itself, for whoever must say which keys are down (tests).
    KeyStateTable& Keys() { return tracker_.Keys(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool OnKey(const QKeyEvent& event);
    // A window of ours lost or gained the keyboard, or a modal box or dialog opened or closed:
    // a release may have gone to another program, or to a window Qt no longer lets keys reach.
    void ForgetUnseenReleases();

    KeyboardFilter filter_;
    KeyEventTracker tracker_;
    bool installed_ = false;
#if defined(Q_OS_WIN)
    Win32AsyncKeyState systemKeys_;
#endif
};

}  // namespace zx
