// Draws the skin of both pages, the label highlight and the window icon. Every box, button, scale
// and key position is drawn from the layout tables the pages hit-test with, so moving a rectangle
// there moves the artwork with it.
//
//   zx_skin_generator <picture list> <output directory>
//
// Writes each page picture as <name>.png drawn at 1x and <name>@2x.png drawn at 2x (twice the
// pixels, from the same tables: nothing is scaled up), the window icon at 16, 32, 48 and 256
// pixels (window_icon_<size>.png),
// and skin_files.cpp: the same files as arrays with each picture's place in its page
// (resources/skin/skin_files.h). Full-page layers are written cropped to what they show. The
// picture list (resources/skin/pictures.txt) must name exactly the pictures drawn: the build
// expects its files from it.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QSaveFile>

#include <png.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "pc/pc_block.h"
#include "pc/pc_layout.h"
#include "ps3/ps3_layout.h"
#include "resources/skin/picture_list.h"
#include "ui/skin/page_geometry.h"

namespace {

using zx::PageRect;

QRectF F(const PageRect& r) { return QRectF(r.left, r.top, r.Width(), r.Height()); }
QPointF RightMid(const PageRect& r) { return QPointF(r.right, (r.top + r.bottom) / 2.0); }
QPointF LeftMid(const PageRect& r) { return QPointF(r.left, (r.top + r.bottom) / 2.0); }
QPointF TopMid(const PageRect& r) { return QPointF((r.left + r.right) / 2.0, r.top); }
QPointF BottomMid(const PageRect& r) { return QPointF((r.left + r.right) / 2.0, r.bottom); }
qreal CentreX(const PageRect& r) { return (r.left + r.right) / 2.0; }
qreal CentreY(const PageRect& r) { return (r.top + r.bottom) / 2.0; }

// The bars across the top (title and tabs) and the bottom (hint and buttons).
constexpr int kTitleBarBottom = 52;
constexpr int kBottomBarTop = 538;

namespace colour {
const QColor PageTop(30, 74, 146);
const QColor PageBottom(14, 40, 94);
const QColor BarLight(166, 168, 176);
const QColor BarDark(104, 106, 114);
const QColor BarEdge(58, 60, 68);
const QColor Text(255, 255, 255);
const QColor Shadow(0, 0, 0, 120);
const QColor Panel(6, 18, 48, 110);
const QColor PanelEdge(120, 150, 205);
const QColor LabelFill(104, 108, 118);
const QColor LabelEdge(182, 186, 196);
const QColor BodyLight(96, 102, 116);
const QColor BodyDark(50, 54, 64);
const QColor BodyEdge(168, 176, 194);
const QColor Control(28, 30, 36);
const QColor ControlEdge(150, 156, 170);
const QColor Leader(196, 210, 238);
const QColor Well(4, 12, 34);
const QColor Unlit(132, 136, 144);
const QColor UnlitEdge(66, 70, 78);
const QColor LitLight(120, 236, 110);
const QColor LitDark(20, 150, 34);
const QColor Glow(255, 214, 64);
}  // namespace colour

QFont ArtFont(int pixelSize, bool bold) {
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(pixelSize);
    font.setWeight(bold ? QFont::Bold : QFont::Normal);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

// One drawing of the whole skin at one scale: 1 for the page's own pixels, 2 for screens with
// more pixels to the page pixel. Text problems are the same at every scale.
struct Pass {
    int scale;
    std::vector<QString>& problems;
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
          problems_(pass.problems) {
        image_.fill(opaque ? QColor(Qt::black) : QColor(Qt::transparent));
        image_.setDevicePixelRatio(pass.scale);
        painter_.begin(&image_);
        painter_.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    }

    QPainter& p() { return painter_; }

    void Text(const QRectF& box, int flags, const QString& text, int pixelSize, bool bold,
              const QColor& ink = colour::Text) {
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

        painter_.setFont(font);
        painter_.setPen(colour::Shadow);
        painter_.drawText(box.translated(1, 1), flags, text);
        painter_.setPen(ink);
        painter_.drawText(box, flags, text);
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
    std::vector<std::pair<QRectF, QString>> texts_;
    std::vector<QRectF> reserved_;
};

// ---------------------------------------------------------------------------------------------
// Shared pieces

void Tab(Sheet& s, const PageRect& rect, const QString& text, bool raised) {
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
    s.Text(shape, Qt::AlignCenter, text, 15, raised, raised ? colour::Text : QColor(222, 224, 230));
}

// Title bar with the tabs, the blue page and the bottom bar.
void PageFrame(Sheet& s, bool pcShown) {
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

    Tab(s, zx::PcTabRect, QStringLiteral("PC Setup"), pcShown);
    Tab(s, zx::Ps3TabRect, QStringLiteral("PS3 Setup"), !pcShown);
    const qreal titleLeft = std::max(zx::PcTabRect.right, zx::Ps3TabRect.right) + 16;
    s.Text(QRectF(titleLeft, zx::Ps3TabRect.top, zx::kPageWidth - 12 - titleLeft, zx::Ps3TabRect.Height()),
           Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("Zephyrix Configuration Ver. 2.02"), 16, true);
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
    s.Text(pressed ? r.translated(1, 1) : r, Qt::AlignCenter, text, pixelSize, true);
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

// The PS3 face-button marks, centred on c and about `size` across.
enum class Mark { Square, Cross, Triangle, Circle };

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
    s.Text(QRectF(centre - captionWidth / 2, frame.top() - 4 - captionHeight, captionWidth, captionHeight),
           Qt::AlignHCenter | Qt::AlignBottom | Qt::TextWordWrap, QStringLiteral("Mouse Pad Quanlity"), 13,
           true);
    const qreal left = gauge.right + 5;
    const qreal width = meter.right - left;
    s.Text(QRectF(left, gauge.top + 2, width, 16), Qt::AlignHCenter | Qt::AlignVCenter, QStringLiteral("Good"), 12,
           false, QColor(150, 236, 150));
    s.Text(QRectF(left, gauge.bottom - 18, width, 16), Qt::AlignHCenter | Qt::AlignVCenter, QStringLiteral("Poor"),
           12, false, QColor(255, 150, 150));
}

// ---------------------------------------------------------------------------------------------
// PC Setup

const PageRect& SlotRect(std::string_view control) {
    for (const zx::PcSlotInfo& slot : zx::PcSlots)
        if (slot.control == control) return slot.labelRect;
    std::fprintf(stderr, "no PC slot for %.*s\n", static_cast<int>(control.size()), control.data());
    std::exit(1);
}

enum class CaptionAt { Above, Left };

struct PcCaption {
    std::string_view control;
    const char* caption;
    CaptionAt at;
};

constexpr std::array<PcCaption, 22> PcCaptions{{
    {"Select", "Select", CaptionAt::Above},
    {"Dpad Up", "Dpad UP", CaptionAt::Above},
    {"Dpad Left", "Dpad Left", CaptionAt::Above},
    {"Dpad Down", "Dpad Down", CaptionAt::Above},
    {"Dpad Right", "Dpad Right", CaptionAt::Above},
    {"PS", "PS", CaptionAt::Above},
    {"Joystick Up", "Up:", CaptionAt::Left},
    {"Joystick Down", "Down:", CaptionAt::Left},
    {"Joystick Left", "Left:", CaptionAt::Left},
    {"Joystick Right", "Right:", CaptionAt::Left},
    {"Joystick Press", "Press:", CaptionAt::Left},
    {"L1", "L1", CaptionAt::Left},
    {"L2", "L2", CaptionAt::Left},
    {"Start", "Start", CaptionAt::Above},
    {"Circle", "Circle", CaptionAt::Above},
    {"Cross", "Cross", CaptionAt::Above},
    {"Square", "Square", CaptionAt::Above},
    {"Triangle", "Triangle", CaptionAt::Above},
    {"Motion Up", "Up", CaptionAt::Above},
    {"Motion Left", "Left", CaptionAt::Above},
    {"Motion Right", "Right", CaptionAt::Above},
    {"Motion Down", "Down", CaptionAt::Above},
}};

constexpr qreal kLeftCaptionWidth = 48;

void CaptionedBox(Sheet& s, const PcCaption& c) {
    const PageRect& r = SlotRect(c.control);
    LabelBox(s, r);
    const QString text = QString::fromUtf8(c.caption);
    if (c.at == CaptionAt::Above)
        s.Text(QRectF(r.left + 1, r.top - 18, r.Width() - 1, 17), Qt::AlignLeft | Qt::AlignBottom, text, 13, true);
    else
        s.Text(QRectF(r.left - 4 - kLeftCaptionWidth, r.top, kLeftCaptionWidth, r.Height()),
               Qt::AlignRight | Qt::AlignVCenter, text, 13, true);
}

// The left-hand unit seen from above, with its controls joined to their label boxes.
void PcLeftUnit(Sheet& s) {
    const QRectF body(150, 66, 102, 426);
    const QPointF select(206, 100), dpad(206, 205), stick(220, 330), ps(200, 437);
    const qreal arm = 28, armWidth = 17;
    const QRectF l1(body.right() - 4, 430, 12, 18), l2(body.right() - 4, 456, 12, 18);

    ControlShape(s, RoundRect(l1, 3));
    ControlShape(s, RoundRect(l2, 3));
    Body(s, RoundRect(body, 34));

    Leader(s, {RightMid(SlotRect("Select")), select - QPointF(13, 0)});
    const QPointF up = dpad - QPointF(0, arm), down = dpad + QPointF(0, arm);
    const QPointF left = dpad - QPointF(arm, 0), right = dpad + QPointF(arm, 0);
    const PageRect& upBox = SlotRect("Dpad Up");
    Leader(s, {RightMid(upBox), QPointF(up.x(), CentreY(upBox)), up});
    const PageRect& leftBox = SlotRect("Dpad Left");
    Leader(s, {RightMid(leftBox), QPointF(body.left() + 14, CentreY(leftBox)), QPointF(body.left() + 14, left.y()), left});
    const PageRect& downBox = SlotRect("Dpad Down");
    Leader(s, {RightMid(downBox), QPointF(down.x(), CentreY(downBox)), down});
    const PageRect& rightBox = SlotRect("Dpad Right");
    Leader(s, {RightMid(rightBox), QPointF(right.x() + 8, CentreY(rightBox)), QPointF(right.x() + 8, right.y()), right});
    Leader(s, {RightMid(SlotRect("PS")), ps});
    const PageRect& pressBox = SlotRect("Joystick Press");
    const qreal panelLeft = pressBox.left - 4 - kLeftCaptionWidth - 8;
    Leader(s, {QPointF(panelLeft, stick.y()), stick});
    const PageRect& l1Box = SlotRect("L1");
    const PageRect& l2Box = SlotRect("L2");
    const qreal l1Start = l1Box.left - 30, l2Start = l2Box.left - 30;
    Leader(s, {QPointF(l1Start, CentreY(l1Box)), QPointF(l1Start - 28, CentreY(l1Box)),
               QPointF(l1Start - 28, l1.center().y()), QPointF(l1.right(), l1.center().y())});
    Leader(s, {QPointF(l2Start, CentreY(l2Box)), QPointF(l2Start - 18, CentreY(l2Box)),
               QPointF(l2Start - 18, l2.center().y()), QPointF(l2.right(), l2.center().y())});

    ControlShape(s, RoundRect(QRectF(select.x() - 13, select.y() - 5, 26, 10), 5));
    ControlShape(s, Cross(dpad, arm + 8, armWidth));
    ControlShape(s, Circle(stick, 18));
    QRadialGradient cap(stick - QPointF(3, 3), 12);
    cap.setColorAt(0, QColor(120, 126, 140));
    cap.setColorAt(1, QColor(54, 58, 68));
    s.p().setPen(Qt::NoPen);
    s.p().setBrush(cap);
    s.p().drawEllipse(stick, 11, 11);
    s.p().setBrush(Qt::NoBrush);
    ControlShape(s, Circle(ps, 10));
}

void PcMouse(Sheet& s) {
    const QRectF body(572, 60, 90, 240);
    QPainter& p = s.p();
    Body(s, RoundRect(body, 40));
    // The two front buttons and the wheel between them.
    p.setPen(QPen(colour::BodyEdge, 1.2));
    QPainterPath split;
    split.moveTo(body.left() + 3, 94);
    split.quadTo(body.center().x(), 104, body.right() - 3, 94);
    p.drawPath(split);
    p.drawLine(QPointF(body.center().x(), body.top() + 1), QPointF(body.center().x(), 99));
    ControlShape(s, RoundRect(QRectF(body.center().x() - 6, 68, 12, 24), 5));

    const PageRect& start = SlotRect("Start");
    const QPointF startButton(body.left() + 18, CentreY(start));
    Leader(s, {RightMid(start), startButton - QPointF(9, 0)});
    ControlShape(s, RoundRect(QRectF(startButton.x() - 9, startButton.y() - 5, 18, 10), 5));

    const std::array<std::pair<const char*, Mark>, 4> face{{
        {"Circle", Mark::Circle}, {"Cross", Mark::Cross}, {"Square", Mark::Square}, {"Triangle", Mark::Triangle}}};
    for (const auto& [control, mark] : face) {
        const PageRect& box = SlotRect(control);
        const QPointF button(body.right() - 15, CentreY(box));
        Leader(s, {LeftMid(box), button});
        ControlShape(s, Circle(button, 9));
        FaceMark(p, mark, button, 8, 1.6);
    }
}

// A small left-hand unit tilted one way, with an arrow for the direction.
void TiltPicture(Sheet& s, QPointF c, qreal angle, qreal squash, QPointF arrow) {
    QPainter& p = s.p();
    p.save();
    p.translate(c);
    p.rotate(angle);
    p.scale(1, squash);
    QPainterPath unit;
    unit.addRoundedRect(QRectF(-10, -18, 20, 36), 7, 7);
    Body(s, unit);
    ControlShape(s, Cross(QPointF(0, -6), 5, 3));
    ControlShape(s, Circle(QPointF(2, 8), 3.5));
    p.restore();

    const QPointF from = c + QPointF(26, 0) - arrow * 8, to = c + QPointF(26, 0) + arrow * 8;
    p.setPen(QPen(colour::Glow, 2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(from, to);
    const QPointF side(-arrow.y(), arrow.x());
    const QPointF head[3] = {to + arrow * 3, to - arrow * 3 + side * 4, to - arrow * 3 - side * 4};
    p.setBrush(colour::Glow);
    p.drawPolygon(head, 3);
    p.setBrush(Qt::NoBrush);
}

QImage PcBackground(Pass& pass) {
    Sheet s(QStringLiteral("PC background"), zx::kPageWidth, zx::kPageHeight, true, pass);
    PageFrame(s, true);

    // Panels first, then the devices and their boxes, then the buttons.
    const PageRect& pressBox = SlotRect("Joystick Press");
    const PageRect& joyUp = SlotRect("Joystick Up");
    const QRectF joystickPanel(pressBox.left - 4 - kLeftCaptionWidth - 8, joyUp.top - 26,
                               pressBox.right + 8 - (pressBox.left - 4 - kLeftCaptionWidth - 8),
                               pressBox.bottom + 8 - (joyUp.top - 26));
    Panel(s, joystickPanel);
    s.Text(QRectF(joystickPanel.left() + 8, joystickPanel.top() + 3, joystickPanel.width() - 16, 20),
           Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Joystick"), 14, true);

    const PageRect& motionUp = SlotRect("Motion Up");
    const PageRect& motionRight = SlotRect("Motion Right");
    const PageRect& motionDown = SlotRect("Motion Down");
    const QRectF motionPanel(motionRight.left - 30, motionUp.top - 24, zx::kPageWidth - 8 - (motionRight.left - 30),
                             motionDown.bottom + 6 - (motionUp.top - 24));
    Panel(s, motionPanel);
    s.Text(QRectF(motionPanel.left() + 8, motionPanel.top() + 3, 170, 20), Qt::AlignLeft | Qt::AlignVCenter,
           QStringLiteral("Motion Definition"), 14, true);
    const PageRect& motionLeft = SlotRect("Motion Left");
    TiltPicture(s, QPointF(motionUp.left - 56, CentreY(motionUp)), 0, 0.7, QPointF(0, -1));
    TiltPicture(s, QPointF(motionLeft.left - 56, CentreY(motionLeft)), -28, 1, QPointF(-1, 0));
    TiltPicture(s, QPointF(motionRight.right + 30, CentreY(motionRight)), 28, 1, QPointF(1, 0));
    TiltPicture(s, QPointF(motionDown.right + 30, CentreY(motionDown)), 0, 0.7, QPointF(0, 1));

    PcLeftUnit(s);
    PcMouse(s);
    GaugeFrame(s, zx::pc::GaugeRect, zx::pc::MeterRect, zx::pc::MeterNumberRect, 140, 18);
    for (const PcCaption& c : PcCaptions) CaptionedBox(s, c);

    for (const zx::PageCommand& c : zx::pc::Commands)
        Button(s, F(c.rect), QString::fromUtf8(c.caption), true, c.captionPixels);
    return s.Finish();
}

QImage PcButton(int command, Pass& pass) {
    const zx::PageCommand& c = zx::pc::Commands[command];
    const zx::ImageSize size = c.pictureSize;
    Sheet s(QStringLiteral("PC button %1").arg(command), size.width, size.height, false, pass);
    // Drawn to fill the image, which the page stretches into the button's rectangle.
    Button(s, QRectF(0, 0, size.width, size.height), QString::fromUtf8(c.caption), false, c.captionPixels);
    return s.Finish();
}

// ---------------------------------------------------------------------------------------------
// PS3 Setup

// Where each key position's control lies on the device picture, and how its line runs from the
// position's box (the first point) to the control (the last).
struct PositionArt {
    QPainterPath control;
    std::vector<QPointF> leader;
};

struct Ps3Device {
    QPainterPath mouse;
    QPainterPath unit;
    std::array<PositionArt, zx::kPs3PositionCount> positions;
};

Ps3Device MakePs3Device() {
    using zx::PositionRects;
    Ps3Device d;
    const QRectF mouse(115, 150, 315, 102);
    d.mouse = RoundRect(mouse, 50);
    const QRectF unit(118, 390, 200, 140);
    d.unit = RoundRect(unit, 28);

    // Mouse: the two front buttons make up its front end, the wheel sits just behind them.
    QPainterPath front;
    front.addRect(QRectF(mouse.left(), mouse.top(), 36, mouse.height()));
    front = front.intersected(d.mouse);
    QPainterPath upperHalf, lowerHalf;
    upperHalf.addRect(QRectF(mouse.left(), mouse.top(), 36, mouse.height() / 2 - 1));
    lowerHalf.addRect(QRectF(mouse.left(), mouse.center().y() + 1, 36, mouse.height() / 2 - 1));
    const QPointF upperFront(mouse.left() + 18, mouse.center().y() - 22);
    const QPointF lowerFront(mouse.left() + 18, mouse.center().y() + 22);
    const QPointF wheel(mouse.left() + 57, mouse.center().y());
    const QPointF triangle(267, 222), square(331, 222), cross(393, 222), circle(393, 178);

    // Left-hand unit: triggers on its left edge, D-pad, joystick.
    const QPointF dpad(250, 432);
    const qreal arm = 18;
    const QPointF stick(292, 506);
    const QRectF upperTrigger(unit.left() - 7, 436, 14, 22), lowerTrigger(unit.left() - 7, 488, 14, 22);

    auto at = [&](int position, QPainterPath control, std::vector<QPointF> leader) {
        d.positions[position] = PositionArt{std::move(control), std::move(leader)};
    };
    const auto& P = PositionRects;
    at(0, Circle(stick, 16), {LeftMid(P[0]), QPointF(stick.x(), CentreY(P[0]))});
    at(1, RoundRect(upperTrigger, 4), {RightMid(P[1]), QPointF(upperTrigger.left(), CentreY(P[1]))});
    at(2, RoundRect(lowerTrigger, 4), {RightMid(P[2]), QPointF(lowerTrigger.left(), CentreY(P[2]))});
    const QPointF left = dpad - QPointF(arm, 0), down = dpad + QPointF(0, arm);
    const QPointF up = dpad - QPointF(0, arm), right = dpad + QPointF(arm, 0);
    auto pad = [&](QPointF c) { return RoundRect(QRectF(c.x() - 8, c.y() - 8, 16, 16), 3); };
    at(3, pad(left), {LeftMid(P[3]), QPointF(left.x(), CentreY(P[3])), left});
    at(4, pad(down), {TopMid(P[4]), QPointF(CentreX(P[4]), down.y()), down});
    at(5, pad(up), {RightMid(P[5]), QPointF(up.x(), CentreY(P[5])), up});
    at(6, pad(right), {RightMid(P[6]), QPointF(right.x() + 32, CentreY(P[6])), QPointF(right.x() + 32, right.y()), right});
    at(7, lowerHalf.intersected(front), {RightMid(P[7]), QPointF(mouse.left() - 9, CentreY(P[7])),
                                         QPointF(mouse.left() - 9, lowerFront.y()), lowerFront});
    at(8, upperHalf.intersected(front), {RightMid(P[8]), QPointF(mouse.left() - 3, CentreY(P[8])),
                                         QPointF(mouse.left() - 3, upperFront.y()), upperFront});
    at(9, Circle(square, 11), {TopMid(P[9]), square});
    at(10, Circle(cross, 11), {TopMid(P[10]), cross});
    at(11, Circle(triangle, 11), {TopMid(P[11]), triangle});
    at(12, Circle(circle, 11), {BottomMid(P[12]), circle});
    at(13, RoundRect(QRectF(wheel.x() - 12, wheel.y() - 6, 24, 12), 5),
       {RightMid(P[13]), QPointF(wheel.x(), CentreY(P[13])), wheel});
    return d;
}

void Ps3DevicePicture(Sheet& s, const Ps3Device& d) {
    QPainter& p = s.p();
    Body(s, d.mouse);
    Body(s, d.unit);
    // Decorations that no key position stands for: the unit's Select and PS buttons.
    ControlShape(s, RoundRect(QRectF(150, 408, 24, 9), 4));
    ControlShape(s, Circle(QPointF(170, 480), 8));
    ControlShape(s, Cross(QPointF(250, 432), 26, 16));

    for (const PositionArt& a : d.positions) Leader(s, a.leader.data(), static_cast<int>(a.leader.size()));
    for (const PositionArt& a : d.positions) ControlShape(s, a.control);
    const std::array<std::pair<int, Mark>, 4> marks{
        {{9, Mark::Square}, {10, Mark::Cross}, {11, Mark::Triangle}, {12, Mark::Circle}}};
    for (const auto& [position, mark] : marks)
        FaceMark(p, mark, d.positions[position].control.boundingRect().center(), 10, 1.8);

    // The key-position boxes the icons are dropped on.
    for (const PageRect& r : zx::PositionRects) {
        s.Reserve(F(r));
        p.setBrush(QColor(0, 0, 0, 70));
        p.setPen(QPen(QColor(232, 238, 252), 1, Qt::DashLine));
        p.drawRect(F(r).adjusted(0.5, 0.5, -0.5, -0.5));
    }
    p.setBrush(Qt::NoBrush);
}

void SensitivityStep(QPainter& p, const PageRect& r, bool lit) {
    const QRectF knob = F(r).adjusted(lit ? 1 : 3, lit ? 2 : 5, lit ? -1 : -3, lit ? -2 : -5);
    QLinearGradient fill(knob.topLeft(), knob.bottomLeft());
    fill.setColorAt(0, lit ? colour::LitLight : colour::Unlit.lighter(115));
    fill.setColorAt(1, lit ? colour::LitDark : colour::Unlit.darker(115));
    p.setBrush(fill);
    p.setPen(QPen(lit ? colour::LitDark.darker(160) : colour::UnlitEdge, 1));
    p.drawRoundedRect(knob.adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
    if (lit) {
        p.setPen(QPen(QColor(255, 255, 255, 150), 1));
        p.drawLine(QPointF(knob.left() + 4, knob.center().y() - 2.5), QPointF(knob.right() - 4, knob.center().y() - 2.5));
        p.drawLine(QPointF(knob.left() + 4, knob.center().y() + 1.5), QPointF(knob.right() - 4, knob.center().y() + 1.5));
    }
    p.setBrush(Qt::NoBrush);
}

void FiringStep(QPainter& p, const PageRect& r, bool lit) {
    const QRectF bar = F(r).adjusted(2, 3, -2, -3);
    p.setBrush(lit ? colour::LitLight : colour::Unlit);
    p.setPen(QPen(lit ? colour::LitDark : colour::UnlitEdge, 1));
    p.drawRect(bar.adjusted(0.5, 0.5, -0.5, -0.5));
    p.setBrush(Qt::NoBrush);
}

void Scales(Sheet& s) {
    using zx::ps3::FiringRects;
    using zx::ps3::SensitivityRects;
    QPainter& p = s.p();
    const PageRect& high = SensitivityRects[2];
    const PageRect& low = SensitivityRects[0];
    p.setPen(QPen(QColor(10, 16, 30), 5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(CentreX(high), CentreY(high)), QPointF(CentreX(low), CentreY(low)));
    for (std::size_t i = 0; i < SensitivityRects.size(); ++i) {
        const PageRect& r = SensitivityRects[i];
        SensitivityStep(p, r, false);
        s.Text(QRectF(r.right + 6, r.top, 46, r.Height()), Qt::AlignLeft | Qt::AlignVCenter,
               QString::fromUtf8(zx::SensitivityNames[i]), 13, false);
    }
    s.Text(QRectF(CentreX(high) - 42, high.top - 26, 84, 20), Qt::AlignCenter, QStringLiteral("Sensitivity"), 13, true);

    const PageRect& fast = FiringRects.back();
    const PageRect& slow = FiringRects.front();
    p.setPen(QPen(QColor(10, 16, 30), 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(CentreX(fast), CentreY(fast)), QPointF(CentreX(slow), CentreY(slow)));
    for (std::size_t i = 0; i < FiringRects.size(); ++i) {
        const PageRect& r = FiringRects[i];
        FiringStep(p, r, false);
        s.Text(QRectF(r.right + 5, CentreY(r) - 7, 22, 14), Qt::AlignLeft | Qt::AlignVCenter,
               QString::number(i + 2), 11, false);
    }
    s.Text(QRectF(CentreX(fast) - 46, fast.top - 26, 92, 20), Qt::AlignCenter, QStringLiteral("Firing Speed"), 13,
           true);
    s.Text(QRectF(CentreX(slow) - 36, slow.bottom + 3, 72, 16), Qt::AlignCenter, QStringLiteral("times/Sec"), 12,
           false);
}

QImage Ps3Background(const Ps3Device& device, Pass& pass) {
    Sheet s(QStringLiteral("PS3 background"), zx::kPageWidth, zx::kPageHeight, true, pass);
    PageFrame(s, false);
    Ps3DevicePicture(s, device);

    using namespace zx::ps3;
    // The panel with both scales and the gauge.
    const qreal panelLeft = SensitivityRects[0].left - 28;
    const QRectF scalesPanel(panelLeft, 72, zx::kPageWidth - 6 - panelLeft, FiringRects[0].bottom + 30 - 72);
    Panel(s, scalesPanel);
    Scales(s);
    GaugeFrame(s, GaugeRect, MeterRect, MeterNumberRect, 100, 34);

    // The palette the icons rest in: a well for each.
    QRectF palette;
    for (const PageRect& r : HomeRects) palette = palette.isNull() ? F(r) : palette.united(F(r));
    Panel(s, palette.adjusted(-12, -12, 12, 12));
    QPainter& p = s.p();
    for (const PageRect& r : HomeRects) {
        p.setPen(QPen(QColor(255, 255, 255, 40), 1));
        p.setBrush(QColor(0, 0, 0, 60));
        p.drawRoundedRect(F(r).adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
    }
    p.setBrush(Qt::NoBrush);

    for (const zx::PageCommand& c : Commands) Button(s, F(c.rect), QString::fromUtf8(c.caption), true, c.captionPixels);
    return s.Finish();
}

QImage Ps3Highlight(const Ps3Device& device, int position, Pass& pass) {
    Sheet s(QStringLiteral("highlight %1").arg(position), zx::kPageWidth, zx::kPageHeight, false, pass);
    QPainter& p = s.p();
    const PositionArt& a = device.positions[position];
    const QRectF b = a.control.boundingRect();
    const qreal radius = std::max(b.width(), b.height()) / 2 + 14;
    QRadialGradient glow(b.center(), radius);
    QColor inner = colour::Glow, outer = colour::Glow;
    inner.setAlpha(210);
    outer.setAlpha(0);
    glow.setColorAt(0, inner);
    glow.setColorAt(0.55, QColor(255, 214, 64, 120));
    glow.setColorAt(1, outer);
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(b.center(), radius, radius);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 236, 140), 2));
    p.drawPath(a.control);
    p.setPen(QPen(colour::Glow, 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(a.leader.data(), static_cast<int>(a.leader.size()));
    p.drawRect(F(zx::PositionRects[position]).adjusted(-1, -1, 1, 1));
    return s.Finish();
}

QImage Ps3Icon(int code, Pass& pass) {
    static const std::array<const char*, zx::kPs3ButtonCount> names{
        "L3", "L1", "L2", "Left", "Down", "Up", "Right", "R1", "R2", "Square", "Cross", "Triangle", "Circle", "R3"};
    Sheet s(QStringLiteral("icon %1").arg(names[code]), 29, 29, false, pass);
    QPainter& p = s.p();
    const QRectF r(0.5, 0.5, 28, 28);
    QLinearGradient fill(r.topLeft(), r.bottomLeft());
    fill.setColorAt(0, QColor(82, 88, 104));
    fill.setColorAt(1, QColor(26, 28, 36));
    p.setBrush(fill);
    p.setPen(QPen(QColor(196, 202, 216), 1));
    p.drawRoundedRect(r, 6, 6);
    p.setBrush(Qt::NoBrush);
    const QPointF c(14.5, 14.5);
    auto arrow = [&](QPointF dir) {
        const QPointF side(-dir.y(), dir.x());
        const QPointF tri[3] = {c + dir * 7, c - dir * 5 + side * 7, c - dir * 5 - side * 7};
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(240, 242, 248));
        p.drawPolygon(tri, 3);
        p.setBrush(Qt::NoBrush);
    };
    switch (code) {
        case 3: arrow(QPointF(-1, 0)); break;
        case 4: arrow(QPointF(0, 1)); break;
        case 5: arrow(QPointF(0, -1)); break;
        case 6: arrow(QPointF(1, 0)); break;
        case 9: FaceMark(p, Mark::Square, c, 14, 2.2); break;
        case 10: FaceMark(p, Mark::Cross, c, 13, 2.4); break;
        case 11: FaceMark(p, Mark::Triangle, c + QPointF(0, 0.5), 15, 2.2); break;
        case 12: FaceMark(p, Mark::Circle, c, 15, 2.2); break;
        default: s.Text(QRectF(0, 0, 29, 29), Qt::AlignCenter, QString::fromUtf8(names[code]), 13, true); break;
    }
    return s.Finish();
}

template <typename Draw>
QImage Ps3Layer(const QString& name, Pass& pass, Draw draw) {
    Sheet s(name, zx::kPageWidth, zx::kPageHeight, false, pass);
    draw(s);
    return s.Finish();
}

// ---------------------------------------------------------------------------------------------

// The window icon's sizes, each drawn at its own size from the one design below, laid out on
// 256 units: its frame stays at least a whole pixel wide and on whole pixels at the small sizes.
constexpr std::array<int, 4> kWindowIconSizes{16, 32, 48, 256};

QString WindowIconName(int size) { return QStringLiteral("window_icon_%1").arg(size); }

QImage WindowIcon(int size, Pass& pass) {
    Sheet s(QStringLiteral("window icon %1").arg(size), size, size, false, pass);
    QPainter& p = s.p();
    const qreal unit = size / 256.0;
    const qreal margin = std::floor(4 * unit);
    const qreal pen = std::max<qreal>(1, std::round(8 * unit));
    const QRectF frame(margin + pen / 2, margin + pen / 2, size - 2 * margin - pen, size - 2 * margin - pen);
    QLinearGradient fill(0, 0, 0, size);
    fill.setColorAt(0, colour::PageTop.lighter(125));
    fill.setColorAt(1, colour::PageBottom);
    p.setBrush(fill);
    p.setPen(QPen(colour::BarLight, pen));
    p.drawRoundedRect(frame, 44 * unit, 44 * unit);
    s.Text(frame, Qt::AlignCenter, QStringLiteral("Z"), qRound(190 * unit), true);
    return s.Finish();
}

QImage SelectionHighlight(int scale) {
    const zx::ImageSize size = zx::pc::SelectionHighlightSize;
    QImage image(size.width * scale, size.height * scale, QImage::Format_RGB32);
    const zx::pc::Rgb c = zx::pc::kSelectionHighlightColour;
    image.fill(QColor(c.red, c.green, c.blue));
    image.setDevicePixelRatio(scale);
    return image;
}

// The smallest rectangle holding every pixel that shows (alpha above zero); empty for none.
QRect VisibleBounds(const QImage& image) {
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    QRect shown;
    for (int y = 0; y < argb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        int left = -1, right = -1;
        for (int x = 0; x < argb.width(); ++x) {
            if (qAlpha(line[x]) == 0) continue;
            if (left < 0) left = x;
            right = x;
        }
        if (left >= 0) shown |= QRect(left, y, right - left + 1, 1);
    }
    return shown;
}

// A file of the skin: its PNG, and where that picture sits in the whole one it was cut from, in
// page pixels whatever the scale; the PNG has `scale` pixels to each of them.
struct SkinFileData {
    QString name;
    QByteArray png;
    QRect placed;   // the stored picture's rectangle within the whole one
    QSize natural;  // the whole picture's size
    int scale;
    qsizetype upperBand = 0;  // bytes of the upper half's PNG when stored in two bands
};

// "<base>.png" at 1x, "<base>@2x.png" at 2x.
QString FileName(const QString& base, int scale) {
    return scale == 1 ? base + QStringLiteral(".png") : QStringLiteral("%1@%2x.png").arg(base).arg(scale);
}

// Full-page layers are transparent but for what they show; only that part is kept, so that
// decoding and every paint touch nothing else. Pictures drawn scaled keep their whole size.
bool IsFullPageLayer(const QImage& image, int scale) {
    return image.hasAlphaChannel() && image.size() == QSize(zx::kPageWidth, zx::kPageHeight) * scale;
}

void AppendPngBytes(png_structp png, png_bytep data, png_size_t length) {
    static_cast<QByteArray*>(png_get_io_ptr(png))->append(reinterpret_cast<const char*>(data), static_cast<qsizetype>(length));
}

// Rows are stored unfiltered: the skin is flat colour, so the strongest compression alone keeps
// the files as small as libpng's own choice of row filters does, and the program decodes them in
// under half the time (the 2x backgrounds in 9 ms instead of 24, with most of the saving in
// undoing the per-row filters). Opaque pictures are stored as RGB, others as straight RGBA.
QByteArray EncodePng(const QImage& image) {
    const bool alpha = image.hasAlphaChannel();
    const QImage rows = image.convertToFormat(alpha ? QImage::Format_RGBA8888 : QImage::Format_RGB888);
    QByteArray out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        return {};
    }
    // libpng reports its errors by a long jump back here; nothing with a destructor is made below.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return {};
    }
    png_set_write_fn(png, &out, AppendPngBytes, nullptr);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_set_compression_level(png, 9);
    png_set_IHDR(png, info, static_cast<png_uint_32>(rows.width()), static_cast<png_uint_32>(rows.height()), 8,
                 alpha ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_BASE, PNG_FILTER_TYPE_BASE);
    png_write_info(png, info);
    for (int y = 0; y < rows.height(); ++y) png_write_row(png, rows.constScanLine(y));
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return out;
}

// Writes the PNG (for the resource file and the Windows icon) and keeps it for the program's
// own copy (skin_files.cpp). A layer is cut on whole page pixels, so that at any scale it lands
// on whole page pixels: a 2x cut may keep a transparent pixel row or column at an edge.
bool Write(const QImage& image, int scale, const QString& path, std::vector<SkinFileData>& files) {
    const QSize natural = image.size() / scale;
    QRect placed(QPoint(), natural);
    if (IsFullPageLayer(image, scale)) {
        const QRect shown = VisibleBounds(image);
        if (shown.isEmpty()) {
            std::fprintf(stderr, "%s shows nothing\n", qPrintable(path));
            return false;
        }
        placed = QRect(QPoint(shown.left() / scale, shown.top() / scale),
                       QPoint(shown.right() / scale, shown.bottom() / scale));
    }
    const QRect cut(placed.topLeft() * scale, placed.size() * scale);
    const QByteArray png = EncodePng(cut == image.rect() ? image : image.copy(cut));
    QSaveFile file(path);
    if (png.isEmpty() || !file.open(QIODevice::WriteOnly) || file.write(png) != png.size() || !file.commit()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    SkinFileData data{QFileInfo(path).fileName(), png, placed, natural, scale};
    // The 2x page backgrounds are what the first paint at 2x waits for: the program's copy holds
    // each as its upper and lower half, which two threads decode at once. At 1x one thread decodes
    // a background before the window is ready.
    if (!image.hasAlphaChannel() && natural == QSize(zx::kPageWidth, zx::kPageHeight) && scale > 1) {
        const int upperRows = image.height() / 2;
        const QByteArray upper = EncodePng(image.copy(0, 0, image.width(), upperRows));
        const QByteArray lower = EncodePng(image.copy(0, upperRows, image.width(), image.height() - upperRows));
        if (upper.isEmpty() || lower.isEmpty()) {
            std::fprintf(stderr, "cannot encode %s in two bands\n", qPrintable(path));
            return false;
        }
        data.png = upper + lower;
        data.upperBand = upper.size();
    }
    files.push_back(std::move(data));
    return true;
}

// The files as C++ data, found by name without a resource system: one array per scale, the
// files one after the other, and a table sorted by name. The 1x files lie together, apart from
// the 2x ones: reading one set touches none of the other's pages.
QString SkinFilesSource(std::vector<SkinFileData> files) {
    std::sort(files.begin(), files.end(), [](const SkinFileData& a, const SkinFileData& b) { return a.name < b.name; });
    std::map<int, QString> arrays;    // by scale
    std::map<int, qsizetype> filled;  // bytes in each array so far
    QString table;
    for (const SkinFileData& f : files) {
        QString& bytes = arrays[f.scale];
        qsizetype& at = filled[f.scale];
        bytes += QStringLiteral("\n    // %1").arg(f.name);
        for (qsizetype b = 0; b < f.png.size(); ++b) {
            if (b % 24 == 0) bytes += QStringLiteral("\n    ");
            bytes += QString::number(static_cast<uchar>(f.png[b])) + QLatin1Char(',');
        }
        table += QStringLiteral("    {\"%1\", kScale%2 + %3, %4, %5, %6, %7, %8, %2, %9},\n")
                     .arg(f.name)
                     .arg(f.scale)
                     .arg(at)
                     .arg(f.png.size())
                     .arg(f.placed.left())
                     .arg(f.placed.top())
                     .arg(f.natural.width())
                     .arg(f.natural.height())
                     .arg(f.upperBand);
        at += f.png.size();
    }
    QString data;
    for (const auto& [scale, bytes] : arrays)
        data += QStringLiteral("alignas(16) const unsigned char kScale%1[] = {%2\n};\n").arg(scale).arg(bytes);
    return QStringLiteral("// Written by zx_skin_generator: the skin's files, by name.\n"
                          "#include \"resources/skin/skin_files.h\"\n\n"
                          "namespace zx {\nnamespace {\n%1}  // namespace\n\n"
                          "const SkinFile kSkinFiles[] = {\n%2};\n"
                          "const std::size_t kSkinFileCount = %3;\n\n}  // namespace zx\n")
        .arg(data, table)
        .arg(files.size());
}

bool WriteText(const QString& text, const QString& path) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text.toUtf8()) < 0 || !file.commit()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

// Every picture drawn, by name with its icon size (0 for a page picture), against the picture
// list: the build expects the files the list names, so each difference either way is an error.
bool MatchesPictureList(const std::map<std::string, int>& drawn, const zx::PictureList& list) {
    const auto kind = [](int iconSize) {
        return iconSize == 0 ? std::string("a page picture") : "a " + std::to_string(iconSize) + "-pixel icon";
    };
    std::map<std::string, int> listed;
    for (const zx::SkinPicture& picture : list.pictures) listed.emplace(picture.name, picture.iconSize);
    bool same = true;
    for (const auto& [name, size] : listed) {
        const auto found = drawn.find(name);
        if (found == drawn.end()) {
            std::fprintf(stderr, "the picture list names %s, which is never drawn\n", name.c_str());
            same = false;
        } else if (found->second != size) {
            std::fprintf(stderr, "the picture list has %s as %s, but it is drawn as %s\n", name.c_str(),
                         kind(size).c_str(), kind(found->second).c_str());
            same = false;
        }
    }
    for (const auto& [name, size] : drawn) {
        if (listed.count(name) != 0) continue;
        std::fprintf(stderr, "%s is drawn (%s) but missing from the picture list\n", name.c_str(), kind(size).c_str());
        same = false;
    }
    return same;
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <picture list> <output directory>\n", argv[0]);
        return 2;
    }
    const zx::PictureList list = zx::ReadPictureList(argv[1]);
    if (!list.error.empty()) {
        std::fprintf(stderr, "%s\n", list.error.c_str());
        return 1;
    }
    const QDir out(QString::fromLocal8Bit(argv[2]));
    if (!out.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "cannot create %s\n", argv[2]);
        return 1;
    }

    for (const zx::PcSlotInfo& slot : zx::PcSlots) {
        if (!slot.HasLabel()) continue;
        bool captioned = false;
        for (const PcCaption& c : PcCaptions) captioned = captioned || c.control == slot.control;
        if (!captioned) {
            std::fprintf(stderr, "label %.*s has no caption\n", static_cast<int>(slot.control.size()),
                         slot.control.data());
            return 1;
        }
    }

    // Every page picture at 1x and at 2x, from the same tables; the texts are checked once.
    std::vector<QString> problems, sameAgain;
    bool ok = true;
    std::vector<SkinFileData> files;
    std::map<std::string, int> drawn;  // name, icon size
    const auto write = [&](const QImage& image, int scale, const QString& name, int iconSize = 0) {
        ok = Write(image, scale, out.filePath(FileName(name, scale)), files) && ok;
        drawn[name.toStdString()] = iconSize;
    };
    for (int scale : {1, 2}) {
        Pass pass{scale, scale == 1 ? problems : sameAgain};
        std::map<QString, QImage> images;
        bool duplicate = false;
        auto add = [&](const char* name, QImage image) {
            duplicate = !images.emplace(QString::fromLatin1(name), std::move(image)).second || duplicate;
        };

        for (int i = 0; i < zx::pc::kCommandCount; ++i) add(zx::pc::PcImages[i], PcButton(i, pass));
        add(zx::pc::PcImages[zx::pc::kBackgroundSlot], PcBackground(pass));

        using namespace zx::ps3;
        const Ps3Device device = MakePs3Device();
        for (int k = 0; k < static_cast<int>(zx::kPs3PositionCount); ++k)
            add(Ps3Images[kHighlightSlot + k], Ps3Highlight(device, k, pass));
        add(Ps3Images[kBackgroundSlot], Ps3Background(device, pass));
        for (int code = 0; code < static_cast<int>(zx::kPs3ButtonCount); ++code)
            add(Ps3Images[kIconSlot + code], Ps3Icon(code, pass));
        for (int j = 0; j < static_cast<int>(SensitivityRects.size()); ++j)
            add(Ps3Images[kKnobSlot + j], Ps3Layer(QStringLiteral("knob %1").arg(j), pass, [&](Sheet& s) {
                    SensitivityStep(s.p(), SensitivityRects[j], true);
                }));
        for (int i = 0; i < static_cast<int>(FiringRects.size()); ++i)
            add(Ps3Images[kStepSlot + i], Ps3Layer(QStringLiteral("step %1").arg(i), pass, [&](Sheet& s) {
                    FiringStep(s.p(), FiringRects[i], true);
                }));
        for (int i = 0; i < kCommandCount; ++i)
            add(Ps3Images[kCommandSlot + i], Ps3Layer(QStringLiteral("command %1").arg(i), pass, [&](Sheet& s) {
                    Button(s, F(Commands[i].rect), QString::fromUtf8(Commands[i].caption), false, Commands[i].captionPixels);
                }));

        if (duplicate) {
            std::fprintf(stderr, "the image tables give one skin name to two pictures\n");
            return 1;
        }
        for (const auto& [name, image] : images) write(image, scale, name);
        write(SelectionHighlight(scale), scale, QString::fromLatin1(zx::pc::kSelectionHighlightPicture));
    }
    // The window icon comes in pixel sizes rather than scales, each drawn at its size.
    Pass icons{1, problems};
    for (int size : kWindowIconSizes) write(WindowIcon(size, icons), 1, WindowIconName(size), size);
    for (const QString& problem : problems) std::fprintf(stderr, "warning: %s\n", qPrintable(problem));
    if (!MatchesPictureList(drawn, list)) return 1;
    ok = WriteText(SkinFilesSource(files), out.filePath(QStringLiteral("skin_files.cpp"))) && ok;
    return ok ? 0 : 1;
}
