/*
 * Paints a rounded, gradient-filled frame and then a centred letter over it, with margin, pen,
 * corners and letter scaled to the size asked for.
 */
#include "tools/skin_generator/window_icon.h"

#include <QLinearGradient>

#include <algorithm>
#include <cmath>

namespace zx::art {

QImage WindowIcon(int size, Pass& pass) {
    Sheet s(QStringLiteral("window icon %1").arg(size), size, size, false, pass);
    QPainter& p = s.p();
    const qreal unit = size / 256.0;
    const qreal margin = std::floor(4 * unit);
    const qreal pen = std::max<qreal>(1, std::round(8 * unit));
    // A stroke straddles its path, so insetting by half the pen puts its outer edge on the margin:
    // at 48, margin 0 and pen 2 give 1, 1, 46, 46.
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

}  // namespace zx::art
