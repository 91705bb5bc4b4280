// The pages' texts drawn from the glyph set against Qt's own drawing of the same texts in the
// page font: placement, line breaks, the fallback to Qt and the clip.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QTextLayout>

#include <cmath>
#include <string>
#include <thread>
#include <vector>

#include "device/pad_quality.h"
#include "pc/key_capture.h"
#include "pc/key_names.h"
#include "pc/pc_block.h"
#include "pc/pc_commands.h"
#include "pc/pc_layout.h"
#include "ps3/ps3_layout.h"
#include "ps3/ps3_pointer.h"
#include "ui/skin/page_text.h"
#include "ui/skin/page_geometry.h"
#include "ui/skin/skin.h"
#include "ui/skin/skin_page.h"

namespace zx {
namespace {

// A page that only writes texts, through the pages' own DrawText.
class TextPage : public SkinPage {
public:
    // It has neither parent nor host, so DrawText runs without a window. PageDrawn makes a fresh
    // one for each image.
    TextPage() : SkinPage(nullptr) {}
    using SkinPage::DrawText;

protected:
    void Compose(QPainter&) override {}
    QByteArray CurrentPictureState() const override { return {}; }
    PageRect MeterArea() const override { return {}; }
    void RunCommand(int) override {}
};

// InkBounds takes every pixel that differs from this colour as ink, so texts must be drawn in
// another colour.
const QColor kBackground(104, 108, 118);  // the label boxes' grey
// The PS3 hints' flags. LayOutDrawText takes this combination and Qt::AlignCenter, and refuses the
// right-aligned one tried further down.
constexpr int kWrapped = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;

// The image is as large as a page, so boxes are used at their page coordinates without an offset.
// Sharing one size and format also lets whole images be compared with ==.
QImage Blank() {
    QImage image(kPageWidth, kPageHeight, QImage::Format_RGB32);
    image.fill(kBackground);
    return image;
}

// The reference picture. QPainter::drawText clips to the rectangle unless told otherwise, so text
// that is too wide is cut off here too.
QImage QtDrawn(const PageRect& box, int flags, const QString& text, const QColor& color) {
    QImage image = Blank();
    QPainter painter(&image);
    painter.setFont(PageFont());
    painter.setPen(color);
    painter.drawText(ToQRect(box), flags, text);
    return image;
}

// Goes through DrawText rather than the glyph functions, so the choice between glyph set and Qt is
// made as it is for a real page. A null clip leaves the painter unclipped.
QImage PageDrawn(const PageRect& box, int flags, const QString& text, const QColor& color,
                 const QRect& clip = QRect()) {
    QImage image = Blank();
    QPainter painter(&image);
    if (!clip.isNull()) painter.setClipRect(clip);
    TextPage().DrawText(painter, box, text, flags, color);
    return image;
}

// The PC hint as Qt sets it: QTextLayout lines at the font's height, clipped to the box.
QImage QtHint(const QRect& area, const QString& text) {
    QImage image = Blank();
    QPainter painter(&image);
    const QFont font = PageFont();
    QTextLayout layout(text, font);
    layout.beginLayout();
    // Lines advance by the font's height alone, with no leading between them, which is why this
    // reference does not use drawText. createLine returns an invalid line once the text is used
    // up, and that ends the loop.
    for (int y = 0;; y += QFontMetrics(font).height()) {
        QTextLine line = layout.createLine();
        if (!line.isValid()) break;
        line.setLineWidth(area.width());
        line.setPosition(QPointF(0, y));
    }
    layout.endLayout();
    // QTextLayout draws every line it holds, so only this clip keeps lines below the area out of
    // the picture.
    painter.setClipRect(area);
    painter.setPen(Qt::white);
    layout.draw(&painter, area.topLeft());
    return image;
}

// A missing layout is reported with EXPECT because gtest's ASSERT cannot be used in a function
// that returns a value. The image then stays blank.
QImage GlyphHint(const QRect& area, const QString& text) {
    QImage image = Blank();
    QPainter painter(&image);
    const std::optional<PageTextLayout> layout = LayOutHintText(text, area);
    EXPECT_TRUE(layout) << text.toStdString();
    if (layout) DrawPageText(painter, *layout, Qt::white);
    return image;
}

// Gives the smallest rectangle around all ink, or an empty one if there is none. Ink at (3,5) and
// (7,6) gives left 3, top 5, right 7, bottom 6. Reading a scan line as QRgb relies on the 32-bit
// format that Blank sets.
QRect InkBounds(const QImage& image) {
    QRect ink;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (line[x] != kBackground.rgb()) ink |= QRect(x, y, 1, 1);
    }
    return ink;
}

// Mean difference per colour channel over the inked area, 0 to 255.
double MeanDifference(const QImage& a, const QImage& b, const QRect& area) {
    double sum = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
        }
    // The area must not be empty, or this divides by zero; ExpectClose checks for ink first. In a
    // 10 x 10 area, a single pixel that is off by 30 in each channel gives 90 / 300 = 0.3.
    return sum / (3.0 * area.width() * area.height());
}

