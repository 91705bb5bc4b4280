/*
 * Draws the PC page's background, its command buttons and the label highlight, placing labels by
 * looking up each control's rectangle in zx::PcSlots. PcBackground makes one Sheet and hands it
 * down in turn to the panels, the tilt pictures, the two devices, the gauge frame, the captioned
 * boxes and the buttons. Later shapes lie over earlier ones, so the order of calls is part of the
 * picture. The device bodies stand at fixed page coordinates while their leader lines start at the
 * looked-up boxes, so a moved slot takes its line along but leaves the body where it is.
 */
#include "tools/skin_generator/pc_art.h"

#include <QLinearGradient>
#include <QRadialGradient>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "pc/pc_block.h"
#include "pc/pc_layout.h"
#include "ui/skin/page_geometry.h"

namespace zx::art {

namespace {

// Searches by exact name and ends the generator with status 1 when no slot matches, so callers use
// the result unchecked.
const PageRect& SlotRect(std::string_view control) {
    for (const zx::PcSlotInfo& slot : zx::PcSlots)
        if (slot.control == control) return slot.labelRect;
    // A string_view need not end in a null, so the length is passed as the precision.
    std::fprintf(stderr, "no PC slot for %.*s\n", static_cast<int>(control.size()), control.data());
    std::exit(1);
}

// PcLeftUnit and PcBackground also use this width to find the joystick panel's left edge, which is
// the box's left less 4 + 48 + 8 = 60.
constexpr qreal kLeftCaptionWidth = 48;

// A caption above fills 17 units and stops one short of the box; one on the left ends 4 units
// before it, right-aligned so that captions of different lengths end at the same distance.
void CaptionedBox(Sheet& s, const pc::PageControl& c) {
    const PageRect& r = SlotRect(c.control);
    LabelBox(s, r);
    const QString text = QString::fromUtf8(c.caption.data(), static_cast<qsizetype>(c.caption.size()));
    if (c.place == pc::CaptionPlace::Above)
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

    // The shoulder buttons go down before the body, which then overlaps their inner 4 units: its
    // right edge is 150 + 102 = 252 and they span 248 to 260, leaving 8 outside.
    ControlShape(s, RoundRect(l1, 3));
    ControlShape(s, RoundRect(l2, 3));
    Body(s, RoundRect(body, 34));

    Leader(s, {RightMid(SlotRect("Select")), select - QPointF(13, 0)});
    const QPointF up = dpad - QPointF(0, arm), down = dpad + QPointF(0, arm);
    const QPointF left = dpad - QPointF(arm, 0), right = dpad + QPointF(arm, 0);
    const PageRect& upBox = SlotRect("Dpad UP");
    // The line runs level from the box to the arm's x, then turns straight to its tip, here (206,
    // 205 - 28) = (206, 177).
    Leader(s, {RightMid(upBox), QPointF(up.x(), CentreY(upBox)), up});
    const PageRect& leftBox = SlotRect("Dpad Left");
    Leader(s, {RightMid(leftBox), QPointF(body.left() + 14, CentreY(leftBox)), QPointF(body.left() + 14, left.y()), left});
    const PageRect& downBox = SlotRect("Dpad Down");
    Leader(s, {RightMid(downBox), QPointF(down.x(), CentreY(downBox)), down});
    const PageRect& rightBox = SlotRect("Dpad Right");
    Leader(s, {RightMid(rightBox), QPointF(right.x() + 8, CentreY(rightBox)), QPointF(right.x() + 8, right.y()), right});
    Leader(s, {RightMid(SlotRect("PS")), ps});
    const PageRect& pressBox = SlotRect("Joystick Press");
    // Must stay equal to the left edge of joystickPanel in PcBackground, since this line joins the
    // stick to the whole panel and not to one box.
    const qreal panelLeft = pressBox.left - 4 - kLeftCaptionWidth - 8;
    Leader(s, {QPointF(panelLeft, stick.y()), stick});
    const PageRect& l1Box = SlotRect("L1");
    const PageRect& l2Box = SlotRect("L2");
    // For boxes with the same left edge, the upright parts fall 58 and 48 units left of it, so the
    // two lines stay 10 apart.
    const qreal l1Start = l1Box.left - 30, l2Start = l2Box.left - 30;
    Leader(s, {QPointF(l1Start, CentreY(l1Box)), QPointF(l1Start - 28, CentreY(l1Box)),
               QPointF(l1Start - 28, l1.center().y()), QPointF(l1.right(), l1.center().y())});
    Leader(s, {QPointF(l2Start, CentreY(l2Box)), QPointF(l2Start - 18, CentreY(l2Box)),
               QPointF(l2Start - 18, l2.center().y()), QPointF(l2.right(), l2.center().y())});

    // Controls come after the leaders so that they cover the line ends, some of which run right to
    // a control's centre.
    ControlShape(s, RoundRect(QRectF(select.x() - 13, select.y() - 5, 26, 10), 5));
    ControlShape(s, Cross(dpad, arm + 8, armWidth));
    ControlShape(s, Circle(stick, 18));
    QRadialGradient cap(stick - QPointF(3, 3), 12);
    cap.setColorAt(0, QColor(120, 126, 140));
    cap.setColorAt(1, QColor(54, 58, 68));
    s.p().setPen(Qt::NoPen);
    s.p().setBrush(cap);
    s.p().drawEllipse(stick, 11, 11);
    // The painter is shared and drawPath fills with the current brush, so the gradient must not
    // stay set for later shapes.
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
    // A quadratic curve's middle lies halfway between its chord and its control point: ends at 94
    // and control at 104 give 99, where this dividing line stops.
    p.drawLine(QPointF(body.center().x(), body.top() + 1), QPointF(body.center().x(), 99));
    ControlShape(s, RoundRect(QRectF(body.center().x() - 6, 68, 12, 24), 5));

    const PageRect& start = SlotRect("Start");
    // The button takes its height from the label, which keeps the leader level; the slot's centre
    // must therefore fall within the mouse body, y 60 to 300.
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
    // The transform is for the unit alone; the arrow below is drawn after restore, in page
    // coordinates.
    p.save();
    p.translate(c);
    p.rotate(angle);
    // Qt applies the last transform first, so the unit is squashed along its own length before it
    // is turned: 36 high at 0.7 becomes 25.2.
    p.scale(1, squash);
    QPainterPath unit;
    unit.addRoundedRect(QRectF(-10, -18, 20, 36), 7, 7);
    Body(s, unit);
    ControlShape(s, Cross(QPointF(0, -6), 5, 3));
    ControlShape(s, Circle(QPointF(2, 8), 3.5));
    p.restore();

    // arrow must have length 1: the shaft is then 16 long, centred 26 units right of c.
    const QPointF from = c + QPointF(26, 0) - arrow * 8, to = c + QPointF(26, 0) + arrow * 8;
    p.setPen(QPen(colour::Glow, 2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(from, to);
    // The direction turned by a quarter gives the head's width. For (1, 0) side is (0, 1), and the
    // corners lie at (3, 0), (-3, 4) and (-3, -4) from the shaft's end.
    const QPointF side(-arrow.y(), arrow.x());
    const QPointF head[3] = {to + arrow * 3, to - arrow * 3 + side * 4, to - arrow * 3 - side * 4};
    p.setBrush(colour::Glow);
    p.drawPolygon(head, 3);
    p.setBrush(Qt::NoBrush);
}

}  // namespace

// Stops at the first gap in slot order, so a second one shows only after the first is filled.
std::string_view UncaptionedLabel() {
    for (const PcSlotInfo& slot : PcSlots) {
        if (!slot.HasLabel()) continue;
        bool captioned = false;
        for (const pc::PageControl& c : pc::PageControls) captioned = captioned || c.control == slot.control;
        if (!captioned) return slot.control;
    }
    return {};
}

QImage PcBackground(Pass& pass) {
    Sheet s(QStringLiteral("PC background"), zx::kPageWidth, zx::kPageHeight, true, pass);
    PageFrame(s, ShownTab::Pc);

    // Panels first, then the devices and their boxes, then the buttons.
    const PageRect& pressBox = SlotRect("Joystick Press");
    const PageRect& joyUp = SlotRect("Joystick Up");
    // The 26 units above the top box hold the heading, which takes 3 to 23 of them.
    const QRectF joystickPanel(pressBox.left - 4 - kLeftCaptionWidth - 8, joyUp.top - 26,
                               pressBox.right + 8 - (pressBox.left - 4 - kLeftCaptionWidth - 8),
                               pressBox.bottom + 8 - (joyUp.top - 26));
    Panel(s, joystickPanel);
    s.Caption(QRectF(joystickPanel.left() + 8, joystickPanel.top() + 3, joystickPanel.width() - 16, 20),
           Qt::AlignLeft | Qt::AlignVCenter, QT_TRANSLATE_NOOP("Page", "Joystick"), 14, true);

    const PageRect& motionUp = SlotRect("Motion Up");
    const PageRect& motionRight = SlotRect("Motion Right");
    const PageRect& motionDown = SlotRect("Motion Down");
    const QRectF motionPanel(motionRight.left - 30, motionUp.top - 24, zx::kPageWidth - 8 - (motionRight.left - 30),
                             motionDown.bottom + 6 - (motionUp.top - 24));
    Panel(s, motionPanel);
    s.Caption(QRectF(motionPanel.left() + 8, motionPanel.top() + 3, 170, 20), Qt::AlignLeft | Qt::AlignVCenter,
              QT_TRANSLATE_NOOP("Page", "Motion Definition"), 14, true);
    const PageRect& motionLeft = SlotRect("Motion Left");
    // Page y grows downwards, so up is (0, -1). Up and down are shown by squashing, left and right
    // by turning 28 degrees.
    TiltPicture(s, QPointF(motionUp.left - 56, CentreY(motionUp)), 0, 0.7, QPointF(0, -1));
    TiltPicture(s, QPointF(motionLeft.left - 56, CentreY(motionLeft)), -28, 1, QPointF(-1, 0));
    TiltPicture(s, QPointF(motionRight.right + 30, CentreY(motionRight)), 28, 1, QPointF(1, 0));
    TiltPicture(s, QPointF(motionDown.right + 30, CentreY(motionDown)), 0, 0.7, QPointF(0, 1));

    PcLeftUnit(s);
    PcMouse(s);
    GaugeFrame(s, zx::pc::GaugeRect, zx::pc::MeterRect, zx::pc::MeterNumberRect, 140, 18);
    // Only controls in PageControls get a box here; UncaptionedLabel finds labelled slots that
    // this loop would leave out.
    for (const pc::PageControl& c : pc::PageControls) CaptionedBox(s, c);

    for (const zx::PageCommand& c : zx::pc::Commands)
        Button(s, F(c.rect), QString::fromUtf8(c.caption), true, c.captionPixels);
    return s.Finish();
}

// command must be a valid index into zx::pc::Commands.
QImage PcButton(int command, Pass& pass) {
    const zx::PageCommand& c = zx::pc::Commands[command];
    const zx::ImageSize size = c.pictureSize;
    Sheet s(QStringLiteral("PC button %1").arg(command), size.width, size.height, false, pass);
    // Drawn to fill the image, which the page stretches into the button's rectangle.
    Button(s, QRectF(0, 0, size.width, size.height), QString::fromUtf8(c.caption), false, c.captionPixels);
    return s.Finish();
}

QImage SelectionHighlight(Pass& pass) {
    const int scale = pass.scale;
    const zx::ImageSize size = zx::pc::SelectionHighlightSize;
    QImage image(size.width * scale, size.height * scale, QImage::Format_RGB32);
    const zx::pc::Rgb c = zx::pc::kSelectionHighlightColour;
    image.fill(QColor(c.red, c.green, c.blue));
    // With the ratio set, Qt takes the image as size.width by size.height units at any scale; at 2
    // each unit is two pixels wide.
    image.setDevicePixelRatio(scale);
    return image;
}

}  // namespace zx::art
