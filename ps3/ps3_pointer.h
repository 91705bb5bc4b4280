// How the PS3 page reads the pointer: which command button or key position a point hits, which
// hint a move shows, and how the key-position highlight follows a carried icon. The page does
// the repainting; these only decide.
#pragma once

#include <array>

#include "platform/ui/page_rect.h"
#include "ps3/ps3_layout.h"

namespace zx::ps3 {

// Hint line texts.
extern const char* const DefaultHint;  // idle, and after a release that runs no command
extern const char* const CarryHint;    // an icon has just been picked up
extern const char* const KeyCarryHint; // an icon is carried with the keyboard: the keys that do it

// Repainted whenever the hint changes: the page less its right 50 pixels, reaching 20 pixels
// above it.
constexpr PageRect HintRepaintArea{0, -20, 750, 600};

// An icon's old place is repainted this much wider on every side when it moves, so that no trace
// of it stays behind.
constexpr int kIconTrailMargin = 10;
constexpr PageRect Grown(const PageRect& r, int by) { return {r.left - by, r.top - by, r.right + by, r.bottom + by}; }

// First command button, in index order, that holds the point; -1 for none.
int CommandAt(int x, int y);

// The hint for a move with no mouse button held; nullptr leaves the hint as it is. Inside
// CommandArea only the buttons count; outside it, resting on an icon keeps whatever was shown.
const char* IdleHint(int x, int y, bool overIcon);

// The drag state of the page.
struct Ps3DragState {
    int DragIcon = -1;       // code of the icon being carried
    int HoverPosition = -1;  // key position under the carried icon, the drop target
    int HoverOverlay = -1;   // key position whose highlight is drawn
};

// Moves the highlight with the carried icon. Returns true when the highlight changed (the
// highlight area then needs repainting); staying on the same position, or off every position
// with no highlight shown, changes nothing.
bool FollowHover(Ps3DragState& drag, int x, int y);

// Where a release drops the carried icon: the key position under the pointer, else the one the
// last move left as the target; -1 sends the icon home.
int DropTarget(const Ps3DragState& drag, int x, int y);

}  // namespace zx::ps3