// Compares position and look separately: each edge of the ink may be off by one pixel, and the
// colours may differ only slightly on average. Exact equality would be too strict, as the two
// pictures come from different drawing code.
void ExpectClose(const QImage& qt, const QImage& glyphs, const std::string& what) {
    const QRect want = InkBounds(qt), got = InkBounds(glyphs);
    ASSERT_FALSE(want.isEmpty()) << what;
    ASSERT_FALSE(got.isEmpty()) << what;
    EXPECT_LE(std::abs(got.left() - want.left()), 1) << what;
    EXPECT_LE(std::abs(got.right() - want.right()), 1) << what;
    EXPECT_LE(std::abs(got.top() - want.top()), 1) << what;
    EXPECT_LE(std::abs(got.bottom() - want.bottom()), 1) << what;
    // The mean runs over both ink areas united, so ink found in only one of the pictures counts as
    // a difference.
    EXPECT_LT(MeanDifference(qt, glyphs, want | got), 0.5) << what;
}

// The length is passed along because a string_view need not end in a null character.
QString Q(std::string_view s) { return QString::fromLatin1(s.data(), static_cast<int>(s.size())); }

struct TextCase {
    PageRect box;
    int flags;
    std::string text;
    QColor color;
};

// Texts and boxes come from the program's own functions and tables, so a changed hint or label
// rectangle is tested without a change here. Only texts drawn through DrawText belong in this
// list.
std::vector<TextCase> PageTexts() {
    const PageRect label = PcSlots[7].labelRect;  // Select, 102 x 28
    const QColor white(255, 255, 255), red(255, 0, 0);
    std::vector<TextCase> cases = {
        {label, Qt::AlignCenter, KeyLabelText(0x45, 0), white},     // "E"
        {label, Qt::AlignCenter, KeyLabelText(0x20, 0), white},     // "Space"
        {label, Qt::AlignCenter, KeyLabelText(0, 0), white},        // "???"
        {label, Qt::AlignCenter, KeyLabelText(0x0C, 0), white},     // "Clear ", a trailing space
        {label, Qt::AlignCenter, KeyLabelText(0xDC, 0), white},     // "|\"
        {label, Qt::AlignCenter, KeyLabelText(0xDE, 0), white},     // "\"'"
        {label, Qt::AlignCenter, KeyLabelText(0x41, 0xA0), white},  // "Shift(left) + A"
        {label, Qt::AlignCenter, KeyCaptureText(0x56, 0x11), red},  // "Ctrl + V" being captured
        // Wider than the label: overflows both sides and is cut off at the label.
        {label, Qt::AlignCenter, KeyLabelText(0x91, 0x5C), white},  // "Win(right) + Scroll Lock"
        {pc::MeterNumberRect, Qt::AlignCenter, PadQualityText(0), white},
        {pc::MeterNumberRect, Qt::AlignCenter, PadQualityText(100), white},
        {ps3::MeterNumberRect, Qt::AlignCenter, PadQualityText(-7), white},
        {ps3::HintRect, kWrapped, ps3::DefaultHint, white},
        {ps3::HintRect, kWrapped, ps3::CarryHint, white},
    };
    for (const char* hint : ps3::CommandHints) cases.push_back({ps3::HintRect, kWrapped, hint, white});
    // The PS3 hints fit on one line; in a narrower box, lines follow a leading apart and the
    // last one that starts inside the box is cut off at its bottom.
    cases.push_back({{ps3::HintRect.left, ps3::HintRect.top, ps3::HintRect.left + 130, ps3::HintRect.bottom}, kWrapped,
                     ps3::DefaultHint, white});
    return cases;
}

