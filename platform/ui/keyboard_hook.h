// The keyboard filter of the interface thread: a function that sees every key event before any
// window of the program does and decides whether it goes on, and the key-state table that
// answers "is this key down now" while it runs. Codes are Windows virtual-key codes.
#pragma once

#include <array>
#include <cstdint>
#include <functional>

#include "platform/ui/virtual_keys.h"

namespace zx {

// Action code of an ordinary key event (HC_ACTION); any other code is consumed unseen.
constexpr int kHookAction = 0;

// Key flags as the filter receives them; only these two bits carry meaning.
constexpr uint32_t kKeyWasDown = 1u << 30;  // a release or an auto-repeat: the key was down before
constexpr uint32_t kKeyReleased = 1u << 31;  // the key is going up

enum class HookVerdict { Pass, Consume };

using KeyboardFilter = std::function<HookVerdict(int action, uint8_t key, uint32_t flags)>;

// GetAsyncKeyState's question: is the key or mouse button with this code down at this moment.
class AsyncKeyState {
public:
    virtual ~AsyncKeyState() = default;
    virtual bool IsKeyDown(uint8_t code) const = 0;
};

// What a platform without a query of every key can still say is held now: the modifiers and the
// mouse buttons, each without its side.
struct HeldNow {
    bool shift = false;
    bool control = false;
    bool alt = false;
    bool windowsKey = false;
    bool leftButton = false;
    bool rightButton = false;
    bool middleButton = false;
};

// 256 entries, one per code, kept from the presses and releases themselves. A sided modifier
// going down takes its generic code down with it; the generic code comes up only when neither
// side is down any more.
class KeyStateTable : public AsyncKeyState {
public:
    bool IsKeyDown(uint8_t code) const override { return down_[code]; }
    void Press(uint8_t code);
    void Release(uint8_t code);
    // Sets one entry as it is, without its modifier partner.
    void Set(uint8_t code, bool down) { down_[code] = down; }
    void Clear() { down_.fill(false); }
    // For when releases may have gone elsewhere: each entry as `real` answers it.
    void CopyFrom(const AsyncKeyState& real);
    // The same where only `held` is known: every other key is let go, and a held modifier keeps
    // the sides the table has down (none is made up: the side is not known).
    void KeepOnly(const HeldNow& held);

private:
    std::array<bool, 256> down_{};
};

// One key event as the platform reports it, already translated to its virtual-key code (the
// sided code for Shift, Ctrl and Alt).
struct PlatformKeyEvent {
    bool press = true;
    bool autoRepeat = false;  // the platform itself says so
    uint8_t key = 0;
    uint32_t nativeKey = 0;   // the platform's own key number (X11 keycode), 0 when unknown
    uint64_t timestamp = 0;
};

// What the filter is called with for one event.
struct FilterKeyEvent {
    uint8_t key = 0;  // generic code for the modifiers, as the keyboard layer reports them
    uint32_t flags = 0;
};

// Turns platform key events into filter calls and keeps the key-state table. With
// `releaseThenPressRepeats` set (X11), a press of the key just released with the same timestamp
// is the server's auto-repeat even when the platform does not flag it.
class KeyEventTracker {
public:
    explicit KeyEventTracker(bool releaseThenPressRepeats) : releaseThenPressRepeats_(releaseThenPressRepeats) {}

    FilterKeyEvent Track(const PlatformKeyEvent& event);
    KeyStateTable& Keys() { return keys_; }
    const KeyStateTable& Keys() const { return keys_; }

private:
    bool SameKeyAsLastRelease(const PlatformKeyEvent& event) const;

    bool releaseThenPressRepeats_;
    KeyStateTable keys_;
    bool haveRelease_ = false;
    PlatformKeyEvent lastRelease_;
};

// The keyboard filter seam: installed and removed like SetWindowsHookExW(WH_KEYBOARD) and
// UnhookWindowsHookEx for the interface thread.
class KeyboardHook {
public:
    virtual ~KeyboardHook() = default;
    // The filter sees each key event once, before any window; Consume drops the event.
    virtual void Install(KeyboardFilter filter) = 0;
    virtual void Remove() = 0;
    virtual bool Installed() const = 0;
    virtual const AsyncKeyState& KeyState() const = 0;
    // A modal dialog of the program (message box, file dialog) has the keyboard.
    virtual bool ModalDialogActive() const = 0;
};

}  // namespace zx
