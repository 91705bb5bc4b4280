// Where the Profiles page's parts lie, in page pixels: its tab, the three panels the skin draws
// and the Qt views and buttons that stand in them. The page and the skin generator read the same
// rectangles.
#pragma once

#include "platform/text/translatable.h"
#include "platform/ui/page_rect.h"

namespace zx::profiles {

// The tab that brings the page forward, after the PS3 page's.
constexpr PageRect TabRect{454, 22, 622, 52};
constexpr const char* kBackgroundPicture = "profiles_background";

// The panels, each with its title in the top 24 pixels.
constexpr PageRect LibraryPanel{10, 62, 300, 530};
constexpr PageRect RulesPanel{310, 62, 790, 372};
constexpr PageRect FollowingPanel{310, 382, 790, 530};
constexpr int kPanelTitleHeight = 24;
constexpr const char* kLibraryTitle = ZX_TRANSLATABLE("Page", "Profile library");
constexpr const char* kRulesTitle = ZX_TRANSLATABLE("Page", "Rules: the program in front, its profile");
constexpr const char* kFollowingTitle = ZX_TRANSLATABLE("Page", "Following the game");

// What stands inside them.
constexpr PageRect LibraryList{20, 92, 290, 424};
constexpr PageRect LibraryButtons{20, 432, 290, 520};  // two rows of two
constexpr PageRect RulesTable{320, 92, 780, 326};
constexpr PageRect RulesButtons{320, 334, 780, 362};
constexpr PageRect FollowingArea{320, 410, 780, 520};
// The bottom bar's line: what following does now.
constexpr PageRect HintRect{20, 546, 780, 592};

}  // namespace zx::profiles
