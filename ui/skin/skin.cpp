#include "ui/skin/skin.h"

#include "platform/text/translatable.h"
#include "resources/skin/skin_files.h"
#include "ui/skin/page_geometry.h"

#include <QBuffer>
#include <QFile>
#include <QFontMetrics>
#include <QImageReader>
#include <QGuiApplication>
#include <QPainter>
#include <QPixmap>
#include <QPromise>
#include <QScreen>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>

namespace zx {

const char* const PngMissingText = ZX_TRANSLATABLE("Messages", "Error at Finding PNG!");
const char* const PngLoadText = ZX_TRANSLATABLE("Messages", "Error in LoadResource!");

namespace {
const QColor kGaugeGreen(0, 150, 0);
const QColor kGaugeRed(255, 0, 0);
const QColor kGaugeWhite(255, 255, 255);
}  // namespace

QRect ToQRect(const PageRect& r) { return QRect(r.left, r.top, r.Width(), r.Height()); }

QSize DevicePixels(const QSize& pagePixels, qreal deviceRatio) { return (QSizeF(pagePixels) * deviceRatio).toSize(); }

struct SkinImage::State {
    QByteArray png;
    qsizetype upperBand = 0;
    std::optional<Placement> placement;
    int scale = 1;
    std::once_flag decoded;
    QImage image;
    QPoint offset;
    QSize natural;
    QSize stored;  // the decoded part's size in page pixels; empty when it did not decode
    // A page background between the sets' ratios is drawn from its copy drawn down alone: the
    // decoded picture (7.7 MB at 2x) is let go once that copy is made (`image` null while
    // `stored` is not), and decoded again from `png`, which such a picture keeps, when something
    // asks for it (a move to another screen).
    bool background = false;
    // Copies in the device pixels of the page, made once and then copied one to one at
    // every paint; interface thread only, but for the first, which the decoding may make.
    // The last scaled copy: a picture is drawn scaled into boxes of one size (icons into their
    // 30 x 30 places), so it is smoothed once instead of at every paint, for `scaledFor`, the
    // device pixel ratio it was made for. Made with the decoding when the size is known.
    QSize drawnAt;
    QImage scaled;
    qreal scaledFor = 0;
    // Between the sets' ratios (1.25, 1.5, 1.75): the picture at its natural size drawn down onto
    // the device pixels it covers, and the device rectangle it was made for.
    QImage down;
    QRectF downFor;
    // The ratio between the sets' the decoding draws a full-page picture down for (the prefetch's,
    // the screen's where the window opens), so that the first paint only copies; 0: none.
    qreal downRatio = 0;
};

namespace {
// At a whole ratio Qt copies a picture of the device's ratio one to one; between (1.25, 1.5,
// 1.75) it scales by the ratio and its inverse, which cancel only nearly, down its slow path.
bool WholeRatio(qreal ratio) { return ratio == std::floor(ratio); }

// The whole picture, scaled to `size` page pixels in the device pixels of `deviceRatio`. Only
// pictures stored whole are drawn scaled; the copy puts back a cropped one's transparent margin
// all the same.
QImage Smoothed(const QImage& image, QPoint offset, QSize natural, QSize size, qreal deviceRatio) {
    const int scale = qRound(image.devicePixelRatio());
    QImage smoothed = image.copy(QRect(-offset * scale, natural * scale))
                          .scaled(DevicePixels(size, deviceRatio), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    smoothed.setDevicePixelRatio(WholeRatio(deviceRatio) ? deviceRatio : 1);
    return smoothed;
}

}  // namespace

// The picture drawn down onto the device pixels `device` covers (whole device pixels: `device`
// may start between them), smoothly. A picture that keeps its PNG (a background, or a full-page
// layer the decoding drew down) lets its decoded pixels go once drawn down at its place, and is
// decoded again should anything ask for them.
void SkinImage::DrawDown(State& s, const QRectF& device, bool atItsPlace) {
    const QRect covered = device.toAlignedRect();
    const bool whole = QRectF(covered) == device && !s.image.hasAlphaChannel();
    QImage down(covered.size(), whole ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
    down.fill(Qt::transparent);
    {
        QPainter onto(&down);
        onto.setRenderHint(QPainter::SmoothPixmapTransform);
        onto.drawImage(device.translated(-QPointF(covered.topLeft())), s.image, QRectF(s.image.rect()));
    }
    s.down = std::move(down);
    s.downFor = device;
    if (atItsPlace && !s.png.isEmpty()) s.image = QImage();
}

namespace {

// A picture stored as its upper and lower band (see resources/skin/skin_files.h): the lower one is
// decoded on a thread of its own while this one decodes the upper, both straight into the rows
// of one image. Null when either does not decode or they do not fit together.
QImage DecodeBands(const QByteArray& png, qsizetype upperBand) {
    QByteArray upperPng = QByteArray::fromRawData(png.constData(), upperBand);
    QByteArray lowerPng = QByteArray::fromRawData(png.constData() + upperBand, png.size() - upperBand);
    QBuffer upperData(&upperPng), lowerData(&lowerPng);
    upperData.open(QIODevice::ReadOnly);
    lowerData.open(QIODevice::ReadOnly);
    QImageReader upperReader(&upperData, "png"), lowerReader(&lowerData, "png");
    const QSize upperSize = upperReader.size(), lowerSize = lowerReader.size();
    if (upperSize.isEmpty() || lowerSize.isEmpty() || upperSize.width() != lowerSize.width()) return {};
    QImage whole(upperSize.width(), upperSize.height() + lowerSize.height(), QImage::Format_RGB32);
    if (whole.isNull()) return {};
    // Views of the image's rows: Qt's reader fills an image of the right size and format in place.
    const auto rows = [&whole](int top, int height) {
        return QImage(whole.scanLine(top), whole.width(), height, whole.bytesPerLine(), QImage::Format_RGB32);
    };
    QImage upper = rows(0, upperSize.height()), lower = rows(upperSize.height(), lowerSize.height());
    bool lowerRead = false;
    std::thread other([&] { lowerRead = lowerReader.read(&lower); });
    const bool upperRead = upperReader.read(&upper);
    other.join();
    if (!upperRead || !lowerRead) return {};
    // A band the reader gave another format lands in its place as a copy.
    const auto place = [&whole](const QImage& band, int top) {
        if (band.constBits() == whole.constScanLine(top)) return;
        QPainter painter(&whole);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(0, top, band);
    };
    place(upper, 0);
    place(lower, upperSize.height());
    return whole;
}

// The picture as a page composes it fastest: RGB32 when opaque, premultiplied ARGB otherwise, at
// the device pixel ratio of its set. Null when the data does not decode.
QImage DecodePixels(const QByteArray& png, qsizetype upperBand, int scale) {
    QImage image = upperBand > 0 && upperBand < png.size() ? DecodeBands(png, upperBand) : QImage::fromData(png, "PNG");
    if (image.isNull()) return image;
    image.convertTo(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    image.setDevicePixelRatio(scale);
    return image;
}

// Device pixels (a picture of ratio 1) copied one to one onto the painter's device at a ratio
// between whole ones.
void DrawDevicePixels(QPainter& painter, QPoint device, const QImage& pixels) {
    const qreal ratio = painter.device()->devicePixelRatio();
    painter.save();
    painter.setWorldTransform(QTransform::fromScale(1 / ratio, 1 / ratio));
    painter.drawImage(device, pixels);
    painter.restore();
}
}  // namespace

SkinImage::SkinImage(QByteArray png, std::optional<Placement> placement, QSize drawnAt, int scale, qsizetype upperBand)
    : state_(std::make_shared<State>()) {
    state_->png = std::move(png);
    state_->upperBand = upperBand;
    state_->placement = placement;
    state_->drawnAt = drawnAt;
    state_->scale = std::max(1, scale);
}

void SkinImage::Decode() const {
    if (!state_) return;
    State& s = *state_;
    std::call_once(s.decoded, [&s] {
        QImage image = DecodePixels(s.png, s.upperBand, s.scale);
        if (image.isNull()) {
            s.png = QByteArray();
            return;  // draws nothing, says nothing
        }
        const QSize size = image.size() / s.scale;  // in page pixels
        const std::optional<Placement>& p = s.placement;
        const bool placed = p && QRect(QPoint(), p->natural).contains(QRect(p->offset, size));
        s.offset = placed ? p->offset : QPoint();
        s.natural = placed ? p->natural : size;
        s.stored = size;
        const bool fullPage = s.natural == QSize(kPageWidth, kPageHeight);
        s.background = !image.hasAlphaChannel() && fullPage;
        const bool drawDown = fullPage && s.downRatio > 0 && !WholeRatio(s.downRatio);
        if (!s.background && !drawDown) s.png = QByteArray();
        s.image = std::move(image);
        if (drawDown) DrawDown(s, QRectF(QPointF(s.offset) * s.downRatio, QSizeF(s.stored) * s.downRatio), true);
        if (s.drawnAt.isValid() && s.drawnAt != s.natural) {
            // For the screen's ratio where the prefetch knows it, else for the set's own.
            const qreal ratio = s.downRatio > 0 ? s.downRatio : s.scale;
            s.scaled = Smoothed(s.image, s.offset, s.natural, s.drawnAt, ratio);
            s.scaledFor = ratio;
        }
    });
}

const QImage& SkinImage::Pixels() const {
    static const QImage none;
    if (!state_) return none;
    Decode();
    State& s = *state_;
    if (s.image.isNull() && !s.stored.isEmpty()) s.image = DecodePixels(s.png, s.upperBand, s.scale);
    return s.image;
}

bool SkinImage::HoldsPixels() const {
    Decode();
    return state_ && !state_->image.isNull();
}

QPoint SkinImage::Offset() const {
    Decode();
    return state_ ? state_->offset : QPoint();
}

QSize SkinImage::Natural() const {
    Decode();
    return state_ ? state_->natural : QSize();
}

int SkinImage::Scale() const { return state_ ? state_->scale : 1; }

void SkinImage::DrawDownFor(qreal ratio) {
    if (state_) state_->downRatio = ratio;
}

bool OutsideClip(const QPainter& painter, const QRect& area) {
    return painter.hasClipping() && !painter.clipBoundingRect().intersects(area);
}

void SkinImage::Draw(QPainter& painter, const QRect& target) const {
    Decode();
    if (!state_ || state_->stored.isEmpty()) return;
    State& s = *state_;
    const qreal deviceRatio = painter.device()->devicePixelRatio();
    if (target.size() == s.natural) {
        // The painter maps page pixels to the device's: a plain copy where the page has the
        // picture's scale.
        const QRect placed(target.topLeft() + s.offset, s.stored);
        if (OutsideClip(painter, placed)) return;
        if (deviceRatio == s.scale) {
            painter.drawImage(placed.topLeft(), Pixels());
            return;
        }
        // Fewer device pixels than the picture's: Qt draws it down, smoothly, once per place,
        // onto the device pixels it covers; every paint after that is a plain copy again.
        const QRectF device(QPointF(placed.topLeft()) * deviceRatio, QSizeF(placed.size()) * deviceRatio);
        const QRect covered = device.toAlignedRect();
        if (s.down.isNull() || s.downFor != device) {
            (void)Pixels();
            DrawDown(s, device, target.topLeft().isNull());
        }
        DrawDevicePixels(painter, covered.topLeft(), s.down);
        return;
    }
    if (OutsideClip(painter, target)) return;
    const QImage& image = Pixels();
    if (s.scaledFor != deviceRatio || s.scaled.size() != DevicePixels(target.size(), deviceRatio)) {
        s.scaled = Smoothed(image, s.offset, s.natural, target.size(), deviceRatio);
        s.scaledFor = deviceRatio;
    }
    if (WholeRatio(deviceRatio))
        painter.drawImage(target.topLeft(), s.scaled);
    else
        DrawDevicePixels(painter, (QPointF(target.topLeft()) * deviceRatio).toPoint(), s.scaled);
}

namespace {

const SkinFile* OwnFile(const QString& name) {
    const QByteArray latin = name.toLatin1();
    return FindSkinFile(std::string_view(latin.constData(), static_cast<std::size_t>(latin.size())));
}

// Where a file of the skin sits in its whole picture: every source's copy of it is placed as the
// program's own.
std::optional<SkinImage::Placement> PlacementOf(const SkinFile* file) {
    if (!file) return std::nullopt;
    return SkinImage::Placement{QPoint(file->left, file->top), QSize(file->width, file->height)};
}

// The program's own copy of a file, without copying its bytes.
std::optional<SkinImage> BuiltIn(const QString& name, QSize drawnAt = {}) {
    const SkinFile* file = OwnFile(name);
    if (!file) return std::nullopt;
    return SkinImage(QByteArray::fromRawData(reinterpret_cast<const char*>(file->data), static_cast<qsizetype>(file->size)),
                     PlacementOf(file), drawnAt, file->scale, static_cast<qsizetype>(file->upperBand));
}

// A file of a folder's copy of the skin, placed as the program's own.
std::optional<SkinImage> FromFolder(const QString& prefix, const QString& name, int scale, QSize drawnAt = {}) {
    QFile file(prefix + name);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    return SkinImage(file.readAll(), PlacementOf(OwnFile(name)), drawnAt, scale);
}

// A picture of the source in the set of `scale`, silently: one that is not there is left to
// LoadSkinImage, which speaks in set-up order. The 2x picture where the source has it, else its
// 1x one.
std::optional<SkinImage> Find(const QString& prefix, const QString& name, int scale, QSize drawnAt = {}) {
    const auto one = [&](const QString& file, int fileScale) {
        return prefix.isEmpty() ? BuiltIn(file, drawnAt) : FromFolder(prefix, file, fileScale, drawnAt);
    };
    if (scale > 1)
        if (auto image = one(SkinSource::FileAt(name, scale), scale)) return image;
    return one(name, 1);
}

}  // namespace

struct SkinSource::Cache {
    int scale = 1;                        // the set prefetched
    // Filled before the decoder starts, which has its own copies; after that read and trimmed on
    // the interface thread only.
    std::map<QString, SkinImage> images;
    QFuture<void> decoded;
    std::mutex mutex;
    std::condition_variable wake;
    bool resumed = false;
    std::atomic<bool> stop{false};  // the program is ending: what is not decoded yet is not needed
    std::thread decoder;

    void Resume() {
        std::lock_guard<std::mutex> lock(mutex);
        resumed = true;
        wake.notify_all();
    }
    // Whether to go on after the pictures decoded at once: waits for ResumePrefetch.
    bool GoOn() {
        std::unique_lock<std::mutex> lock(mutex);
        wake.wait(lock, [this] { return resumed || stop; });
        return !stop;
    }
    ~Cache() {
        {
            std::lock_guard<std::mutex> lock(mutex);
            stop = true;
            wake.notify_all();
        }
        if (decoder.joinable()) decoder.join();
    }
};

SkinSource::SkinSource(QString prefix) : prefix_(std::move(prefix)) {}

QString SkinSource::FileAt(const QString& file, int scale) {
    if (scale <= 1) return file;
    const qsizetype dot = file.lastIndexOf(QLatin1Char('.'));
    return file.left(dot) + QStringLiteral("@%1x").arg(scale) + file.mid(dot);
}

void SkinSource::Prefetch(const std::vector<File>& first, const std::vector<File>& later, int scale) {
    if (cache_) return;
    // The screen's own ratio, where the window opens: between the sets' ratios the decoding also
    // draws the full-page pictures down for it.
    qreal ratio = 0;
    if (scale <= 0) {
        const QScreen* screen = QGuiApplication::primaryScreen();
        ratio = screen ? screen->devicePixelRatio() : qApp->devicePixelRatio();
        scale = ScaleFor(ratio);
    }
    auto cache = std::make_shared<Cache>();
    cache->scale = scale;
    std::vector<SkinImage> order;
    const auto take = [&](const std::vector<File>& files) {
        for (const File& file : files) {
            if (cache->images.count(file.name)) continue;
            if (std::optional<SkinImage> image = Find(prefix_, file.name, scale, file.drawnAt)) {
                image->DrawDownFor(ratio);
                cache->images.emplace(file.name, *image);
                order.push_back(*image);
            }
        }
    };
    take(first);
    const std::size_t atOnce = order.size();
    take(later);
    QPromise<void> done;
    cache->decoded = done.future();
    cache->decoder = std::thread([order = std::move(order), atOnce, done = std::move(done), cache = cache.get()]() mutable {
        done.start();
        done.setProgressRange(0, static_cast<int>(order.size()));
        for (std::size_t i = 0; i < order.size() && !cache->stop; ++i) {
            if (i == atOnce && !cache->GoOn()) break;
            order[i].Decode();
            done.setProgressValue(static_cast<int>(i + 1));
        }
        done.finish();
    });
    cache_ = std::move(cache);
}

void SkinSource::ResumePrefetch() const {
    if (cache_) cache_->Resume();
}

QFuture<void> SkinSource::AllDecoded() const { return cache_ ? cache_->decoded : QFuture<void>(); }

std::optional<SkinImage> SkinSource::Prefetched(const QString& file, int scale) const {
    if (!cache_ || cache_->scale != scale) return std::nullopt;
    const auto it = cache_->images.find(file);
    if (it == cache_->images.end()) return std::nullopt;
    return it->second;
}

SkinImage SkinSource::Picture(const QString& file, int scale) const {
    if (auto prefetched = Prefetched(file, scale)) return *prefetched;
    return Find(prefix_, file, scale).value_or(SkinImage());
}

QString WindowIconFile() { return QStringLiteral("window_icon_256.png"); }

std::vector<QString> WindowIconFiles() {
    return {QStringLiteral("window_icon_16.png"), QStringLiteral("window_icon_32.png"),
            QStringLiteral("window_icon_48.png"), WindowIconFile()};
}

QIcon WindowIcon(const SkinSource& source) {
    QIcon icon;
    for (const QString& file : WindowIconFiles()) {
        const SkinImage picture = source.Picture(file);
        if (!picture.Pixels().isNull()) icon.addPixmap(QPixmap::fromImage(picture.Pixels()));
    }
    return icon;
}

std::optional<SkinImage> LoadSkinImage(const char* picture, MessageBoxes& boxes, const SkinSource& source, int scale) {
    const QString name = SkinSource::FileOf(picture);
    if (auto prefetched = source.Prefetched(name, scale)) return prefetched;
    if (source.Prefix().isEmpty()) {
        // The program's own files are there or not; there is nothing to fail in reading them.
        if (auto image = Find({}, name, scale)) return image;
        boxes.ShowOk(PngMissingText);
        return std::nullopt;
    }
    // A folder's 2x file is taken when it is there; otherwise its 1x file, which must be.
    if (scale > 1)
        if (auto image = FromFolder(source.Prefix(), SkinSource::FileAt(name, scale), scale)) return image;
    QFile file(source.Prefix() + name);
    if (!file.exists()) {
        boxes.ShowOk(PngMissingText);
        return std::nullopt;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        boxes.ShowOk(PngLoadText);
        return std::nullopt;
    }
    return SkinImage(file.readAll(), PlacementOf(OwnFile(name)));
}

void DrawPadQualityGauge(QPainter& painter, const PageRect& bar, int value, const PageRect& meterArea) {
    if (OutsideClip(painter, ToQRect(meterArea))) return;
    const int height = bar.bottom - bar.top;
    const int split = bar.top + height * 100 / 150;
    painter.fillRect(QRect(QPoint(bar.left, bar.top), QPoint(bar.right - 1, split - 1)), kGaugeGreen);
    painter.fillRect(QRect(QPoint(bar.left, split), QPoint(bar.right - 1, bar.bottom - 1)), kGaugeRed);
    painter.fillRect(ToQRect(GaugeMarkerRect(bar, value)).intersected(ToQRect(meterArea)), kGaugeWhite);
}

QFont PageFont() {
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(14);
    font.setWeight(QFont::Normal);
    return font;
}

FittedLine FitLine(const QString& text, const QFont& font, int width) {
    // A text that fits keeps the very font it came with, which a painter takes at no cost.
    if (QFontMetrics(font).horizontalAdvance(text) <= width) return {font, text};
    QFont fitted = font;
    for (int pixels = font.pixelSize() - 1; pixels >= kSmallestTextPixels; --pixels) {
        fitted.setPixelSize(pixels);
        if (QFontMetrics(fitted).horizontalAdvance(text) <= width) return {fitted, text};
    }
    return {fitted, QFontMetrics(fitted).elidedText(text, Qt::ElideMiddle, width)};
}

}  // namespace zx
