// The page size and the two page tabs, in page pixels (page and main-window client coordinates
// coincide). Plain C++: the pages' hit tests and the skin artwork read it alike.
#pragma once

#include "platform/ui/page_rect.h"

namespace zx {

constexpr int kPageWidth = 800;
constexpr int kPageHeight = 600;
constexpr PageRect PageArea{0, 0, kPageWidth, kPageHeight};

// Buttons of template 145, hidden; each page tests the other page's tab on a release.
constexpr PageRect PcTabRect{0, 22, 194, 52};     // 1029 "PC Setup"
constexpr PageRect Ps3TabRect{222, 22, 426, 52};  // 1030 "PS3 Setup"

}  // namespace zx
