#include "ui/skin/page_text.h"

#include <QColor>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string_view>
#include <utility>

#ifdef ZX_HAVE_SKIN
#include "resources/skin/page_font.h"
#endif

namespace zx {

#ifdef ZX_HAVE_SKIN

namespace {

// Qt lays text out in 1/64 pixel and converts a qreal to that by truncating it.
int Fixed(double v) { return static_cast<int>(v * 64); }
int FloorDiv(int v, int d) { return v >= 0 ? v / d : -((-v + d - 1) / d); }

const PageGlyph& GlyphOf(char c) { return kPageGlyphs[static_cast<unsigned char>(c) - kPageGlyphFirst]; }

int Kerning(char first, char second) {
    const PageKernPair* end = kPageKernPairs + kPageKernPairCount;
    const auto key = std::make_pair(static_cast<uint8_t>(first), static_cast<uint8_t>(second));
    const PageKernPair* found = std::lower_bound(kPageKernPairs, end, key, [](const PageKernPair& p, const auto& k) {
        return std::make_pair(p.first, p.second) < k;
    });
    return found != end && found->first == key.first && found->second == key.second ? found->adjust64 : 0;
}

// How far a character's outline reaches past its advance (a negative right bearing), which Qt
// counts in the width of a line that ends with it.
int Overhang64(char c) { return std::max(0, -GlyphOf(c).rightBearing64); }

bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// Where no space separates two characters, Qt still starts a line after a hyphen that a letter
// follows. It may also break after the punctuation below, depending on what stands around it;
// a wrapped text that has such a place is left to Qt.
bool BreakAfterHyphen(const std::string& t, std::size_t i) { return t[i - 1] == '-' && IsLetter(t[i]); }
constexpr std::string_view kBreakingPunctuation = "!$%)+,-./:;?\\]|}";

bool WrapsHere(const std::string& t) {
    for (std::size_t i = 1; i < t.size(); ++i)
        if (t[i] != ' ' && kBreakingPunctuation.find(t[i - 1]) != std::string_view::npos && !BreakAfterHyphen(t, i))
            return false;
    return true;
}

std::optional<std::string> GlyphText(QStringView text) {
    std::string t;
    t.reserve(static_cast<std::size_t>(text.size()));
    for (const QChar c : text) {
        if (c.unicode() < kPageGlyphFirst || c.unicode() > kPageGlyphLast) return std::nullopt;
        t += static_cast<char>(c.unicode());
    }
    return t;
}

// Each character's advance with the kerning towards the next one, as Qt shapes a paragraph.
std::vector<int> Advances(const std::string& t) {
    std::vector<int> advances(t.size());
    for (std::size_t i = 0; i < t.size(); ++i)
        advances[i] = GlyphOf(t[i]).advance64 + (i + 1 < t.size() ? Kerning(t[i], t[i + 1]) : 0);
    return advances;
}

struct Span {
    int start = 0;
    int length = 0;
    int advance64 = 0;  // QTextLine::horizontalAdvance()
    int natural64 = 0;  // QTextLine::naturalTextWidth(): with the last character's overhang
};

// QTextLine's greedy breaking: a line takes the next word while the word, the spaces before it
// and its last character's overhang fit; spaces after the last word hang past the end, except a
// run of spaces wider than the line, which ends it. No width: one line.
std::vector<Span> BreakLines(const std::string& t, const std::vector<int>& advances, std::optional<int> width64) {
    const int n = static_cast<int>(t.size());
    std::vector<Span> lines;
    for (int from = 0; from < n;) {
        int taken = 0;       // width of the words and spaces the line has taken
        int spaces = 0;      // spaces after them, not yet taken
        int inkLast = -1;    // the character whose overhang counts
        bool took = false;
        bool full = false;
        int i = from;
        while (i < n && !full) {
            if (t[i] == ' ') {
                for (; i < n && t[i] == ' '; ++i) spaces += advances[i];
                inkLast = -1;
                full = width64 && spaces > *width64;
                continue;
            }
            int end = i + 1;
            int word = advances[i];
            for (; end < n && t[end] != ' ' && !BreakAfterHyphen(t, end); ++end) word += advances[end];
            if (width64 && took && taken + spaces + word + Overhang64(t[end - 1]) > *width64) {
                inkLast = i - 1;
                full = true;
                break;
            }
            taken += spaces + word;
            spaces = 0;
            took = true;
            inkLast = end - 1;
            i = end;
        }
        if (!full && !(width64 && took && taken + spaces > *width64)) taken += spaces;
        Span line;
        line.start = from;
        line.length = i - from;
        line.advance64 = taken;
        line.natural64 = taken + (inkLast >= 0 ? Overhang64(t[inkLast]) : 0);
        lines.push_back(line);
        from = i;
    }
    return lines;
}

PageTextLine Place(const Span& span, const std::vector<int>& advances, int x64, int baseline64) {
    PageTextLine line;
    line.start = span.start;
    line.length = span.length;
    line.baseline64 = baseline64;
    line.pen64.reserve(static_cast<std::size_t>(span.length));
    for (int i = span.start; i < span.start + span.length; ++i) {
        line.pen64.push_back(x64);
        x64 += advances[i];
    }
    return line;
}

// Where Qt puts a glyph's rendering: the pen's pixel column and quarter (Qt nudges the pen by
// 1/64 first, so a pen just short of a quarter takes that quarter), the baseline rounded to the
// nearest row.
struct Placed {
    const PageGlyphMask* mask;
    QRect rect;
};

Placed PlaceGlyph(char c, int pen64, int baseline64) {
    const int nudged = pen64 + 1;
    const int column = FloorDiv(nudged, 64);
    const int phase = (nudged - column * 64) * kPageGlyphPhases / 64;
    const PageGlyphMask& m = GlyphOf(c).masks[phase];
    const int row = FloorDiv(baseline64 + 32, 64);
    return {&m, QRect(column + m.left, row + m.top, m.width, m.height)};
}

int Div255(int v) { return (v + 128 + ((v + 128) >> 8)) >> 8; }

}  // namespace

std::optional<PageTextLayout> LayOutDrawText(QStringView text, const QRect& box, int flags) {
    const bool centred = flags == Qt::AlignCenter;
    const bool wrapped = flags == (Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap);
    if (!centred && !wrapped) return std::nullopt;
    std::optional<std::string> t = GlyphText(text);
    if (!t || (wrapped && !WrapsHere(*t))) return std::nullopt;
    const std::vector<int> advances = Advances(*t);
    std::vector<Span> spans = BreakLines(*t, advances, wrapped ? std::optional<int>(box.width() * 64) : std::nullopt);

    // As drawText stacks lines: the font's leading between them, each on a whole pixel, and no
    // more lines once the box's height is filled.
    const PageFontMetrics& m = kPageFontMetrics;
    const double leading = m.leading64 / 64.0;
    const int lineHeight = FloorDiv(m.ascent64 + m.descent64 + 63, 64);
    double height = -leading;
    double width = 0;
    std::vector<double> tops;
    for (const Span& span : spans) {
        height = std::ceil(height + leading);
        tops.push_back(height);
        height += lineHeight;
        width = std::max(width, span.natural64 / 64.0);
        if (height >= box.height()) break;
    }
    spans.resize(tops.size());

    const double yoff = centred ? (box.height() - height) / 2 : 0;
    const QRectF bounds(box.x() + (centred ? (box.width() - width) / 2 : 0), box.y() + yoff, width, height);
    PageTextLayout layout;
    if (!QRectF(box).contains(bounds)) layout.clip = box;
    for (std::size_t i = 0; i < spans.size(); ++i) {
        const double xoff = centred ? (box.width() - spans[i].advance64 / 64.0) / 2 : 0;
        layout.lines.push_back(Place(spans[i], advances, Fixed(box.x() + xoff),
                                     Fixed(box.y() + yoff) + Fixed(tops[i]) + m.ascent64));
    }
    layout.text = std::move(*t);
    return layout;
}

std::optional<PageTextLayout> LayOutHintText(QStringView text, const QRect& box) {
    std::optional<std::string> t = GlyphText(text);
    if (!t || !WrapsHere(*t)) return std::nullopt;
    const std::vector<int> advances = Advances(*t);
    PageTextLayout layout;
    int top = box.y();
    for (const Span& span : BreakLines(*t, advances, box.width() * 64)) {
        layout.lines.push_back(Place(span, advances, box.x() * 64, top * 64 + kPageFontMetrics.ascent64));
        top += kPageFontMetrics.height;
    }
    layout.clip = box;
    layout.text = std::move(*t);
    return layout;
}

void DrawPageText(QPainter& painter, const PageTextLayout& layout, const QColor& color) {
    std::vector<Placed> glyphs;
    QRect ink;
    for (const PageTextLine& line : layout.lines)
        for (std::size_t i = 0; i < line.pen64.size(); ++i) {
            const Placed g = PlaceGlyph(layout.text[static_cast<std::size_t>(line.start) + i], line.pen64[i],
                                        line.baseline64);
            if (g.rect.isEmpty()) continue;
            glyphs.push_back(g);
            ink |= g.rect;
        }
    // Only the part that can show is composed.
    if (layout.clip) ink &= *layout.clip;
    if (painter.hasClipping()) ink &= painter.clipBoundingRect().toAlignedRect();
    if (ink.isEmpty()) return;

    // Coverage of all glyphs, each laid over the ones before as Qt blends glyph after glyph.
    const int w = ink.width();
    std::vector<uint8_t> coverage(static_cast<std::size_t>(w) * ink.height(), 0);
    for (const Placed& g : glyphs) {
        const QRect part = g.rect & ink;
        for (int y = part.top(); y <= part.bottom(); ++y) {
            const uint8_t* from = kPageGlyphCoverage + g.mask->offset + (y - g.rect.top()) * g.mask->width;
            uint8_t* to = coverage.data() + (y - ink.top()) * w;
            for (int x = part.left(); x <= part.right(); ++x) {
                const int a = to[x - ink.left()];
                const int b = from[x - g.rect.left()];
                to[x - ink.left()] = static_cast<uint8_t>(a + b - Div255(a * b));
            }
        }
    }

    QImage image(ink.size(), QImage::Format_ARGB32_Premultiplied);
    const QRgb ink32 = qPremultiply(color.rgba());
    for (int y = 0; y < ink.height(); ++y) {
        auto* out = reinterpret_cast<QRgb*>(image.scanLine(y));
        const uint8_t* cover = coverage.data() + y * w;
        for (int x = 0; x < w; ++x) {
            const int c = cover[x];
            out[x] = c == 255 ? ink32
                              : qRgba(Div255(qRed(ink32) * c), Div255(qGreen(ink32) * c), Div255(qBlue(ink32) * c),
                                      Div255(qAlpha(ink32) * c));
        }
    }
    painter.drawImage(ink.topLeft(), image);
}

#else  // no skin, no glyph set: every text is left to Qt

std::optional<PageTextLayout> LayOutDrawText(QStringView, const QRect&, int) { return std::nullopt; }
std::optional<PageTextLayout> LayOutHintText(QStringView, const QRect&) { return std::nullopt; }
void DrawPageText(QPainter&, const PageTextLayout&, const QColor&) {}

#endif

}  // namespace zx