// Kept apart from PageTexts because these hints are laid out by LayOutHintText, whose line spacing
// is that of QtHint.
std::vector<std::string> PcHints() {
    std::vector<std::string> hints = {DefaultHintText, SelectHintText, CaptureHintText};
    for (std::string_view hint : PcCommandHints) hints.emplace_back(hint);
    return hints;
}

TEST(PageText, PageTextsLookAsQtDrawsThem) {
    for (const TextCase& c : PageTexts()) {
        const QString text = QString::fromStdString(c.text);
        // Without a layout DrawText would fall back to Qt, and the comparison below would pass by
        // setting Qt's drawing against itself.
        ASSERT_TRUE(LayOutDrawText(text, ToQRect(c.box), c.flags)) << c.text;
        ExpectClose(QtDrawn(c.box, c.flags, text, c.color), PageDrawn(c.box, c.flags, text, c.color), c.text);
    }
    for (const std::string& hint : PcHints())
        ExpectClose(QtHint(ToQRect(pc::HintRect), Q(hint)), GlyphHint(ToQRect(pc::HintRect), Q(hint)), hint);
}

// Line breaks and pen positions against QTextLayout at the same width.
void ExpectLinesAsQt(const PageTextLayout& layout, const QString& text, const QRect& box) {
    QTextLayout qt(text, PageFont());
    qt.beginLayout();
    // Only the width is set: line breaks and horizontal positions do not depend on where a line
    // stands vertically.
    for (QTextLine line = qt.createLine(); line.isValid(); line = qt.createLine()) line.setLineWidth(box.width());
    qt.endLayout();
    // The line count, and below it each start and length, must match before the loops go on,
    // because they index Qt's lines and the pen positions with these values.
    ASSERT_EQ(static_cast<int>(layout.lines.size()), qt.lineCount()) << text.toStdString();
    for (std::size_t i = 0; i < layout.lines.size(); ++i) {
        const QTextLine want = qt.lineAt(static_cast<int>(i));
        const PageTextLine& got = layout.lines[i];
        ASSERT_EQ(got.start, want.textStart()) << text.toStdString() << " line " << i;
        ASSERT_EQ(got.length, want.textLength()) << text.toStdString() << " line " << i;
        // Pen positions are in 64ths of a pixel and include the box's left edge, while cursorToX
        // counts from the layout's own origin. With the box at x = 100 and a cursor at 7.5, the
        // pen must be 6400 + 480 = 6880.
        for (int k = 0; k < got.length; ++k)
            EXPECT_EQ(got.pen64[static_cast<std::size_t>(k)], box.x() * 64 + qRound(want.cursorToX(got.start + k) * 64))
                << text.toStdString() << " line " << i << " character " << k;
    }
}

TEST(PageText, HintsBreakWhereQtBreaksThem) {
    const QRect pcBox = ToQRect(pc::HintRect);
    for (const std::string& hint : PcHints()) {
        const std::optional<PageTextLayout> layout = LayOutHintText(Q(hint), pcBox);
        ASSERT_TRUE(layout) << hint;
        ExpectLinesAsQt(*layout, Q(hint), pcBox);
    }
    // The capture hint's three lines fill the box exactly.
    EXPECT_EQ(LayOutHintText(Q(CaptureHintText), pcBox)->lines.size(), 3u);

    const QRect ps3Box = ToQRect(ps3::HintRect);
    std::vector<const char*> ps3Hints = {ps3::DefaultHint, ps3::CarryHint};
    ps3Hints.insert(ps3Hints.end(), ps3::CommandHints.begin(), ps3::CommandHints.end());
    for (const char* hint : ps3Hints) {
        // The PS3 hints are wrapped drawText texts, so they take this layout function and not the
        // one for the PC hints.
        const std::optional<PageTextLayout> layout = LayOutDrawText(QString::fromLatin1(hint), ps3Box, kWrapped);
        ASSERT_TRUE(layout) << hint;
        ExpectLinesAsQt(*layout, QString::fromLatin1(hint), ps3Box);
    }
}

