// The skin helpers both pages draw with: the built-in pictures, the gauge and the page font.
#pragma once

#include <QByteArray>
#include <QFont>
#include <QFuture>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

#include "platform/ui/message_boxes.h"
#include "platform/ui/page_rect.h"

class QPainter;

namespace zx {

extern const char* const PngMissingText;  // "Error at Finding PNG!"
extern const char* const PngLoadText;     // "Error in LoadResource!"

// A skin picture. Its PNG is found at load time (so a missing one is reported in set-up order);
// Qt decodes it once, on first use or earlier on the prefetch thread, into what the back buffer
// composes fastest: RGB32 when opaque, premultiplied ARGB otherwise. Copies share one decoded
// picture.
class SkinImage {
public:
    // Full-page layers are stored as their visible part only (see resources/skin/skin_files.h):
    // where that part sits in the whole picture, and the whole picture's size.
    struct Placement {
        QPoint offset;
        QSize natural;
    };

    SkinImage() = default;
    // Without a placement (or one the decoded picture does not fit) the PNG is the whole picture.
    // `drawnAt`: the size of the box the picture will be drawn into, when it is known and differs
    // from the picture's own; its smoothed copy is then made with the decoding, off the paint.
    explicit SkinImage(QByteArray png, std::optional<Placement> placement = {}, QSize drawnAt = {});

    // Decodes now if not yet done; safe to call from any thread once the application object exists.
    void Decode() const;
    const QImage& Pixels() const;  // null when the data did not decode: draws nothing
    QPoint Offset() const;         // where Pixels() sits when the whole picture is drawn at (0, 0)
    QSize Natural() const;         // the whole picture's size; empty when it did not decode

    // Draws the picture scaled into `target` (its natural size at (0,0) for full-page layers).
    void Draw(QPainter& painter, const QRect& target) const;
    void DrawFullPage(QPainter& painter) const { Draw(painter, QRect(QPoint(0, 0), Natural())); }

private:
    struct State;
    std::shared_ptr<State> state_;
};

// Where the pictures come from: the program's own files by default (no prefix); tests may point
// at a folder of copies of them (a prefix ending in '/'). Copies of a source share its prefetch.
class SkinSource {
public:
    SkinSource() = default;
    explicit SkinSource(QString prefix);
    static QString FileOf(int number) { return QString::number(number) + QStringLiteral(".png"); }
    const QString& Prefix() const { return prefix_; }

    struct File {
        QString name;
        QSize drawnAt;  // see SkinImage
    };
    // Finds the files now and decodes them on one background thread in the order given, while
    // start-up goes on: `first` at once, `later` once ResumePrefetch is called (after the first
    // page's first paint, which they would only slow down). Needs the application object: Qt's
    // image reading asks it for its plugins. A file that is not there is left to LoadSkinImage,
    // which reports it in set-up order.
    void Prefetch(const std::vector<File>& first, const std::vector<File>& later = {});
    void ResumePrefetch() const;
    // Finishes once every prefetched picture is decoded, its progress counting the pictures done;
    // canceled when nothing was prefetched. Watch it with a QFutureWatcher: a future takes one
    // continuation only.
    QFuture<void> AllDecoded() const;
    // The prefetched picture of this file, if it was prefetched and found.
    std::optional<SkinImage> Prefetched(const QString& file) const;
    // Any picture of the skin by file name; one that is not there draws nothing.
    SkinImage Picture(const QString& file) const;

private:
    struct Cache;
    QString prefix_;
    std::shared_ptr<Cache> cache_;
};

// The skin's two pictures that are not numbered page images.
QString SelectionHighlightFile();  // the PC page's label highlight
QString WindowIconFile();

// Finds image `number`; shows "Error at Finding PNG!" when there is none, "Error in
// LoadResource!" when it cannot be read. Data that does not decode gives an image that draws nothing.
std::optional<SkinImage> LoadSkinImage(int number, MessageBoxes& boxes, const SkinSource& source = {});

// The pad-quality bar: green over the upper two thirds, red below, a 2-pixel white marker whose
// lower edge stands at bottom - height * (value + 50) / 150. The marker may rise above the bar,
// but only within `meterArea`, the area a meter change repaints, so no stroke of it outlives
// the next change.
void DrawPadQualityGauge(QPainter& painter, const PageRect& bar, int value, const PageRect& meterArea);

// The pages' texts: Arial at a 14-pixel em (Liberation Sans where Arial is not installed), whose
// lines are 16 pixels apart.
QFont PageFont();

QRect ToQRect(const PageRect& r);

// True when nothing drawn in `area` could show through the painter's clip.
bool OutsideClip(const QPainter& painter, const QRect& area);

}  // namespace zx
