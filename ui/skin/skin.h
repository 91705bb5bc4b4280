// The skin helpers both pages draw with: the built-in pictures, the gauge and the page font.
#pragma once

#include <QByteArray>
#include <QFont>
#include <QFuture>
#include <QIcon>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

#include "device/pad_quality.h"
#include "platform/ui/message_boxes.h"
#include "platform/ui/page_rect.h"

class QPainter;

namespace zx {

extern const char* const PngMissingText;  // "Error at Finding PNG!"
extern const char* const PngLoadText;     // "Error in LoadResource!"

// A skin picture. Its PNG is found at load time (so a missing one is reported in set-up order);
// Qt decodes it once (see HoldsPixels for the one exception), on first use or earlier on the
// prefetch thread, into what a page composes fastest: RGB32 when opaque, premultiplied ARGB
// otherwise. Copies share one decoded picture. A picture of the 2x set has two pixels to the page
// pixel; its decoded image carries that device pixel ratio, so that it is drawn, like every
// other, in page pixels.
class SkinImage {
public:
    // Full-page layers are stored as their visible part only (see resources/skin/skin_files.h):
    // where that part sits in the whole picture, and the whole picture's size, in page pixels.
    struct Placement {
        QPoint offset;
        QSize natural;
    };

    SkinImage() = default;
    // Without a placement (or one the decoded picture does not fit) the PNG is the whole picture.
    // `drawnAt`: the size of the box the picture will be drawn into, in page pixels, when it is
    // known and differs from the picture's own; its smoothed copy is then made with the decoding,
    // off the paint, for a page drawn at the picture's own scale. `scale`: PNG pixels to the page
    // pixel. `upperBand`: for an opaque picture stored as two PNGs, its upper and lower half one
    // after the other, the bytes of the first (see resources/skin/skin_files.h); they are decoded
    // at once on two threads.
    explicit SkinImage(QByteArray png, std::optional<Placement> placement = {}, QSize drawnAt = {}, int scale = 1,
                       qsizetype upperBand = 0);

    // Decodes now if not yet done; safe to call from any thread once the application object exists.
    void Decode() const;
    const QImage& Pixels() const;  // null when the data did not decode: draws nothing
    QPoint Offset() const;         // where Pixels() sits when the whole picture is drawn at (0, 0)
    QSize Natural() const;         // the whole picture's size; empty when it did not decode
    int Scale() const;             // 1, or 2 for a picture of the 2x set
    // Whether the decoded picture is in memory: a page background drawn at its place between the
    // sets' ratios keeps only its copy drawn down, and Pixels() decodes it again.
    bool HoldsPixels() const;

    // Draws the picture scaled into `target` (its natural size at (0,0) for full-page layers), in
    // page pixels, onto a painter of any device pixel ratio.
    void Draw(QPainter& painter, const QRect& target) const;
    void DrawFullPage(QPainter& painter) const { Draw(painter, QRect(QPoint(0, 0), Natural())); }

    // Has the decoding also draw a full-page picture down for `ratio` when that lies between the
    // sets' ratios (1.25, 1.5, 1.75), as the first paint at that ratio would; before decoding.
    void DrawDownFor(qreal ratio);

private:
    struct State;
    static void DrawDown(State& s, const QRectF& device, bool atItsPlace);
    std::shared_ptr<State> state_;
};

// Where the pictures come from: the program's own files by default (no prefix); tests may point
// at a folder of copies of them (a prefix ending in '/'). Copies of a source share its prefetch.
//
// The skin comes in two sets drawn from the same tables: the 1x set for a device pixel ratio of
// 1, the 2x set ("<name>@2x.png", twice the pixels) above it, which Qt draws down, smoothly, for
// ratios between 1 and 2. Pictures are named and placed by their 1x name in page pixels; `scale`
// chooses the set. A folder without a 2x file gives its 1x file instead.
class SkinSource {
public:
    SkinSource() = default;
    explicit SkinSource(QString prefix);
    // The 1x file of the picture named `picture` (resources/skin/pictures.txt).
    static QString FileOf(const char* picture) { return QString::fromLatin1(picture) + QStringLiteral(".png"); }
    // The file of the set of `scale` that holds the picture named `file`.
    static QString FileAt(const QString& file, int scale);
    // The set for a device pixel ratio.
    static int ScaleFor(qreal deviceRatio) { return deviceRatio > 1 ? 2 : 1; }
    const QString& Prefix() const { return prefix_; }

