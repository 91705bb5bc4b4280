/*
 * Paints the PS3 page as a background and a set of pictures that match it. MakePs3Device works out
 * the control shapes and leader lines in page pixels; the background and the highlights must be
 * given the same device, or a highlight would miss its control. The background shows the scale
 * steps unlit and the command buttons pressed, and the knob, firing step and command layers draw
 * the same pieces lit or raised at the same page coordinates. Each picture has its own Sheet,
 * which adds its text problems to the pass.
 */
#include "tools/skin_generator/ps3_art.h"

#include <QLinearGradient>
#include <QRadialGradient>

#include <algorithm>

#include "ui/skin/page_geometry.h"

namespace zx::art {

// The index of an entry in `positions` is also its index in PositionRects. Every position needs a
// leader with points in it, because Leader reads the first one without checking the count.
Ps3Device MakePs3Device() {
    using zx::PositionRects;
    Ps3Device d;
    const QRectF mouse(115, 150, 315, 102);
    d.mouse = RoundRect(mouse, 50);
    const QRectF unit(118, 390, 200, 140);
    d.unit = RoundRect(unit, 28);

    // Mouse: the two front buttons make up its front end, the wheel sits just behind them.
    QPainterPath front;
    // Cutting the 36 pixel strip with the mouse's outline gives the front buttons its rounded
    // corners. The halves cover y 150 to 200 and 202 to 252, leaving a 2 pixel gap between the
    // buttons.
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
    // Pad centres lie 18 from the D-pad's centre and reach 8 further, to 26: the arm length of the
    // cross that Ps3DevicePicture draws at the same fixed centre. Move or resize both together.
    const qreal arm = 18;
    const QPointF stick(292, 506);
    const QRectF upperTrigger(unit.left() - 7, 436, 14, 22), lowerTrigger(unit.left() - 7, 488, 14, 22);

    auto at = [&](int position, QPainterPath control, std::vector<QPointF> leader) {
        d.positions[position] = PositionArt{std::move(control), std::move(leader)};
    };
    const auto& P = PositionRects;
    // The first three leaders are level lines at their box's centre height, so they meet the
    // control only while the box stands level with it.
    at(0, Circle(stick, 16), {LeftMid(P[0]), QPointF(stick.x(), CentreY(P[0]))});
    at(1, RoundRect(upperTrigger, 4), {RightMid(P[1]), QPointF(upperTrigger.left(), CentreY(P[1]))});
    at(2, RoundRect(lowerTrigger, 4), {RightMid(P[2]), QPointF(lowerTrigger.left(), CentreY(P[2]))});
    const QPointF left = dpad - QPointF(arm, 0), down = dpad + QPointF(0, arm);
    const QPointF up = dpad - QPointF(0, arm), right = dpad + QPointF(arm, 0);
    auto pad = [&](QPointF c) { return RoundRect(QRectF(c.x() - 8, c.y() - 8, 16, 16), 3); };
    // The D-pad leaders bend so that they run level or upright: this one goes along to the pad's
    // column, then up or down to its centre.
    at(3, pad(left), {LeftMid(P[3]), QPointF(left.x(), CentreY(P[3])), left});
    at(4, pad(down), {TopMid(P[4]), QPointF(CentreX(P[4]), down.y()), down});
    at(5, pad(up), {RightMid(P[5]), QPointF(up.x(), CentreY(P[5])), up});
    // The upright part stands at x = 300, beyond the pad's right edge at 276, and the line comes
    // back to the pad from the right.
    at(6, pad(right), {RightMid(P[6]), QPointF(right.x() + 32, CentreY(P[6])), QPointF(right.x() + 32, right.y()), right});
    // The two front-button leaders pass the mouse's left edge (115) at x = 106 and x = 112, so
    // their upright parts stay apart.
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

namespace {

// Paints from back to front: bodies, decorations, leaders, controls, face marks, then the position
// boxes.
void Ps3DevicePicture(Sheet& s, const Ps3Device& d) {
    QPainter& p = s.p();
    Body(s, d.mouse);
    Body(s, d.unit);
    // Decorations that no key position stands for: the unit's Select and PS buttons.
    ControlShape(s, RoundRect(QRectF(150, 408, 24, 9), 4));
    ControlShape(s, Circle(QPointF(170, 480), 8));
    ControlShape(s, Cross(QPointF(250, 432), 26, 16));

    // All leaders go down before any control, so the opaque controls hide the line ends that run
    // on to their centres.
    for (const PositionArt& a : d.positions) Leader(s, a.leader.data(), static_cast<int>(a.leader.size()));
    for (const PositionArt& a : d.positions) ControlShape(s, a.control);
    const std::array<std::pair<int, Mark>, 4> marks{
        {{9, Mark::Square}, {10, Mark::Cross}, {11, Mark::Triangle}, {12, Mark::Circle}}};
    // The centre is taken from the control's own shape, so a mark follows its button when that is
    // moved.
    for (const auto& [position, mark] : marks)
        FaceMark(p, mark, d.positions[position].control.boundingRect().center(), 10, 1.8);

    // The key-position boxes the icons are dropped on.
    for (const PageRect& r : zx::PositionRects) {
        // Check compares a text only with the boxes reserved so far, so these must be reserved
        // before the scales and command buttons bring their captions.
        s.Reserve(F(r));
        p.setBrush(QColor(0, 0, 0, 70));
        p.setPen(QPen(QColor(232, 238, 252), 1, Qt::DashLine));
        // The half-pixel inset puts the 1 pixel pen on pixel centres, which keeps the lines sharp
        // at scale 1.
        p.drawRect(F(r).adjusted(0.5, 0.5, -0.5, -0.5));
    }
    // The painter is shared by everything drawn on the sheet; a brush left set would fill the next
    // outline drawn.
    p.setBrush(Qt::NoBrush);
}

void SensitivityStep(QPainter& p, const PageRect& r, bool lit) {
    // The lit knob is 2 pixels wider on each side and 3 taller at top and bottom than the unlit
    // one, so its layer covers the resting knob completely.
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
    // Lit and unlit bars have the same outline, so a lit layer replaces the resting bar exactly.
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
    // Step 2 is taken as the high end and step 0 as the low end; the rail joins their centres and
    // is drawn first so that the steps sit on it.
    const PageRect& high = SensitivityRects[2];
    const PageRect& low = SensitivityRects[0];
    p.setPen(QPen(QColor(10, 16, 30), 5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(CentreX(high), CentreY(high)), QPointF(CentreX(low), CentreY(low)));
    for (std::size_t i = 0; i < SensitivityRects.size(); ++i) {
        const PageRect& r = SensitivityRects[i];
        SensitivityStep(p, r, false);
        s.Caption(QRectF(r.right + 6, r.top, 46, r.Height()), Qt::AlignLeft | Qt::AlignVCenter,
                  zx::SensitivityNames[i], 13, false);
    }
    s.Caption(QRectF(CentreX(high) - 42, high.top - 26, 84, 20), Qt::AlignCenter,
              QT_TRANSLATE_NOOP("Page", "Sensitivity"), 13, true);

    const PageRect& fast = FiringRects.back();
    const PageRect& slow = FiringRects.front();
    p.setPen(QPen(QColor(10, 16, 30), 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(CentreX(fast), CentreY(fast)), QPointF(CentreX(slow), CentreY(slow)));
    for (std::size_t i = 0; i < FiringRects.size(); ++i) {
        const PageRect& r = FiringRects[i];
        FiringStep(p, r, false);
        // Step 0 is labelled 2, step 1 is labelled 3 and so on. The digits are painted into the
        // picture with Text, while the words around them are Captions left for the page to draw.
        s.Text(QRectF(r.right + 5, CentreY(r) - 7, 22, 14), Qt::AlignLeft | Qt::AlignVCenter,
               QString::number(i + 2), 11, false);
    }
    s.Caption(QRectF(CentreX(fast) - 46, fast.top - 26, 92, 20), Qt::AlignCenter,
              QT_TRANSLATE_NOOP("Page", "Firing Speed"), 13, true);
    s.Caption(QRectF(CentreX(slow) - 36, slow.bottom + 3, 72, 16), Qt::AlignCenter,
              QT_TRANSLATE_NOOP("Page", "times/Sec"), 12, false);
}

template <typename Draw>
QImage Ps3Layer(const QString& name, Pass& pass, Draw draw) {
    // A transparent sheet of full page size lets `draw` use the layout's coordinates unchanged.
    Sheet s(name, zx::kPageWidth, zx::kPageHeight, false, pass);
    draw(s);
    return s.Finish();
}

}  // namespace

QImage Ps3Background(const Ps3Device& device, Pass& pass) {
    Sheet s(QStringLiteral("PS3 background"), zx::kPageWidth, zx::kPageHeight, true, pass);
    PageFrame(s, ShownTab::Ps3);
    Ps3DevicePicture(s, device);

    using namespace zx::ps3;
    // The panel with both scales and the gauge.
    const qreal panelLeft = SensitivityRects[0].left - 28;
    // The right edge ends 6 pixels short of the page's. The bottom lies 30 below the first firing
    // step, room for the "times/Sec" caption, which ends 19 below it.
    const QRectF scalesPanel(panelLeft, 72, zx::kPageWidth - 6 - panelLeft, FiringRects[0].bottom + 30 - 72);
    Panel(s, scalesPanel);
    Scales(s);
    GaugeFrame(s, GaugeRect, MeterRect, MeterNumberRect, 100, 34);

    // The palette the icons rest in: a well for each.
    QRectF palette;
    // Grows to the bounding box of all the home boxes, the first one replacing the null start. The
    // panel has to be painted before the wells, which stand on it.
    for (const PageRect& r : HomeRects) palette = palette.isNull() ? F(r) : palette.united(F(r));
    Panel(s, palette.adjusted(-12, -12, 12, 12));
    QPainter& p = s.p();
    for (const PageRect& r : HomeRects) {
        p.setPen(QPen(QColor(255, 255, 255, 40), 1));
        p.setBrush(QColor(0, 0, 0, 60));
        p.drawRoundedRect(F(r).adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
    }
    p.setBrush(Qt::NoBrush);

    // The background holds the pressed look; Ps3Command paints the raised one over the same
    // rectangle.
    for (const zx::PageCommand& c : Commands) Button(s, F(c.rect), QString::fromUtf8(c.caption), true, c.captionPixels);
    return s.Finish();
}

// `position` indexes both the device's positions and PositionRects and is not checked here.
QImage Ps3Highlight(const Ps3Device& device, int position, Pass& pass) {
    Sheet s(QStringLiteral("highlight %1").arg(position), zx::kPageWidth, zx::kPageHeight, false, pass);
    QPainter& p = s.p();
    const PositionArt& a = device.positions[position];
    const QRectF b = a.control.boundingRect();
    // The glow reaches 14 pixels past the control's longer half: a face button of radius 11 gets a
    // glow of radius 25.
    const qreal radius = std::max(b.width(), b.height()) / 2 + 14;
    QRadialGradient glow(b.center(), radius);
    QColor inner = colour::Glow, outer = colour::Glow;
    inner.setAlpha(210);
    // The rim keeps the glow's colour and drops only its alpha, so the edge fades out without
    // changing hue.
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
    // Here the leader goes over the control, so its whole run to the last point shows; at 2.5 wide
    // it covers the background's 1.5 line.
    p.drawPolyline(a.leader.data(), static_cast<int>(a.leader.size()));
    p.drawRect(F(zx::PositionRects[position]).adjusted(-1, -1, 1, 1));
    return s.Finish();
}

QImage Ps3Icon(int code, Pass& pass) {
    // Indexed by button code, so the order must agree with the cases below. A name is painted only
    // for codes without a drawn symbol; for the others it just names the sheet in problem reports.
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
        // `dir` must have length 1. The tip lies 7 ahead of the centre and the base 5 behind it, 7
        // to each side: for (-1, 0) the tip is (7.5, 14.5) and the base corners are (19.5, 7.5)
        // and (19.5, 21.5).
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
        // The triangle reaches 7.5 above its centre but only 6 below, so it is set half a pixel
        // lower to look centred.
        case 11: FaceMark(p, Mark::Triangle, c + QPointF(0, 0.5), 15, 2.2); break;
        case 12: FaceMark(p, Mark::Circle, c, 15, 2.2); break;
        default: s.Text(QRectF(0, 0, 29, 29), Qt::AlignCenter, QString::fromUtf8(names[code]), 13, true); break;
    }
    return s.Finish();
}

QImage Ps3Knob(int step, Pass& pass) {
    return Ps3Layer(QStringLiteral("knob %1").arg(step), pass,
                    [&](Sheet& s) { SensitivityStep(s.p(), ps3::SensitivityRects[step], true); });
}

QImage Ps3FiringStep(int step, Pass& pass) {
    // Lights this one step only; the steps before it are not part of the layer.
    return Ps3Layer(QStringLiteral("step %1").arg(step), pass,
                    [&](Sheet& s) { FiringStep(s.p(), ps3::FiringRects[step], true); });
}

QImage Ps3Command(int command, Pass& pass) {
    const PageCommand& c = ps3::Commands[command];
    // The caption goes through Check again, this time without the 1 pixel shift of the pressed
    // look.
    return Ps3Layer(QStringLiteral("command %1").arg(command), pass,
                    [&](Sheet& s) { Button(s, F(c.rect), QString::fromUtf8(c.caption), false, c.captionPixels); });
}

}  // namespace zx::art
