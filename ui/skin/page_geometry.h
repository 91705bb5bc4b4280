// The page size, in page pixels (page and main-window client coordinates coincide). Plain C++: the
// pages' hit tests and the skin artwork read it alike. Each page's tab is in its own layout.
#pragma once

#include "platform/ui/page_rect.h"

namespace zx {

constexpr int kPageWidth = 800;
constexpr int kPageHeight = 600;
constexpr PageRect PageArea{0, 0, kPageWidth, kPageHeight};

}  // namespace zx