TEST(PageText, WhatTheGlyphSetCannotDrawQtDraws) {
    const PageRect label = PcSlots[7].labelRect;
    const struct {
        PageRect box;
        int flags;
        QString text;
    } cases[] = {
        {label, Qt::AlignCenter, QStringLiteral("Men\u00fc")},  // outside printable ASCII
        {label, Qt::AlignCenter, QStringLiteral("A\tB")},
        {label, Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("Exit")},  // flags no page uses
        {ps3::HintRect, kWrapped, QStringLiteral("Save and/or load the settings, one file at a time.")},
    };
    for (const auto& c : cases) {
        // An empty result is what makes DrawText hand the text to Qt.
        EXPECT_FALSE(LayOutDrawText(c.text, ToQRect(c.box), c.flags)) << c.text.toStdString();
        const QImage qt = QtDrawn(c.box, c.flags, c.text, Qt::white);
        // Makes sure the equality below is not that of two blank images.
        EXPECT_FALSE(InkBounds(qt).isEmpty()) << c.text.toStdString();
        // Here the pictures must be identical, with no tolerance, since Qt draws both.
        EXPECT_EQ(PageDrawn(c.box, c.flags, c.text, Qt::white), qt) << c.text.toStdString();
    }
}

TEST(PageText, HonoursThePaintersClipAndCutsOffAtTheBox) {
    const PageRect label = PcSlots[7].labelRect;
    const QString text = QString::fromStdString(KeyLabelText(0x91, 0x5C));  // wider than the label
    const QImage whole = PageDrawn(label, Qt::AlignCenter, text, Qt::white);
    const QRect ink = InkBounds(whole);
    EXPECT_TRUE(ToQRect(label).contains(ink));
    EXPECT_EQ(ink.left(), label.left);  // cut off on both sides, not moved into the box
    // PageRect's right edge lies just outside the box, while QRect::right() is the last column
    // inside. For the label, 102 wide, that column is left + 101.
    EXPECT_EQ(ink.right(), label.right - 1);

    // A paint of the label's left part leaves the rest as it was.
    const QRect clip(label.left, label.top, label.Width() / 2, label.Height());
    // The clip covers the left 51 of the label's 102 columns. Inside it each pixel must equal the
    // unclipped drawing, outside it the untouched background.
    const QImage clipped = PageDrawn(label, Qt::AlignCenter, text, Qt::white, clip);
    const QImage blank = Blank();
    int inked = 0;
    for (int y = label.top; y < label.bottom; ++y)
        for (int x = label.left; x < label.right; ++x) {
            const QImage& expected = clip.contains(x, y) ? whole : blank;
            ASSERT_EQ(clipped.pixel(x, y), expected.pixel(x, y)) << x << "," << y;
            inked += clipped.pixel(x, y) != blank.pixel(x, y);
        }
    // Without this count the loop would also pass if the left half held no ink, and would then say
    // nothing about drawing inside the clip.
    EXPECT_GT(inked, 0);
}

TEST(PageText, DrawsTheSameOnAnyThread) {
    const QRect box = ToQRect(pc::HintRect);
    const QImage here = GlyphHint(box, Q(CaptureHintText));
    // All three images exist before the first thread starts, so the vector does not grow and the
    // references the threads hold stay valid.
    std::vector<QImage> there(3);
    std::vector<std::thread> threads;
    // Each thread writes only its own image and the box is only read, so what the threads can
    // share is inside the text drawing itself. Qt allows painting on a QImage outside the GUI
    // thread.
    for (QImage& image : there) threads.emplace_back([&image, &box] { image = GlyphHint(box, Q(CaptureHintText)); });
    // All threads must have ended before their images are read below.
    for (std::thread& t : threads) t.join();
    for (const QImage& image : there) EXPECT_EQ(image, here);
}

}  // namespace
}  // namespace zx
