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
        // The place in page pixels; its corner may fall between page pixels at fractional ratios.
        drawn_.push_back({device, std::move(image), word.command});
    }
}

void WordImages::Draw(QPainter& painter, int pressedCommand) const {
    for (const Drawn& d : drawn_) {
        QPointF at(d.place.left() / ratio_, d.place.top() / ratio_);
        if (d.command >= 0 && d.command == pressedCommand) at += QPointF(1, 1);
        const QRectF target(at, QSizeF(d.image.width() / ratio_, d.image.height() / ratio_));
        if (OutsideClip(painter, target.toAlignedRect())) continue;
        painter.drawImage(target, d.image);
    }
}

}  // namespace zx
