#include "ui/skin/skin.h"

#include "pc/pc_layout.h"
#ifdef ZX_HAVE_SKIN
#include "resources/skin/skin_files.h"
#endif
#include "resources/skin/page_font.h"
#include "ui/skin/skin_decode.h"

#include <QFile>
#include <QPainter>

#include <condition_variable>
#include <cstring>
#include <functional>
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
}  // namespace

QRect ToQRect(const PageRect& r) { return QRect(r.left, r.top, r.Width(), r.Height()); }

struct SkinImage::State {
    QByteArray data;
    std::once_flag decoded;
    QImage image;
    QPoint offset;
    QSize natural;
    // The last scaled copy: a picture is drawn scaled into boxes of one size (icons into their
    // 30 x 30 places), so it is smoothed once instead of at every paint. Made with the decoding
    // when the size is known; after that, interface thread only.
    QSize drawnAt;
    QImage scaled;
};

namespace {
// Only whole pictures (no cropped layer) are drawn scaled. Made without a painter: this may run
// on the prefetch thread while the application object is still being made.
QImage Smoothed(const QImage& image, QPoint offset, QSize natural, QSize size) {
    QImage whole(natural, image.format());
    whole.fill(0);
    const QRect placed = QRect(offset, image.size()).intersected(whole.rect());
    const auto bytes = static_cast<std::size_t>(placed.width()) * 4;
    for (int y = placed.top(); y <= placed.bottom(); ++y)
        std::memcpy(whole.scanLine(y) + placed.left() * 4, image.constScanLine(y - offset.y()) + (placed.left() - offset.x()) * 4, bytes);
    return whole.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}
}  // namespace

SkinImage::SkinImage(QByteArray data, QSize drawnAt) : state_(std::make_shared<State>()) {
    state_->data = std::move(data);
    state_->drawnAt = drawnAt;
}

