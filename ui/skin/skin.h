// The skin helpers both pages draw with: the embedded images, the gauge and the page font.
#pragma once

#include <QByteArray>
#include <QFont>
#include <QImage>
#include <QPoint>
#include <QRegion>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>
#include <optional>

#include "platform/ui/message_boxes.h"
#include "platform/ui/page_rect.h"

class QPainter;

namespace zx {

extern const char* const PngMissingText;  // "Error at Finding PNG!"
extern const char* const PngLoadText;     // "Error in LoadResource!"

// A skin image. Its bytes are found at load time (so a missing one is reported in set-up order);
// decoding happens once, on first use or earlier on a background thread (Decode), converted to
// premultiplied pixels. Full-page layers keep only their visible part, with its offset on the
// page, so a paint touches only pixels that show. Copies share one decoded picture.
class SkinImage {
public:
    SkinImage() = default;
    // `drawnAt`: the size of the box the picture will be drawn into, when it is known and differs
    // from the picture's own; its smoothed copy is then made with the decoding, off the paint.
    explicit SkinImage(QByteArray data, QSize drawnAt = {});

    // Decodes now if not yet done; safe to call from any thread.
    void Decode() const;
    const QImage& Pixels() const;  // null when the data did not decode: draws nothing
    QPoint Offset() const;         // where Pixels() sits when the whole picture is drawn at (0, 0)
    QSize Natural() const;         // the picture's own size

    // Draws the picture scaled into `target` (its natural size at (0,0) for full-page layers).
    void Draw(QPainter& painter, const QRect& target) const;
    void DrawFullPage(QPainter& painter) const { Draw(painter, QRect(QPoint(0, 0), Natural())); }

private:
    struct State;
    std::shared_ptr<State> state_;
};

// Where the images come from: the program's own files by default (no prefix); tests may point
// at a folder (a prefix ending in '/').
// Start-up may prefetch the files it will need: a background thread finds and takes their bytes,
// then decodes them in the order given, while the rest of start-up goes on; what the first
// picture does not need waits until it is on screen. Copies share that work.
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
    // The files before `firstPicture` are decoded at once, the rest after ResumePrefetch.
    struct List {
        std::vector<File> files;
        std::size_t firstPicture = SIZE_MAX;
    };
    // `list` runs on the prefetch thread too, so that not even naming the files holds start-up up.
    void Prefetch(std::function<List()> list);
    void Prefetch(List list) {
        Prefetch([list = std::move(list)] { return list; });
    }
    void ResumePrefetch() const;
    // Calls `callback` once every prefetched picture is decoded: on the prefetch thread, or at
    // once when that has happened already. -1 (and no call) without a prefetch; else an id for
    // CancelWhenPrefetched, after which the callback is not called, nor running.
    int WhenPrefetched(std::function<void()> callback) const;
    void CancelWhenPrefetched(int id) const;
    // The prefetched picture of this file, if it was prefetched and found (waits until the
    // prefetch has looked for its files, not for the decoding).
    std::optional<SkinImage> Prefetched(const QString& file) const;
    // A picture that is not one of the pages' numbered images; one that is not there draws nothing.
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

// Arial, 16-pixel character cell, regular. The pages draw their texts from its glyph set
// (shell/page_text.h); the font itself serves only texts the set cannot draw.
QFont PageFont();

QRect ToQRect(const PageRect& r);

// True when nothing drawn in `area` could show through the painter's clip.
bool OutsideClip(const QPainter& painter, const QRect& area);

}  // namespace zx
