/*
 * Turns platform key events into the filter's arguments and keeps the table of held keys in step.
 * Track updates the table before it returns, so a filter called with its result finds the key's
 * new state there. Spotting an unflagged repeat relies on the release remembered from the call
 * before, so events must come in their order of arrival.
 */
#include "platform/ui/keyboard_hook.h"

namespace zx {

namespace {
// The left and right codes of Shift, Ctrl and Alt differ only in the lowest bit, as 0xA0 and 0xA1
// do for Shift.
constexpr uint8_t OtherSideOf(uint8_t sided) { return static_cast<uint8_t>(sided ^ 1u); }
constexpr bool IsSidedModifier(uint8_t code) { return GenericKeyOf(code) != code; }
}  // namespace

void KeyStateTable::Press(uint8_t code) {
    down_[code] = true;
    down_[GenericKeyOf(code)] = true;
}

void KeyStateTable::Release(uint8_t code) {
    down_[code] = false;
    if (IsSidedModifier(code) && !down_[OtherSideOf(code)]) down_[GenericKeyOf(code)] = false;
}

void KeyStateTable::CopyFrom(const AsyncKeyState& real) {
    for (int code = 0; code < 256; ++code) down_[code] = real.IsKeyDown(static_cast<uint8_t>(code));
}

void KeyStateTable::KeepOnly(const HeldNow& held) {
    struct Kept {
        bool held;
        uint8_t codes[2];
    };
    const Kept kept[] = {
        {held.shift, {kVkLShift, kVkRShift}},       {held.control, {kVkLControl, kVkRControl}},
        {held.alt, {kVkLAlt, kVkRAlt}},             {held.windowsKey, {kVkLWin, kVkRWin}},
        {held.leftButton, {kVkLeftButton, 0}},      {held.rightButton, {kVkRightButton, 0}},
        {held.middleButton, {kVkMiddleButton, 0}},
    };
    // Clear empties the table before the sides are looked up, so they are read from this copy;
    // Press then sets the generic code again too.
    std::array<bool, 256> before = down_;
    Clear();
    for (const Kept& k : kept) {
        if (!k.held) continue;
        for (const uint8_t code : k.codes)
            if (code != 0 && before[code]) Press(code);
    }
}

bool KeyEventTracker::SameKeyAsLastRelease(const PlatformKeyEvent& event) const {
    if (!haveRelease_ || lastRelease_.timestamp != event.timestamp) return false;
    // One known key number is enough to decide; the virtual-key codes are compared only when both
    // numbers are 0.
    if (event.nativeKey != 0 || lastRelease_.nativeKey != 0) return event.nativeKey == lastRelease_.nativeKey;
    return event.key == lastRelease_.key;
}

FilterKeyEvent KeyEventTracker::Track(const PlatformKeyEvent& event) {
    FilterKeyEvent out{GenericKeyOf(event.key), 0};
    if (!event.press) {
        out.flags = kKeyWasDown | kKeyReleased;
        // A release the platform marks as part of an auto-repeat leaves the key down.
        if (!event.autoRepeat) keys_.Release(event.key);
        haveRelease_ = true;
        lastRelease_ = event;
        return out;
    }
    const bool repeat = event.autoRepeat || (releaseThenPressRepeats_ && SameKeyAsLastRelease(event));
    // Cleared after the comparison, so one release can mark only the press right after it as a
    // repeat.
    haveRelease_ = false;
    keys_.Press(event.key);
    if (repeat) out.flags = kKeyWasDown;
    return out;
}

}  // namespace zx
