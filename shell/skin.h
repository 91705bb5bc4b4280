// The skin helpers both pages draw with: the embedded images, the gauge and the page font.
#pragma once

#include <QFont>
#include <QImage>
#include <QPoint>
#include <QRegion>
#include <QString>

#include <optional>

#include "platform/ui/message_boxes.h"
#include "platform/ui/page_rect.h"

class QPainter;

namespace zx {

extern const char* const PngMissingText;  // "Error at Finding PNG!"
extern const char* const PngLoadText;     // "Error in LoadResource!"

// A decoded skin image, premultiplied once. Full-page layers keep only their visible part,
// with its offset on the page, so a paint touches only pixels that show.
struct SkinImage {
    QImage image;   // null when the data did not decode: draws nothing
    QPoint offset;  // where image's top-left sits when the whole picture is drawn at (0, 0)
    QSize natural;  // the picture's own size

    // Draws the picture scaled into `target` (its natural size at (0,0) for full-page layers).
    void Draw(QPainter& painter, const QRect& target) const;
    void DrawFullPage(QPainter& painter) const { Draw(painter, QRect(QPoint(0, 0), natural)); }
};

// Where the images come from: the embedded store by default; tests may point at a folder.
struct SkinSource {
    QString prefix = QStringLiteral(":/skin/");
    QString PathOf(int number) const { return prefix + QString::number(number) + QStringLiteral(".png"); }
};

// Finds image `number`; shows "Error at Finding PNG!" when there is none, "Error in
// LoadResource!" when it cannot be read. Data that does not decode gives an image that draws nothing.
std::optional<SkinImage> LoadSkinImage(int number, MessageBoxes& boxes, const SkinSource& source = {});

// The pad-quality bar: green over the upper two thirds, red below, a 2-pixel white marker whose
// lower edge stands at bottom - height * (value + 50) / 150; not clipped to the bar.
void DrawPadQualityGauge(QPainter& painter, const PageRect& bar, int value);

// Arial, 16-pixel character cell, regular.
QFont PageFont();

QRect ToQRect(const PageRect& r);

}  // namespace zx
