// The skin generator's drawing kit: one picture being painted (Sheet), at one scale (Pass), with
// the pieces both pages' artwork is made of. Everything is drawn in page pixels from the layout
// tables, so the same calls draw the 1x and the 2x set.
#pragma once

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <initializer_list>
#include <utility>
#include <vector>

#include "platform/ui/page_rect.h"

namespace zx::art {

inline QRectF F(const PageRect& r) { return QRectF(r.left, r.top, r.Width(), r.Height()); }
inline QPointF RightMid(const PageRect& r) { return QPointF(r.right, (r.top + r.bottom) / 2.0); }
inline QPointF LeftMid(const PageRect& r) { return QPointF(r.left, (r.top + r.bottom) / 2.0); }
inline QPointF TopMid(const PageRect& r) { return QPointF((r.left + r.right) / 2.0, r.top); }
inline QPointF BottomMid(const PageRect& r) { return QPointF((r.left + r.right) / 2.0, r.bottom); }
inline qreal CentreX(const PageRect& r) { return (r.left + r.right) / 2.0; }
inline qreal CentreY(const PageRect& r) { return (r.top + r.bottom) / 2.0; }

// The bars across the top (title and tabs) and the bottom (hint and buttons).
constexpr int kTitleBarBottom = 52;
constexpr int kBottomBarTop = 538;

namespace colour {
inline const QColor PageTop(30, 74, 146);
inline const QColor PageBottom(14, 40, 94);
inline const QColor BarLight(166, 168, 176);
inline const QColor BarDark(104, 106, 114);
inline const QColor BarEdge(58, 60, 68);
inline const QColor Text(255, 255, 255);
inline const QColor Shadow(0, 0, 0, 120);
inline const QColor Panel(6, 18, 48, 110);
inline const QColor PanelEdge(120, 150, 205);
inline const QColor LabelFill(104, 108, 118);
inline const QColor LabelEdge(182, 186, 196);
inline const QColor BodyLight(96, 102, 116);
inline const QColor BodyDark(50, 54, 64);
inline const QColor BodyEdge(168, 176, 194);
inline const QColor Control(28, 30, 36);
inline const QColor ControlEdge(150, 156, 170);
inline const QColor Leader(196, 210, 238);
inline const QColor Well(4, 12, 34);
inline const QColor Unlit(132, 136, 144);
inline const QColor UnlitEdge(66, 70, 78);
inline const QColor LitLight(120, 236, 110);
inline const QColor LitDark(20, 150, 34);
inline const QColor Glow(255, 214, 64);
}  // namespace colour

QFont ArtFont(int pixelSize, bool bold);

// One drawing of the whole skin at one scale: 1 for the page's own pixels, 2 for screens with
// more pixels to the page pixel. Text problems are the same at every scale.
// A text the page draws over a picture at run time, in the user's language: the generator checks
// the English text where it would stand and leaves the pixels to the page.
struct DrawnCaption {
    QRectF box;
    int flags;
    const char* text;
    int pixelSize;
    bool bold;
    QColor ink;
};

struct Pass {
    int scale;
    std::vector<QString>& problems;
    std::vector<DrawnCaption>* captions = nullptr;  // where a picture's captions go; none: not kept
};

// One image being painted. Texts are checked as they are drawn: one that does not fit its box,
// runs into another text or into a reserved box (where the page writes its own text) is reported,
// so that a layout change cannot quietly make a caption unreadable.
class Sheet {
public:
    // The image has `pass.scale` pixels to the page pixel; everything is drawn in page pixels, so
    // coordinates, pens and fonts all grow with the scale.
    Sheet(const QString& name, int width, int height, bool opaque, Pass& pass)
        : name_(name),
          image_(width * pass.scale, height * pass.scale,
                 opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied),
          problems_(pass.problems),
          captions_(pass.captions) {
        image_.fill(opaque ? QColor(Qt::black) : QColor(Qt::transparent));
        image_.setDevicePixelRatio(pass.scale);
        painter_.begin(&image_);
        painter_.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    }

    QPainter& p() { return painter_; }

