// Selection and key capture on the PC page: which label is selected, whether its key is being
// defined, the keyboard filter's rules and the label steps of the mouse handling. The page
// carries the results out on the screen through KeyCaptureView.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "pc/pc_settings.h"
#include "platform/ui/keyboard_hook.h"

namespace zx {

extern const char* const DefaultHintText;  // "Put the cursor on a button label which you want to define."
extern const char* const SelectHintText;   // "Click on the lable to define the button."
extern const char* const CaptureHintText;  // "Press a key or two-key combination; then Click or Press ENTER ..."

// What capture asks of the page.
class KeyCaptureView {
public:
    virtual ~KeyCaptureView() = default;
    // The slot's label text from its bytes in the model, its rectangle invalidated.
    virtual void RefreshLabel(int slot) = 0;
    virtual void SetLabelText(int slot, const std::string& text) = 0;
    virtual void InvalidateLabel(int slot) = 0;
    virtual void RepaintLabelNow(int slot) = 0;
    // Shows the hint (only when it differs from the one shown) and invalidates the hint line.
    virtual void ShowHint(std::string_view hint) = 0;
    // Reads the pointer position on the page and chooses the selection and the hover anew there.
    virtual void UpdateHoverAtPointer() = 0;
};

// `held` is a side of the generic modifier `pressed` (left or right Shift for Shift, ...).
constexpr bool IsSideOf(uint8_t held, uint8_t pressed) { return held != pressed && GenericKeyOf(held) == pressed; }

class KeyCapture {
public:
    KeyCapture(PcSettings& settings, KeyCaptureView& view) : settings_(settings), view_(view) {}

    int SelectedSlot = -1;       // the selected label's slot; -1 for none
    bool CaptureActive = false;  // key presses go into SelectedSlot

    // The keyboard filter. `keys` answers which keys are down now; `modalDialogActive` says a
    // message box or file dialog of the program has the keyboard.
    HookVerdict KeyCaptureFilter(int action, uint8_t key, uint32_t flags, const AsyncKeyState& keys,
                                 bool modalDialogActive);

    // The label selected as a pointer resting on it selects it (also by keyboard focus); nothing
    // changes while a capture runs.
    void Select(int slot);
    // Label steps of the mouse handling, in page pixels.
    void PointerMoved(int x, int y);
    // The left button going down on none of the command buttons.
    void LeftButtonDown(int x, int y);
    // The left button going down on a command button, or coming up on the PS3 tab.
    void EndSelection();

private:
    void StartCapture();
    void EndCaptureAtPointer();
    void RecordKey(uint8_t key, const AsyncKeyState& keys);

    PcSettings& settings_;
    KeyCaptureView& view_;
    // The slot's bytes and edit mark when its capture began, put back by Esc.
    uint8_t mainKeyBefore_ = 0;
    uint8_t holdKeyBefore_ = 0;
    bool markedBefore_ = false;
};

}  // namespace zx
