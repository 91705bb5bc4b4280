// The pages' texts drawn from the page font's glyph set (resources/skin/page_font.h), rendered by
// Qt at build time: set and placed as Qt sets them in that font, but without a font, so that a
// paint never waits for the font system. Texts the set cannot draw are left to Qt.
//
// The data is constant: layout and drawing are safe on any thread.
#pragma once

#include <QRect>
#include <QStringView>

#include <optional>
#include <string>
#include <vector>

class QColor;
class QPainter;

namespace zx {

struct PageTextLine {
    int start = 0;           // index of the line's first character in the text
    int length = 0;          // its characters, trailing spaces included (as QTextLine::textLength)
    int baseline64 = 0;      // page y of the baseline, in 1/64 pixel
    std::vector<int> pen64;  // page x of each character's pen, in 1/64 pixel
};

struct PageTextLayout {
    std::string text;
    std::vector<PageTextLine> lines;  // as Qt lays them out: drawText none past the box's height
    std::optional<QRect> clip;        // the ink is cut off outside it
};

// QPainter::drawText(box, flags, text) in the page font, for the flags the pages use:
// Qt::AlignCenter (one line, centred; one wider than the box overflows both sides and is cut off
// at the box) and Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap. Nothing for other flags, for
// a text with a character outside the glyph set and for a wrapped text with punctuation that Qt
// might break a line after (other than a hyphen before a letter).
std::optional<PageTextLayout> LayOutDrawText(QStringView text, const QRect& box, int flags);

// The PC hint line: wrapped to the box's width, lines the font's height apart from the box's top,
// cut off at the box. Nothing when LayOutDrawText would give nothing for a wrapped text.
std::optional<PageTextLayout> LayOutHintText(QStringView text, const QRect& box);

// Draws the layout's ink in `color` through the painter, so its clip applies.
void DrawPageText(QPainter& painter, const PageTextLayout& layout, const QColor& color);

}  // namespace zx