    struct File {
        QString name;
        QSize drawnAt;  // see SkinImage
    };
    // Finds the files now and decodes them on one background thread in the order given, while
    // start-up goes on: `first` at once, `later` once ResumePrefetch is called (after the first
    // page's first paint, which they would only slow down). Needs the application object: Qt's
    // image reading asks it for its plugins. A file that is not there is left to LoadSkinImage,
    // which reports it in set-up order. Only the set of `scale` is prefetched; 0 stands for the
    // set of the primary screen, where the window opens.
    void Prefetch(const std::vector<File>& first, const std::vector<File>& later = {}, int scale = 0);
    void ResumePrefetch() const;
    // Finishes once every prefetched picture is decoded, its progress counting the pictures done;
    // canceled when nothing was prefetched. Watch it with a QFutureWatcher: a future takes one
    // continuation only.
    QFuture<void> AllDecoded() const;
    // The prefetched picture of this file in the set of `scale`, if that set was prefetched and
    // the file found.
    std::optional<SkinImage> Prefetched(const QString& file, int scale = 1) const;
    // Any picture of the skin by file name; one that is not there draws nothing.
    SkinImage Picture(const QString& file, int scale = 1) const;

private:
    struct Cache;
    QString prefix_;
    std::shared_ptr<Cache> cache_;
};

// The window icon's largest size: a picture in no page's image table.
QString WindowIconFile();
// The window icon's files, smallest first: each size drawn at its size, none scaled.
std::vector<QString> WindowIconFiles();
// The window icon with every size the source has; null when it has none.
QIcon WindowIcon(const SkinSource& source);

// Finds the picture named `picture` in the set of `scale`; shows "Error at Finding PNG!" when there
// is none, "Error in LoadResource!" when it cannot be read. Data that does not decode gives an
// image that draws nothing.
std::optional<SkinImage> LoadSkinImage(const char* picture, MessageBoxes& boxes, const SkinSource& source = {},
                                       int scale = 1);


// The pad-quality bar: green over the upper two thirds, red below, and the marker. Nothing is
// drawn outside `meterArea`, the area a meter change repaints, so no stroke outlives the next
// change.
void DrawPadQualityGauge(QPainter& painter, const PageRect& bar, int value, const PageRect& meterArea);

// The pages' texts: Arial at a 14-pixel em (Liberation Sans where Arial is not installed), whose
// lines are 16 pixels apart.
QFont PageFont();

// The smallest em a text is brought down to so as to fit its box, in page pixels: about 7 points
// at 96 dots per inch, the least at which the sans face's lower case keeps its shapes at one
// device pixel to the page pixel. At that size all but the longest two-key labels (15 of the
// 18,769 pairs of key names, such as "Backspace + Erase EOF") fit whole into a label box.
constexpr int kSmallestTextPixels = 9;

// A one-line text as it fits a box `width` page pixels wide: in `font` when it fits, else in the
// largest smaller pixel size down to kSmallestTextPixels that holds it, else at that size with its
// middle left out, so that both of its ends show.
struct FittedLine {
    QFont font;
    QString shown;
};
FittedLine FitLine(const QString& text, const QFont& font, int width);

inline QPoint ToQPoint(const PagePoint& p) { return QPoint(p.x, p.y); }
QRect ToQRect(const PageRect& r);
// The device pixels of an area of page pixels at a device pixel ratio (a composed page's size).
QSize DevicePixels(const QSize& pagePixels, qreal deviceRatio);

// True when nothing drawn in `area` could show through the painter's clip.
bool OutsideClip(const QPainter& painter, const QRect& area);

}  // namespace zx
