/*
 * Show works out the layout from the label's current font and contents rectangle and stores it;
 * paintEvent only draws what was stored.
 */
#include "app/status_label.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

namespace zx {

void StatusLabel::Show(const QString& words, const QColor& dot) {
    setText(words);
    words_ = QStaticText(words);
    words_.setTextFormat(Qt::PlainText);
    words_.prepare(QTransform(), font());
    // The words right-aligned and centred; a dot of about their x-height a space's width before.
    const QRect area = contentsRect();
    const QSizeF size = words_.size();
    // QRect::right() is one less than the true edge, hence the + 1: an area starting at 0 and 200
    // wide puts words 60 wide at x = 140.
    wordsAt_ = QPointF(area.right() + 1 - size.width(), area.top() + (area.height() - size.height()) / 2);
    const QFontMetrics metrics(font());
    // An x-height of 7 gives a dot of 9; a tiny font still gets 4.
    const int diameter = std::max(4, metrics.xHeight() + 2);
    const qreal right = wordsAt_.x() - metrics.horizontalAdvance(QLatin1Char(' '));
    dotArea_ = QRectF(right - diameter, area.center().y() + 1 - diameter / 2.0, diameter, diameter);
    dot_ = dot;
    update();
}

void StatusLabel::paintEvent(QPaintEvent*) {
    if (text().isEmpty()) return;
    QPainter painter(this);
    painter.setFont(font());
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawStaticText(wordsAt_, words_);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(dot_);
    painter.drawEllipse(dotArea_);
}

}  // namespace zx
