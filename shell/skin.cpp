#include "shell/skin.h"

#include <QFile>
#include <QPainter>

#include <future>
#include <map>
#include <mutex>
#include <thread>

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

struct SkinImage::State {
    QByteArray data;
    std::once_flag decoded;
    QImage image;
    QPoint offset;
    QSize natural;
    // The last scaled copy: a picture is drawn scaled into boxes of one size (icons into their
    // 30 x 30 places), so it is smoothed once instead of at every paint. Interface thread only.
    QImage scaled;
};

SkinImage::SkinImage(QByteArray data) : state_(std::make_shared<State>()) { state_->data = std::move(data); }

// Decoded PNGs come as RGB32 (opaque) or ARGB32 (with alpha). A layer is cropped to what shows
// and premultiplied in the same pass, over the cropped part only; other formats (palette, grey)
// are converted first. Qt's own conversion of large images would fan out to its thread pool.
namespace {
QImage PremultipliedCrop(const QImage& argb, const QRect& bounds) {
    QImage out(bounds.size(), QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < bounds.height(); ++y) {
        const auto* from = reinterpret_cast<const QRgb*>(argb.constScanLine(bounds.top() + y)) + bounds.left();
        auto* to = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < bounds.width(); ++x) to[x] = qPremultiply(from[x]);
    }
    return out;
}
}  // namespace

void SkinImage::Decode() const {
    if (!state_) return;
    State& s = *state_;
    std::call_once(s.decoded, [&s] {
        QImage decoded;
        const bool ok = decoded.loadFromData(s.data, "PNG");
        s.data.clear();
        if (!ok) return;  // draws nothing, says nothing
        s.natural = decoded.size();
        // Opaque pictures stay opaque, so drawing them is a plain copy rather than a blend.
        if (!decoded.hasAlphaChannel()) {
            s.image = decoded.format() == QImage::Format_RGB32 ? decoded
                                                               : decoded.convertToFormat(QImage::Format_RGB32);
            return;
        }
        if (decoded.format() != QImage::Format_ARGB32) decoded = decoded.convertToFormat(QImage::Format_ARGB32);
        const QRect bounds = VisibleBounds(decoded);
        if (bounds.isEmpty()) return;
        s.offset = bounds.topLeft();
        s.image = PremultipliedCrop(decoded, bounds);
    });
}

const QImage& SkinImage::Pixels() const {
    static const QImage none;
    if (!state_) return none;
    Decode();
    return state_->image;
}

QPoint SkinImage::Offset() const {
    Decode();
    return state_ ? state_->offset : QPoint();
}

QSize SkinImage::Natural() const {
    Decode();
    return state_ ? state_->natural : QSize();
}

bool OutsideClip(const QPainter& painter, const QRect& area) {
    return painter.hasClipping() && !painter.clipBoundingRect().intersects(area);
}

void SkinImage::Draw(QPainter& painter, const QRect& target) const {
    const QImage& image = Pixels();
    if (image.isNull() || state_->natural.isEmpty()) return;
    const QSize natural = state_->natural;
    const QPoint offset = state_->offset;
    if (target.size() == natural) {
        const QRect placed(target.topLeft() + offset, image.size());
        if (OutsideClip(painter, placed)) return;
        painter.drawImage(placed.topLeft(), image);
        return;
    }
    if (OutsideClip(painter, target)) return;
    if (state_->scaled.size() != target.size()) {
        // Only whole pictures (no cropped layer) are drawn scaled; smooth them once.
        QImage whole(natural, QImage::Format_ARGB32_Premultiplied);
        whole.fill(Qt::transparent);
        {
            QPainter p(&whole);
            p.drawImage(offset, image);
        }
        state_->scaled = whole.scaled(target.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    painter.drawImage(target.topLeft(), state_->scaled);
}

struct SkinSource::Cache {
    std::map<int, SkinImage> images;
    std::shared_future<void> decoded;
    std::thread decoder;
    ~Cache() {
        if (decoder.joinable()) decoder.join();
    }
};

SkinSource::SkinSource(QString prefix) : prefix_(std::move(prefix)) {}

void SkinSource::Prefetch(const std::vector<int>& numbers) {
    if (cache_) return;
    auto cache = std::make_shared<Cache>();
    std::vector<SkinImage> order;
    for (int number : numbers) {
        QFile file(PathOf(number));
        if (cache->images.count(number) || !file.open(QIODevice::ReadOnly)) continue;
        order.push_back(cache->images.emplace(number, SkinImage(file.readAll())).first->second);
    }
    std::promise<void> done;
    cache->decoded = done.get_future().share();
    cache->decoder = std::thread([order = std::move(order), done = std::move(done)]() mutable {
        for (const SkinImage& image : order) image.Decode();
        done.set_value();
    });
    cache_ = std::move(cache);
}

std::optional<SkinImage> SkinSource::Prefetched(int number) const {
    if (!cache_) return std::nullopt;
    const auto it = cache_->images.find(number);
    if (it == cache_->images.end()) return std::nullopt;
    return it->second;
}

void SkinSource::WaitForPrefetch() const {
    if (cache_) cache_->decoded.wait();
}

std::optional<SkinImage> LoadSkinImage(int number, MessageBoxes& boxes, const SkinSource& source) {
    if (auto prefetched = source.Prefetched(number)) return prefetched;
    QFile file(source.PathOf(number));
    if (!file.exists()) {
        boxes.ShowOk(PngMissingText);
        return std::nullopt;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        boxes.ShowOk(PngLoadText);
        return std::nullopt;
    }
    return SkinImage(file.readAll());
}

void DrawPadQualityGauge(QPainter& painter, const PageRect& bar, int value) {
    // The marker may stand above the bar, up to 63 rows for the highest value.
    if (OutsideClip(painter, ToQRect(bar).adjusted(0, -bar.Height(), 0, 0))) return;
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
