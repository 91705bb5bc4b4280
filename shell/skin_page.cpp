/*
 * Paints a page through an off-screen picture and copies it to the window. LoadImages fills
 * images_, and CreateBackBuffer must run once the page has its size; until then paintEvent draws
 * nothing. On a paint, Compose draws into the buffer, clipped to the damaged region, and the same
 * rectangles are then copied across.
 */
#include "shell/skin_page.h"

#include <QPaintEvent>
#include <QPainter>

namespace zx {

SkinPage::SkinPage(QWidget* parent) : QWidget(parent) {
    // The page paints every pixel itself: no erasing, no system background.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    setMouseTracking(true);
}

bool SkinPage::LoadImages(const std::vector<int>& numbers, MessageBoxes& boxes, const SkinSource& source) {
    images_.clear();
    images_.reserve(numbers.size());
    for (int number : numbers) {
        auto image = LoadSkinImage(number, boxes, source);
        // Stops at the first failure; the images loaded before it stay in images_.
        if (!image) return false;
        images_.push_back(std::move(*image));
    }
    return true;
}

void SkinPage::CreateBackBuffer() {
    backBuffer_ = QImage(size(), QImage::Format_ARGB32_Premultiplied);
    backBuffer_.fill(Qt::black);
}

void SkinPage::ShowPadQuality(int value) {
    // An update the meter reports as no change costs no repaint.
    if (!meter_.Update(value)) return;
    RepaintNow(MeterArea());
}

void SkinPage::RepaintNow(const PageRect& area) { repaint(ToQRect(area)); }
void SkinPage::RepaintNow() { repaint(); }

void SkinPage::paintEvent(QPaintEvent* event) {
    if (backBuffer_.isNull()) return;  // set-up stopped early: the page shows no skin
    {
        // The inner block ends this painter before the buffer is read below.
        QPainter painter(&backBuffer_);
        painter.setClipRegion(event->region());
        Compose(painter);
    }
    QPainter window(this);
    for (const QRect& r : event->region()) window.drawImage(r.topLeft(), backBuffer_, r);
}

void SkinPage::DrawText(QPainter& painter, const PageRect& area, const QString& text, int flags,
                        const QColor& color) {
    if (text.isEmpty()) return;
    painter.setFont(PageFont());
    painter.setPen(color);
    painter.drawText(ToQRect(area), flags, text);
}

}  // namespace zx
