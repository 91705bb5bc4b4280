#include "tools/skin_generator/sheet.h"

#include <QLinearGradient>
#include <QPen>

#include <algorithm>

#include "pc/pc_layout.h"
#include "profiles/profiles_layout.h"
#include "ps3/ps3_layout.h"
#include "ui/skin/page_geometry.h"
#include "ui/skin/skin_font.h"

namespace zx::art {

QFont ArtFont(int pixelSize, bool bold) { return SkinFont(pixelSize, bold); }

// One drawing of the whole skin at one scale: 1 for the page's own pixels, 2 for screens with

// ---------------------------------------------------------------------------------------------
// Shared pieces

void Tab(Sheet& s, const PageRect& rect, const char* text, bool raised) {
    QPainter& p = s.p();
    const QRectF r = F(rect);
    const QRectF shape = raised ? r : r.adjusted(2, 4, -2, 0);
    QPainterPath path;
    path.addRoundedRect(shape.adjusted(0.5, 0.5, -0.5, 12), 7, 7);  // the rounding below is clipped off
    p.save();
    p.setClipRect(shape.adjusted(0, 0, 0, raised ? 0 : -1));
    if (raised) {
        p.fillPath(path, colour::PageTop);
        p.setPen(QPen(colour::PanelEdge.lighter(130), 1));
    } else {
        QLinearGradient fill(shape.topLeft(), shape.bottomLeft());
        fill.setColorAt(0, QColor(116, 118, 126));
        fill.setColorAt(1, QColor(84, 86, 94));
        p.fillPath(path, fill);
        p.setPen(QPen(colour::BarEdge, 1));
    }
    p.drawPath(path);
    p.restore();
    s.Caption(shape, Qt::AlignCenter, text, 15, raised, raised ? colour::Text : QColor(222, 224, 230));
}

// Every page's tab, in the window's page order.
struct PageTab {
    const PageRect& rect;
    const char* caption;
};
constexpr PageTab kPageTabs[] = {
    {zx::pc::TabRect, QT_TRANSLATE_NOOP("Page", "PC Setup")},
    {zx::ps3::TabRect, QT_TRANSLATE_NOOP("Page", "PS3 Setup")},
    {zx::profiles::TabRect, QT_TRANSLATE_NOOP("Page", "Profiles")},
};

// Title bar with the tabs, the blue page and the bottom bar.
void PageFrame(Sheet& s, ShownTab shown) {
    QPainter& p = s.p();
    QLinearGradient page(0, kTitleBarBottom, 0, kBottomBarTop);
    page.setColorAt(0, colour::PageTop);
    page.setColorAt(1, colour::PageBottom);
    p.fillRect(F(zx::PageArea), page);

    QLinearGradient title(0, 0, 0, kTitleBarBottom);
    title.setColorAt(0, colour::BarLight);
    title.setColorAt(1, colour::BarDark);
    p.fillRect(QRectF(0, 0, zx::kPageWidth, kTitleBarBottom), title);
    p.setPen(QPen(colour::BarEdge, 1));
    p.drawLine(QPointF(0, kTitleBarBottom - 0.5), QPointF(zx::kPageWidth, kTitleBarBottom - 0.5));

    QLinearGradient bottom(0, kBottomBarTop, 0, zx::kPageHeight);
    bottom.setColorAt(0, colour::BarDark.lighter(115));
    bottom.setColorAt(1, colour::BarDark.darker(125));
    p.fillRect(QRectF(0, kBottomBarTop, zx::kPageWidth, zx::kPageHeight - kBottomBarTop), bottom);
    p.setPen(QPen(colour::BarLight, 1));
    p.drawLine(QPointF(0, kBottomBarTop + 0.5), QPointF(zx::kPageWidth, kBottomBarTop + 0.5));

    for (std::size_t i = 0; i < std::size(kPageTabs); ++i)
        Tab(s, kPageTabs[i].rect, kPageTabs[i].caption, static_cast<int>(i) == static_cast<int>(shown));
    // The title above the tabs' left end; the receiver strip takes the right of that row.
    s.Text(QRectF(8, 2, 400, 19), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Zephyrix Configuration Ver. 2.02"),
           13, true);
}

// A command button. The resting (raised) look is the darker one; pressed, it brightens and its
// text sinks by a pixel.
void Button(Sheet& s, const QRectF& r, const QString& text, bool pressed, int pixelSize) {
    QPainter& p = s.p();
    QPainterPath path;
    path.addRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), 5, 5);
    QLinearGradient fill(r.topLeft(), r.bottomLeft());
    fill.setColorAt(0, pressed ? QColor(150, 182, 232) : QColor(86, 108, 150));
    fill.setColorAt(1, pressed ? QColor(100, 132, 186) : QColor(38, 52, 82));
    p.fillPath(path, fill);
    p.setPen(QPen(pressed ? QColor(220, 232, 255, 160) : QColor(255, 255, 255, 80), 1));
    p.drawLine(QPointF(r.left() + 5, r.top() + 1.5), QPointF(r.right() - 5, r.top() + 1.5));
    p.setPen(QPen(pressed ? QColor(36, 56, 96) : QColor(14, 20, 34), 1));
    p.drawPath(path);
    // The page writes the caption in the user's language, a pixel lower and to the right when pressed.
    s.Check(pressed ? r.translated(1, 1) : r, Qt::AlignCenter, text, pixelSize, true);
}

void Panel(Sheet& s, const QRectF& r) {
    QPainterPath path;
    path.addRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
    s.p().fillPath(path, colour::Panel);
    s.p().setPen(QPen(colour::PanelEdge, 1));
    s.p().drawPath(path);
}

