#include "shell/skin.h"

#include <QFile>
#include <QPainter>

namespace zx {

const char* const PngMissingText = "Error at Finding PNG!";
const char* const PngLoadText = "Error in LoadResource!";

namespace {
const QColor kGaugeGreen(0, 150, 0);
const QColor kGaugeRed(255, 0, 0);
const QColor kGaugeWhite(255, 255, 255);

// The smallest rectangle holding every pixel that is not fully transparent.
QRect VisibleBounds(const QImage& image) {
    int left = image.width(), top = image.height(), right = -1, bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(line[x]) == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    if (right < 0) return {};
    return QRect(QPoint(left, top), QPoint(right, bottom));
}
}  // namespace

QRect ToQRect(const PageRect& r) { return QRect(r.left, r.top, r.Width(), r.Height()); }

void SkinImage::Draw(QPainter& painter, const QRect& target) const {
    if (image.isNull() || natural.isEmpty()) return;
    if (target.size() == natural) {
        painter.drawImage(target.topLeft() + offset, image);
        return;
    }
    // Scaled draws are rare (icons into their boxes); only they pay for smoothing.
    const double sx = double(target.width()) / natural.width();
    const double sy = double(target.height()) / natural.height();
    const QRectF dest(target.left() + offset.x() * sx, target.top() + offset.y() * sy, image.width() * sx,
                      image.height() * sy);
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter.drawImage(dest, image);
    painter.restore();
}

std::optional<SkinImage> LoadSkinImage(int number, MessageBoxes& boxes, const SkinSource& source) {
    QFile file(source.PathOf(number));
    if (!file.exists()) {
        boxes.ShowOk(PngMissingText);
        return std::nullopt;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        boxes.ShowOk(PngLoadText);
        return std::nullopt;
    }
    SkinImage skin;
    QImage decoded;
    if (!decoded.loadFromData(file.readAll(), "PNG")) return skin;  // draws nothing, says nothing
    skin.natural = decoded.size();
    decoded = decoded.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (decoded.hasAlphaChannel()) {
        const QRect bounds = VisibleBounds(decoded);
        if (bounds.isEmpty()) return skin;
        if (bounds.size() != decoded.size()) {
            skin.offset = bounds.topLeft();
            decoded = decoded.copy(bounds);
        }
    }
    skin.image = decoded;
    return skin;
}

void DrawPadQualityGauge(QPainter& painter, const PageRect& bar, int value) {
    const int height = bar.bottom - bar.top;
    const int split = bar.top + height * 100 / 150;
    painter.fillRect(QRect(QPoint(bar.left, bar.top), QPoint(bar.right - 1, split - 1)), kGaugeGreen);
    painter.fillRect(QRect(QPoint(bar.left, split), QPoint(bar.right - 1, bar.bottom - 1)), kGaugeRed);
    const int y = bar.bottom - height * (value + 50) / 150;
    painter.fillRect(QRect(QPoint(bar.left, y - 2), QPoint(bar.right - 1, y - 1)), kGaugeWhite);
}

QFont PageFont() {
    QFont font(QStringLiteral("Arial"));
    // A 16-pixel character cell holds internal leading too; Arial's em is about 14 pixels of it.
    font.setPixelSize(14);
    font.setWeight(QFont::Normal);
    return font;
}

}  // namespace zx