void SkinImage::Decode() const {
    if (!state_) return;
    State& s = *state_;
    std::call_once(s.decoded, [&s] {
        std::optional<DecodedSkin> decoded = DecodeSkinPng(s.data);
        s.data.clear();
        if (!decoded) return;  // draws nothing, says nothing
        s.image = std::move(decoded->pixels);
        s.offset = decoded->offset;
        s.natural = decoded->natural;
        if (!s.image.isNull() && s.drawnAt.isValid() && s.drawnAt != s.natural)
            s.scaled = Smoothed(s.image, s.offset, s.natural, s.drawnAt);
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
    if (state_->scaled.size() != target.size()) state_->scaled = Smoothed(image, offset, natural, target.size());
    painter.drawImage(target.topLeft(), state_->scaled);
}

struct SkinSource::Cache {
    // Written by the worker before `listed` is set, read-only after.
    std::map<QString, SkinImage> images;
    std::shared_future<void> listed;
    std::mutex mutex;
    std::condition_variable resume;
    bool resumed = false;
    // Run, under the mutex, once everything is decoded; removed ones never run after that.
    std::map<int, std::function<void()>> whenDecoded;
    int nextCallback = 0;
    bool finished = false;
    std::thread worker;
    void Resume() {
        {
            std::lock_guard<std::mutex> lock(mutex);
            resumed = true;
        }
        resume.notify_all();
    }
    ~Cache() {
        Resume();
        if (worker.joinable()) worker.join();
    }
};

namespace {
// The bytes of one skin file, without a copy for the program's own. Silent: a file that is not
// there is left to LoadSkinImage, which speaks in set-up order. Runs on the prefetch thread,
// possibly while the application object is being made.
std::optional<QByteArray> ReadSkinBytes(const QString& prefix, const QString& name) {
    if (prefix.isEmpty()) {
#ifdef ZX_HAVE_SKIN
        const QByteArray latin = name.toLatin1();
        if (const SkinFile* file = FindSkinFile(std::string_view(latin.constData(), static_cast<std::size_t>(latin.size()))))
            return QByteArray::fromRawData(reinterpret_cast<const char*>(file->data), static_cast<qsizetype>(file->size));
#endif
        return std::nullopt;
    }
    QFile file(prefix + name);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    return file.readAll();
}
}  // namespace

SkinSource::SkinSource(QString prefix) : prefix_(std::move(prefix)) {}

void SkinSource::Prefetch(std::function<List()> list) {
    if (cache_) return;
    auto cache = std::make_shared<Cache>();
    std::promise<void> listed;
    cache->listed = listed.get_future().share();
    // Everything, even finding the files, happens on the worker: the interface thread goes
    // straight on with its own start and asks for a picture only when a page is set up.
    cache->worker = std::thread([cache = cache.get(), prefix = prefix_, list = std::move(list),
                                 listed = std::move(listed)]() mutable {
        const List wanted = list();
        const std::vector<File>& files = wanted.files;
        const std::size_t firstPicture = wanted.firstPicture;
        std::vector<std::pair<std::size_t, SkinImage>> order;
        for (std::size_t i = 0; i < files.size(); ++i) {
            const File& file = files[i];
            if (cache->images.count(file.name)) continue;
            std::optional<QByteArray> bytes = ReadSkinBytes(prefix, file.name);
            if (!bytes) continue;
            order.emplace_back(i, cache->images.emplace(file.name, SkinImage(std::move(*bytes), file.drawnAt)).first->second);
        }
        listed.set_value();
        bool waited = false;
        std::optional<DecodingBatch> batch(std::in_place);
        for (const auto& [index, image] : order) {
            if (index >= firstPicture && !waited) {
                // The rest would only compete with the interface thread's own start.
                std::unique_lock<std::mutex> lock(cache->mutex);
                cache->resume.wait(lock, [cache] { return cache->resumed; });
                waited = true;
            }
            image.Decode();
        }
        batch.reset();
        std::lock_guard<std::mutex> lock(cache->mutex);
        cache->finished = true;
        for (auto& [id, callback] : cache->whenDecoded) callback();
        cache->whenDecoded.clear();
    });
    cache_ = std::move(cache);
}

int SkinSource::WhenPrefetched(std::function<void()> callback) const {
    if (!cache_) return -1;
    std::unique_lock<std::mutex> lock(cache_->mutex);
    if (cache_->finished) {
        lock.unlock();
        callback();
        return 0;
    }
    const int id = ++cache_->nextCallback;
    cache_->whenDecoded.emplace(id, std::move(callback));
    return id;
}

void SkinSource::CancelWhenPrefetched(int id) const {
    if (!cache_ || id <= 0) return;
    std::lock_guard<std::mutex> lock(cache_->mutex);
    cache_->whenDecoded.erase(id);
}

void SkinSource::ResumePrefetch() const {
    if (cache_) cache_->Resume();
}

std::optional<SkinImage> SkinSource::Prefetched(const QString& file) const {
    if (!cache_) return std::nullopt;
    cache_->listed.wait();
    const auto it = cache_->images.find(file);
    if (it == cache_->images.end()) return std::nullopt;
    return it->second;
}

SkinImage SkinSource::Picture(const QString& file) const {
    if (auto prefetched = Prefetched(file)) return *prefetched;
    std::optional<QByteArray> bytes = ReadSkinBytes(prefix_, file);
    return bytes ? SkinImage(std::move(*bytes)) : SkinImage();
}

QString SelectionHighlightFile() {
    return QStringLiteral("bitmap%1.png").arg(pc::kSelectionHighlightBitmap);
}

QString WindowIconFile() { return QStringLiteral("icon153.png"); }

std::optional<SkinImage> LoadSkinImage(int number, MessageBoxes& boxes, const SkinSource& source) {
    const QString name = SkinSource::FileOf(number);
    if (auto prefetched = source.Prefetched(name)) return prefetched;
    if (source.Prefix().isEmpty()) {
        // The program's own files are there or not; there is nothing to fail in reading them.
        if (auto bytes = ReadSkinBytes(source.Prefix(), name)) return SkinImage(std::move(*bytes));
        boxes.ShowOk(PngMissingText);
        return std::nullopt;
    }
    QFile file(source.Prefix() + name);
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

void DrawPadQualityGauge(QPainter& painter, const PageRect& bar, int value, const PageRect& meterArea) {
    if (OutsideClip(painter, ToQRect(meterArea))) return;
    const int height = bar.bottom - bar.top;
    const int split = bar.top + height * 100 / 150;
    painter.fillRect(QRect(QPoint(bar.left, bar.top), QPoint(bar.right - 1, split - 1)), kGaugeGreen);
    painter.fillRect(QRect(QPoint(bar.left, split), QPoint(bar.right - 1, bar.bottom - 1)), kGaugeRed);
    const int y = bar.bottom - height * (value + 50) / 150;
    const QRect marker(QPoint(bar.left, y - 2), QPoint(bar.right - 1, y - 1));
    painter.fillRect(marker.intersected(ToQRect(meterArea)), kGaugeWhite);
}

QFont PageFont() {
    // The skin generator renders the glyph set from the same family and size.
    QFont font(QString::fromLatin1(kPageFontFamily));
    // A 16-pixel character cell holds internal leading too; Arial's em is about 14 pixels of it.
    font.setPixelSize(kPageFontPixelSize);
    font.setWeight(QFont::Normal);
    return font;
}

}  // namespace zx
