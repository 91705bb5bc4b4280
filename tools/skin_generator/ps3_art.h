// The PS3 page's pictures: its background with the device, scales and palette, the key-position
// highlights, the button icons, the lit scale steps and the raised command buttons.
#pragma once

#include <QImage>
#include <QPainterPath>
#include <QPointF>

#include <array>
#include <vector>

#include "ps3/ps3_layout.h"
#include "tools/skin_generator/sheet.h"

namespace zx::art {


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

Ps3Device MakePs3Device();

QImage Ps3Background(const Ps3Device& device, Pass& pass);
QImage Ps3Highlight(const Ps3Device& device, int position, Pass& pass);
QImage Ps3Icon(int code, Pass& pass);
// Full-page layers: the knob of a sensitivity step, a lit firing step, a raised command button.
QImage Ps3Knob(int step, Pass& pass);
QImage Ps3FiringStep(int step, Pass& pass);
QImage Ps3Command(int command, Pass& pass);

}  // namespace zx::art
