#include "ui/skin/page_words.h"

#include <QCoreApplication>
#include <QFontMetricsF>

#include <cmath>

#include "resources/skin/skin_files.h"
#include "ui/skin/skin.h"
#include "ui/skin/skin_font.h"

namespace zx {

std::vector<PageWord> SkinWords(std::string_view picture) {
    std::vector<PageWord> words;
    for (std::size_t i = 0; i < kSkinCaptionCount; ++i) {
        const SkinCaption& c = kSkinCaptions[i];
        if (picture != c.picture) continue;
        words.push_back({QRectF(c.left, c.top, c.width, c.height), c.flags, "Page", c.text, c.pixelSize, c.bold,
                         QColor::fromRgba(c.ink)});
    }
    return words;
}

WordImages::WordImages(const std::vector<PageWord>& words, qreal ratio) : ratio_(ratio) {
    const QColor shadow = QColor::fromRgba(kSkinCaptionShadow);
    drawn_.reserve(words.size());
    for (const PageWord& word : words) {
        const QString text = QCoreApplication::translate(word.context, word.text);
        const QFont font = SkinFont(word.pixelSize, word.bold);
        // The ink and its shadow a pixel lower and to the right, on whole device pixels so that
        // the copy is one to one.
        const QRectF ink = QFontMetricsF(font).boundingRect(word.box, word.flags, text).adjusted(0, 0, 1, 1);
        const QRect device(QPoint(int(std::floor(ink.left() * ratio)), int(std::floor(ink.top() * ratio))),
                           QPoint(int(std::ceil(ink.right() * ratio)), int(std::ceil(ink.bottom() * ratio))));
        QImage image(device.size() + QSize(1, 1), QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::transparent);
        {
            QPainter p(&image);
            p.setRenderHint(QPainter::TextAntialiasing);
            p.translate(-QPointF(device.topLeft()) / ratio);
            p.setFont(font);
            p.setPen(shadow);
            p.drawText(word.box.translated(1, 1), word.flags, text);
            p.setPen(word.ink);
            p.drawText(word.box, word.flags, text);
        }
        // Between whole ratios the image is copied in device pixels (see Draw).
        if (ratio != std::floor(ratio)) image.setDevicePixelRatio(1);
        drawn_.push_back({device, std::move(image), word.command});
    }
}

void WordImages::Draw(QPainter& painter, int pressedCommand) const {
    // At a whole ratio the painter copies an image of that ratio one to one; between whole ones
    // it would scale by the ratio and back, down its slow path, so the copy is made in device
    // pixels there.
    const bool whole = ratio_ == std::floor(ratio_);
    std::vector<std::pair<QPoint, const QImage*>> shown;  // device corner, image
    for (const Drawn& d : drawn_) {
        QPoint device = d.place.topLeft();
        if (d.command >= 0 && d.command == pressedCommand) device += QPoint(qRound(ratio_), qRound(ratio_));
        const QRect page = QRectF(QPointF(device) / ratio_, QSizeF(d.image.size()) / ratio_).toAlignedRect();
        if (!OutsideClip(painter, page)) shown.emplace_back(device, &d.image);
    }
    if (whole) {
        for (const auto& [device, image] : shown) painter.drawImage(QPointF(device) / ratio_, *image);
        return;
    }
    painter.save();
    painter.setWorldTransform(QTransform::fromScale(1 / ratio_, 1 / ratio_));
    for (const auto& [device, image] : shown) painter.drawImage(device, *image);
    painter.restore();
}

}  // namespace zx
