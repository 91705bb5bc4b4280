// The page font as a glyph set: every printable ASCII character rendered by Qt at build time (the
// skin generator writes page_font.cpp), so that the pages can draw their texts without loading a
// font. The family and size are the ones zx::PageFont() asks Qt for.
//
// Lengths named "64" are in 1/64 pixel, the fixed point Qt lays text out in.
#pragma once

#include <cstdint>

namespace zx {

inline constexpr char kPageFontFamily[] = "Arial";
inline constexpr int kPageFontPixelSize = 14;

inline constexpr int kPageGlyphFirst = 32;  // ' '
inline constexpr int kPageGlyphLast = 126;  // '~'
inline constexpr int kPageGlyphCount = kPageGlyphLast - kPageGlyphFirst + 1;
// Qt places glyphs at quarter pixels across and renders each quarter on its own.
inline constexpr int kPageGlyphPhases = 4;

// One rendering of a glyph: 8-bit coverage, cropped to its ink. Placed with the pen on pixel
// column x and the baseline on pixel row y, its first row is y + top and its first column x + left.
struct PageGlyphMask {
    int16_t left;
    int16_t top;
    uint8_t width;
    uint8_t height;
    uint32_t offset;  // into kPageGlyphCoverage, width * height bytes, row by row
};

struct PageGlyph {
    int32_t advance64;
    int32_t rightBearing64;  // negative when the ink reaches past the advance
    PageGlyphMask masks[kPageGlyphPhases];  // by the quarter pixel the pen stands on
};

// What Qt adds to the first character's advance when the second follows it.
struct PageKernPair {
    uint8_t first;
    uint8_t second;
    int16_t adjust64;
};

struct PageFontMetrics {
    int32_t ascent64;
    int32_t descent64;
    int32_t leading64;
    int32_t height;  // QFontMetrics::height(), whole pixels
};

extern const PageFontMetrics kPageFontMetrics;
extern const PageGlyph kPageGlyphs[kPageGlyphCount];  // by character - kPageGlyphFirst
extern const uint8_t kPageGlyphCoverage[];
extern const PageKernPair kPageKernPairs[];  // sorted by first, then second
extern const int kPageKernPairCount;

}  // namespace zx