// A grey label box; the page writes the key text into it.
void LabelBox(Sheet& s, const PageRect& rect) {
    QPainter& p = s.p();
    const QRectF r = F(rect).adjusted(0.5, 0.5, -0.5, -0.5);
    s.Reserve(F(rect));
    p.setPen(QPen(colour::LabelEdge, 1));
    p.setBrush(colour::LabelFill);
    p.drawRect(r);
    p.setPen(QPen(colour::LabelFill.darker(140), 1));
    p.drawLine(r.topLeft() + QPointF(1, 1), r.topRight() + QPointF(-1, 1));
    p.setBrush(Qt::NoBrush);
}

// A line from a box to the control it stands for.
void Leader(Sheet& s, const QPointF* points, int count) {
    QPainter& p = s.p();
    p.setPen(QPen(colour::Leader, 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(points, count);
    p.setBrush(colour::Leader);
    p.drawEllipse(points[0], 2.5, 2.5);
    p.setBrush(Qt::NoBrush);
}

void Leader(Sheet& s, std::initializer_list<QPointF> points) {
    Leader(s, points.begin(), static_cast<int>(points.size()));
}

void Body(Sheet& s, const QPainterPath& path) {
    QPainter& p = s.p();
    const QRectF b = path.boundingRect();
    QLinearGradient fill(b.topLeft(), b.topRight());
    fill.setColorAt(0, colour::BodyLight);
    fill.setColorAt(1, colour::BodyDark);
    p.fillPath(path, fill);
    p.setPen(QPen(colour::BodyEdge, 1.5));
    p.drawPath(path);
}

void ControlShape(Sheet& s, const QPainterPath& path) {
    s.p().fillPath(path, colour::Control);
    s.p().setPen(QPen(colour::ControlEdge, 1.2));
    s.p().drawPath(path);
}

QPainterPath Circle(QPointF c, qreal r) {
    QPainterPath path;
    path.addEllipse(c, r, r);
    return path;
}

QPainterPath RoundRect(const QRectF& r, qreal radius) {
    QPainterPath path;
    path.addRoundedRect(r, radius, radius);
    return path;
}

// A D-pad centred on c, each arm `arm` long and `width` wide.
QPainterPath Cross(QPointF c, qreal arm, qreal width) {
    QPainterPath v, h;
    v.addRoundedRect(QRectF(c.x() - width / 2, c.y() - arm, width, 2 * arm), 3, 3);
    h.addRoundedRect(QRectF(c.x() - arm, c.y() - width / 2, 2 * arm, width), 3, 3);
    return v.united(h);
}

void FaceMark(QPainter& p, Mark mark, QPointF c, qreal size, qreal pen) {
    const qreal h = size / 2;
    p.setBrush(Qt::NoBrush);
    switch (mark) {
        case Mark::Square:
            p.setPen(QPen(QColor(236, 130, 206), pen));
            p.drawRect(QRectF(c.x() - h * 0.85, c.y() - h * 0.85, size * 0.85, size * 0.85));
            break;
        case Mark::Cross:
            p.setPen(QPen(QColor(128, 176, 248), pen, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(c + QPointF(-h, -h), c + QPointF(h, h));
            p.drawLine(c + QPointF(-h, h), c + QPointF(h, -h));
            break;
        case Mark::Triangle: {
            p.setPen(QPen(QColor(70, 214, 164), pen, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            const QPointF tri[3] = {c + QPointF(0, -h), c + QPointF(h, h * 0.8), c + QPointF(-h, h * 0.8)};
            p.drawPolygon(tri, 3);
            break;
        }
        case Mark::Circle:
            p.setPen(QPen(QColor(246, 96, 96), pen));
            p.drawEllipse(c, h, h);
            break;
    }
}

// The pad-quality gauge frame: the page paints the bar into `gauge` and the number into
// `numberBox`; the caption sits above, "Good" and "Poor" at the bar's green and red ends.
void GaugeFrame(Sheet& s, const PageRect& gauge, const PageRect& meter, const PageRect& numberBox,
                qreal captionWidth, qreal captionHeight) {
    QPainter& p = s.p();
    const QRectF frame = F(gauge).adjusted(-2, -2, 2, 2);
    s.Reserve(frame);
    s.Reserve(F(numberBox));
    p.setPen(QPen(colour::PanelEdge.lighter(120), 1));
    p.setBrush(colour::Well);
    p.drawRect(frame.adjusted(0.5, 0.5, -0.5, -0.5));
    p.setBrush(colour::Well);
    p.drawRect(F(numberBox).adjusted(0.5, 0.5, -0.5, -0.5));
    p.setBrush(Qt::NoBrush);

    const qreal centre = CentreX(meter);
    s.Caption(QRectF(centre - captionWidth / 2, frame.top() - 4 - captionHeight, captionWidth, captionHeight),
              Qt::AlignHCenter | Qt::AlignBottom | Qt::TextWordWrap, QT_TRANSLATE_NOOP("Page", "Mouse Pad Quanlity"),
              13, true);
    const qreal left = gauge.right + 5;
    const qreal width = meter.right - left;
    s.Caption(QRectF(left, gauge.top + 2, width, 16), Qt::AlignHCenter | Qt::AlignVCenter,
              QT_TRANSLATE_NOOP("Page", "Good"), 12, false, QColor(150, 236, 150));
    s.Caption(QRectF(left, gauge.bottom - 18, width, 16), Qt::AlignHCenter | Qt::AlignVCenter,
              QT_TRANSLATE_NOOP("Page", "Poor"), 12, false, QColor(255, 150, 150));
}

}  // namespace zx::art