    void Text(const QRectF& box, int flags, const QString& text, int pixelSize, bool bold,
              const QColor& ink = colour::Text) {
        Check(box, flags, text, pixelSize, bold);
        const QFont font = ArtFont(pixelSize, bold);
        painter_.setFont(font);
        painter_.setPen(colour::Shadow);
        painter_.drawText(box.translated(1, 1), flags, text);
        painter_.setPen(ink);
        painter_.drawText(box, flags, text);
    }

    // A text the page draws in the user's language (`text` is its English source); checked here
    // as Text checks, kept with the picture when the pass keeps captions.
    void Caption(const QRectF& box, int flags, const char* text, int pixelSize, bool bold,
                 const QColor& ink = colour::Text) {
        Check(box, flags, QString::fromUtf8(text), pixelSize, bold);
        if (captions_) captions_->push_back({box, flags, text, pixelSize, bold, ink});
    }

    // Checks where a text would stand without keeping it: the page draws it from a table of its
    // own (a command button's caption).
    void Check(const QRectF& box, int flags, const QString& text, int pixelSize, bool bold) {
        const QFont font = ArtFont(pixelSize, bold);
        const QRectF needed = QFontMetricsF(font).boundingRect(box, flags, text);
        if (!box.adjusted(-0.5, -0.5, 0.5, 0.5).contains(needed))
            problems_.push_back(QStringLiteral("%1: \"%2\" does not fit its box").arg(name_, text));
        for (const auto& [other, otherText] : texts_)
            if (other.intersects(needed))
                problems_.push_back(QStringLiteral("%1: \"%2\" runs into \"%3\"").arg(name_, text, otherText));
        texts_.emplace_back(needed, text);
        for (const QRectF& reserved : reserved_)
            if (reserved.intersects(needed))
                problems_.push_back(QStringLiteral("%1: \"%2\" runs into a box").arg(name_, text));
    }

    void Reserve(const QRectF& box) { reserved_.push_back(box); }

    QImage Finish() {
        painter_.end();
        return image_;
    }

private:
    QString name_;
    QImage image_;
    QPainter painter_;
    std::vector<QString>& problems_;
    std::vector<DrawnCaption>* captions_;
    std::vector<std::pair<QRectF, QString>> texts_;
    std::vector<QRectF> reserved_;
};

// Title bar with the tabs, the blue page and the bottom bar.
// The tab drawn raised: the page the picture belongs to.
enum class ShownTab { Pc, Ps3, Profiles };
void PageFrame(Sheet& s, ShownTab shown);
// A command button. The resting (raised) look is the darker one; pressed, it brightens and its
// text sinks by a pixel.
void Button(Sheet& s, const QRectF& r, const QString& text, bool pressed, int pixelSize);
void Panel(Sheet& s, const QRectF& r);
// A grey label box; the page writes the key text into it.
void LabelBox(Sheet& s, const PageRect& rect);
// A line from a box to the control it stands for.
void Leader(Sheet& s, const QPointF* points, int count);
void Leader(Sheet& s, std::initializer_list<QPointF> points);
void Body(Sheet& s, const QPainterPath& path);
void ControlShape(Sheet& s, const QPainterPath& path);
QPainterPath Circle(QPointF c, qreal r);
QPainterPath RoundRect(const QRectF& r, qreal radius);
// A D-pad centred on c, each arm `arm` long and `width` wide.
QPainterPath Cross(QPointF c, qreal arm, qreal width);

// The PS3 face-button marks, centred on c and about `size` across.
enum class Mark { Square, Cross, Triangle, Circle };
void FaceMark(QPainter& p, Mark mark, QPointF c, qreal size, qreal pen);

// The pad-quality gauge frame: the page paints the bar into `gauge` and the number into
// `numberBox`; the caption sits above, "Good" and "Poor" at the bar's green and red ends.
void GaugeFrame(Sheet& s, const PageRect& gauge, const PageRect& meter, const PageRect& numberBox,
                qreal captionWidth, qreal captionHeight);

}  // namespace zx::art
