// A rectangle in page pixels: holds (x, y) when left <= x < right and top <= y < bottom.
#pragma once

namespace zx {

struct PagePoint {
    int x = 0;
    int y = 0;
};

struct PageRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    constexpr bool Contains(int x, int y) const { return left <= x && x < right && top <= y && y < bottom; }
    // `inner` lies wholly inside.
    constexpr bool Holds(const PageRect& inner) const {
        return left <= inner.left && top <= inner.top && inner.right <= right && inner.bottom <= bottom;
    }
    constexpr bool IsEmpty() const { return right <= left || bottom <= top; }
    constexpr int Width() const { return right - left; }
    constexpr int Height() const { return bottom - top; }
    // Where a click on it lands, for the keyboard's and a reader's presses.
    constexpr PagePoint Centre() const { return {(left + right) / 2, (top + bottom) / 2}; }
    constexpr bool operator==(const PageRect& o) const {
        return left == o.left && top == o.top && right == o.right && bottom == o.bottom;
    }
    constexpr bool operator!=(const PageRect& o) const { return !(*this == o); }
};

}  // namespace zx
