// Decoding of the skin's PNG data straight into the pixels the pages draw with, without Qt's image
// plugins: it runs on any thread, also while the application object is still being made (the
// plugin loader asks that object for its library paths and must not run beside its start). The
// skin's own kind of PNG (8-bit channels, not interlaced) is read here, several times faster than
// a general reader inflates it; any other kind goes to libpng.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QPoint>
#include <QSize>

#include <optional>

namespace zx {

struct DecodedSkin {
    QImage pixels;  // RGB32 for opaque pictures; premultiplied ARGB, cropped, for layers
    QPoint offset;  // where `pixels` sits in the whole picture
    QSize natural;  // the whole picture's size
};

// 16-bit files are read as libpng reads them, as linear light. Opaque pictures stay opaque (drawn as plain copies); a picture with transparency keeps only
// the smallest rectangle holding every pixel that shows. An empty result (null pixels, natural
// size kept) for a layer with nothing visible; nullopt for data that is not a readable PNG.
std::optional<DecodedSkin> DecodeSkinPng(const QByteArray& data);

// Decoding needs a buffer the size of the whole inflated picture. While a batch lives, its thread
// keeps that buffer from one picture to the next, so its memory is faulted in once; otherwise
// the buffer goes with each picture.
class DecodingBatch {
public:
    DecodingBatch();
    ~DecodingBatch();
    DecodingBatch(const DecodingBatch&) = delete;
    DecodingBatch& operator=(const DecodingBatch&) = delete;
};

// A page-sized picture is touched in full by its first draw; faulting its memory in page by page
// then costs more than the draw itself. Large pictures get memory in large pages where the system
// offers them, present from the start unless it is asked for only at first use (a buffer that may
// never be drawn into before the first paint); small ones come from the heap as usual.
enum class Presence { Now, AtFirstUse };
QImage AllocatePixels(QSize size, QImage::Format format, Presence presence = Presence::Now);

}  // namespace zx
