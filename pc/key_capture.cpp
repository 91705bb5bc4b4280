#include "pc/key_capture.h"

#include "pc/key_names.h"
#include "pc/pc_block.h"
#include "platform/text/translatable.h"

namespace zx {

const char* const DefaultHintText = ZX_TRANSLATABLE("Hints", "Put the cursor on a button label which you want to define.");
const char* const SelectHintText = ZX_TRANSLATABLE("Hints", "Click on the lable to define the button.");
const char* const CaptureHintText =
    ZX_TRANSLATABLE("Hints", "Press a key or two-key combination; then Click or Press ENTER to define; ESC to escape without change, "
    "BACKSPACE to clear.");

HookVerdict KeyCapture::KeyCaptureFilter(int action, uint8_t key, uint32_t flags, const AsyncKeyState& keys,
                                         bool modalDialogActive) {
    if (action != kHookAction) return HookVerdict::Consume;
    // A message box or file dialog of ours gets every key (Enter answers it, Esc cancels it), and
    // a capture under it records none of them.
    if (modalDialogActive) return HookVerdict::Pass;
    if (flags & kKeyWasDown) return HookVerdict::Consume;
    if (SelectedSlot == -1) {
        // Enter and Esc would end the page's dialog.
        return key == kVkEnter || key == kVkEscape ? HookVerdict::Consume : HookVerdict::Pass;
    }
    if (!CaptureActive) return HookVerdict::Consume;

    switch (key) {
        case kVkBackspace:
            settings_.ClearSlot(SelectedSlot);
            EndCaptureAtPointer();
            break;
        case kVkEnter:
            EndCaptureAtPointer();
            break;
        case kVkEscape:
            // Nothing chosen: the slot is as it was, mark included.
            settings_.AssignSlot(SelectedSlot, mainKeyBefore_, holdKeyBefore_);
            settings_.SetSlotMark(SelectedSlot, markedBefore_);
            EndCaptureAtPointer();
            break;
        default:
            RecordKey(key, keys);
            break;
    }
    return HookVerdict::Consume;
}

void KeyCapture::RecordKey(uint8_t key, const AsyncKeyState& keys) {
    // The other key held down with the highest code counts; sided modifiers lie above their
    // generic codes, so a modifier pressed alone is found in its sided form.
    uint8_t held = 0;
    for (int code = 0xFF; code >= 0x01; --code) {
        const auto c = static_cast<uint8_t>(code);
        if (c != key && keys.IsKeyDown(c)) {
            held = c;
            break;
        }
    }
    uint8_t mainKey = key;
    uint8_t holdKey = held;
    if (held != 0 && IsSideOf(held, key)) {
        mainKey = held;
        holdKey = 0;
    }
    settings_.AssignSlot(SelectedSlot, mainKey, holdKey);
    view_.SetLabelText(SelectedSlot, KeyCaptureText(mainKey, holdKey));
    view_.RepaintLabelNow(SelectedSlot);
}

void KeyCapture::EndCaptureAtPointer() {
    CaptureActive = false;
    view_.RefreshLabel(SelectedSlot);
    // The label stays selected while the pointer is still on it.
    view_.UpdateHoverAtPointer();
}

void KeyCapture::StartCapture() {
    CaptureActive = true;
    mainKeyBefore_ = settings_.MainKey(SelectedSlot);
    holdKeyBefore_ = settings_.HoldKey(SelectedSlot);
    markedBefore_ = settings_.Edited().test(static_cast<std::size_t>(SelectedSlot));
    view_.ShowHint(CaptureHintText);
    view_.SetLabelText(SelectedSlot, KeyLabelText(0, 0));
    view_.InvalidateLabel(SelectedSlot);
}

void KeyCapture::Select(int slot) {
    if (CaptureActive) return;
    if (slot != SelectedSlot) {
        if (SelectedSlot != -1) view_.InvalidateLabel(SelectedSlot);
        SelectedSlot = slot;
        view_.InvalidateLabel(slot);
    }
    view_.ShowHint(SelectHintText);
}

void KeyCapture::PointerMoved(int x, int y) {
    if (CaptureActive) return;
    const int slot = PcSlotAt(x, y);
    if (slot != -1) {
        if (slot != SelectedSlot) Select(slot);
        return;
    }
    if (SelectedSlot != -1) {
        view_.InvalidateLabel(SelectedSlot);
        SelectedSlot = -1;
    }
}

void KeyCapture::LeftButtonDown(int x, int y) {
    if (SelectedSlot == -1) return;
    if (!PcSlots[SelectedSlot].labelRect.Contains(x, y)) {
        EndSelection();
        return;
    }
    if (!CaptureActive) {
        StartCapture();
        return;
    }
    CaptureActive = false;
    view_.RefreshLabel(SelectedSlot);
    SelectedSlot = PcSlotAt(x, y);
    view_.ShowHint(SelectHintText);
    view_.InvalidateLabel(SelectedSlot);
}

void KeyCapture::EndSelection() {
    if (SelectedSlot == -1) return;
    CaptureActive = false;
    view_.RefreshLabel(SelectedSlot);
    SelectedSlot = -1;
    view_.ShowHint(DefaultHintText);
}

}  // namespace zx
