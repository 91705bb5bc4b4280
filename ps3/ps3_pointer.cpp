/*
 * Turns a pointer position into a command, a hint, a highlight change or a drop target.
 * FollowHover keeps the target in the page's Ps3DragState, and DropTarget falls back on it at
 * release.
 */
#include "ps3/ps3_pointer.h"

#include <algorithm>

#include "platform/text/translatable.h"
#include "ps3/ps3_settings.h"

namespace zx::ps3 {

const char* const DefaultHint = ZX_TRANSLATABLE("Hints", "Click and Drag a button to be defined to a key on the device.");
const char* const CarryHint = ZX_TRANSLATABLE("Hints", "Drop the selected button to a key position on the device.");
const char* const KeyCarryHint = ZX_TRANSLATABLE("Hints", "Arrow keys: choose a key position. Space or Enter: drop. Esc: put back.");

static_assert(layout_check::Inside(HintRect, HintRepaintArea), "a new hint must be repainted where it shows");

int CommandAt(int x, int y) {
    for (int i = 0; i < kCommandCount; ++i)
        if (Commands[i].rect.Contains(x, y)) return i;
    return -1;
}

const char* IdleHint(int x, int y, bool overIcon) {
    if (CommandArea.Contains(x, y)) {
        const int command = CommandAt(x, y);
        // Inside CommandArea but between the buttons the idle text shows even if overIcon is set.
        return command >= 0 ? Commands[command].hint : DefaultHint;
    }
    return overIcon ? nullptr : DefaultHint;
}

bool FollowHover(Ps3DragState& drag, int x, int y) {
    const int position = PositionAt(x, y);
    if (position >= 0) {
        if (position == drag.HoverPosition) return false;
        drag.HoverPosition = position;
        drag.HoverOverlay = position;
        return true;
    }
    // With no highlight shown this returns before HoverPosition is cleared, so a target set
    // without a highlight stays.
    if (drag.HoverOverlay < 0) return false;
    drag.HoverPosition = -1;
    drag.HoverOverlay = -1;
    return true;
}

int DropTarget(const Ps3DragState& drag, int x, int y) {
    const int position = PositionAt(x, y);
    // The release point wins; the stored target counts only when that point lies on no position.
    return position >= 0 ? position : drag.HoverPosition;
}

}  // namespace zx::ps3
