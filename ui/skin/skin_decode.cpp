/*
 * Turns the bytes of one PNG into pixels ready to paint, with the whole picture's size and the
 * place of the stored part in it. DecodeSkinPng tries the reader written here first: ReadChunks
 * checks the data and gathers the compressed stream, libdeflate inflates it, Unfilter restores the
 * rows and ConvertRow makes them Qt colours. Opaque pictures are kept whole as RGB32, while those
 * with transparency are cut to their visible bounds and premultiplied. Formats this reader does
 * not handle go to libpng, but data found damaged does not. Inflated transparent pictures pass
 * through a per-thread buffer that a DecodingBatch keeps alive from one picture to the next.
 */
#include "ui/skin/skin_decode.h"

#include <libdeflate.h>
#include <png.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <memory>

#ifdef __linux__
#include <sys/mman.h>
#endif

namespace zx {

namespace {

// ---- memory

#ifdef __linux__
constexpr std::size_t kLargePage = std::size_t{2} << 20;
// Below this a picture's faults cost little next to its decoding.
constexpr std::size_t kPresentFrom = std::size_t{256} << 10;
#endif

// Anonymous memory, faulted in by one call instead of one fault per page; a page-sized picture
// fits one large page when it is aligned to one. Elsewhere (or when the system refuses) it is
// plain heap memory.
class PixelMemory {
public:
    PixelMemory() = default;
    // Failure is not thrown: when neither the mapping nor the heap gives memory, Data() stays null
    // and Size() stays 0, and callers have to test for that.
    explicit PixelMemory(std::size_t bytes, Presence presence = Presence::Now) {
#ifdef __linux__
        if (bytes >= kPresentFrom && Map(bytes, presence)) return;
#else
        (void)presence;
#endif
        heap_.reset(new (std::nothrow) uchar[bytes]);
        if (heap_) {
            data_ = heap_.get();
            length_ = bytes;
        }
    }
    PixelMemory(PixelMemory&& other) noexcept { *this = std::move(other); }
    // Swapping hands this object's old memory to `other`, whose destructor frees it. The mapped_
    // flag travels with the pointer, so one object alone unmaps a given block.
    PixelMemory& operator=(PixelMemory&& other) noexcept {
        std::swap(data_, other.data_);
        std::swap(length_, other.length_);
        std::swap(mapped_, other.mapped_);
        std::swap(heap_, other.heap_);
        return *this;
    }
    // Only a mapping needs releasing by hand; heap memory goes with heap_.
    ~PixelMemory() {
#ifdef __linux__
        if (mapped_) munmap(data_, length_);
#endif
    }
    uchar* Data() const { return data_; }
    // May be more than was asked for, since a large mapping is rounded up: a request of 3 MiB
    // gives 4 MiB.
    std::size_t Size() const { return length_; }

private:
#ifdef __linux__
    bool Map(std::size_t bytes, Presence presence) {
        // From half a large page (1 MiB) upwards, rounding up to whole large pages is accepted in
        // exchange for fewer faults.
        const bool large = bytes >= kLargePage / 2;
        const std::size_t length = large ? (bytes + kLargePage - 1) / kLargePage * kLargePage : bytes;
        // mmap promises only small-page alignment, so one large page extra is reserved and the
        // surplus given back. For 3 MiB, length is 4 MiB and reserve 6 MiB; if the mapping starts
        // at address 7 MiB, the aligned start is 8 MiB, the first 1 MiB is unmapped, and so is the
        // tail of 6 - 1 - 4 = 1 MiB.
        const std::size_t reserve = large ? length + kLargePage : length;
        void* raw = mmap(nullptr, reserve, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (raw == MAP_FAILED) return false;
        auto* start = static_cast<uchar*>(raw);
        if (large) {
            const auto address = reinterpret_cast<std::uintptr_t>(raw);
            auto* aligned = reinterpret_cast<uchar*>((address + kLargePage - 1) & ~(kLargePage - 1));
            if (aligned > start) munmap(start, static_cast<std::size_t>(aligned - start));
            const std::size_t tail = reserve - static_cast<std::size_t>(aligned - start) - length;
            if (tail) munmap(aligned + length, tail);
            start = aligned;
#ifdef MADV_HUGEPAGE
            // Has to come before the populating call below: pages already faulted in would be
            // small ones. It is only a hint, so its result is not needed.
            madvise(start, length, MADV_HUGEPAGE);
#endif
        }
#ifdef MADV_POPULATE_WRITE
        // Older systems fault on first touch instead.
        if (presence == Presence::Now) madvise(start, length, MADV_POPULATE_WRITE);
#endif
        data_ = start;
        // The trimmed length, not the reserved one, because the destructor unmaps exactly this
        // range.
        length_ = length;
        mapped_ = true;
        return true;
    }
#endif

    uchar* data_ = nullptr;
    std::size_t length_ = 0;
    bool mapped_ = false;
    std::unique_ptr<uchar[]> heap_;
};

// The clean-up function AllocatePixels gives to QImage; Qt calls it when the last image sharing
// the buffer goes away.
void ReleasePixels(void* memory) { delete static_cast<PixelMemory*>(memory); }

// The inflated picture is needed only while it is converted: one buffer per decoding thread
// serves every picture that thread decodes, so its memory is faulted in once.
thread_local PixelMemory tScratch;
// How many DecodingBatch objects are alive on this thread. A count rather than a flag, so that an
// inner batch ending does not drop the buffer an outer one still relies on.
thread_local int tBatches = 0;

// The buffer only grows, and growing does not carry its contents over, so a pointer from an
// earlier call is dead once a larger size is asked for. Returns null when the memory could not be
// had.
uchar* Scratch(std::size_t bytes) {
    if (tScratch.Size() < bytes) tScratch = PixelMemory(bytes);
    return tScratch.Size() >= bytes ? tScratch.Data() : nullptr;
}

// Outside a batch the buffer goes with the picture it served.
struct ScratchUse {
    ~ScratchUse() {
        if (tBatches == 0) tScratch = PixelMemory();
    }
};

// ---- our own reading of the skin's PNGs: 8-bit channels, not interlaced

constexpr std::uint32_t kLargest = 8192;  // larger than any page: damaged data
constexpr uchar kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};

// Each byte is widened before it is shifted: a uchar would otherwise be promoted to signed int,
// and a top byte of 0x80 or more would run into the sign bit.
std::uint32_t BigEndian32(const uchar* p) {
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}

// Damaged ends the attempt for good, and stands for a failed allocation too; NotOurs means the
// data may be fine but needs libpng.
enum class Outcome { Decoded, Damaged, NotOurs };

// What ReadChunks learns from the chunks. The -1 defaults of the key colours equal no byte, so a
// picture without a tRNS chunk has no pixel matching them.
struct Png {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    int colourType = -1;
    int channels = 0;
    std::array<QRgb, 256> palette{};  // not premultiplied
    int paletteSize = 0;
    bool transparent = false;         // an alpha channel or a tRNS chunk
    int keyGrey = -1;                 // tRNS of grey pictures
    std::array<int, 3> keyRgb{-1, -1, -1};  // tRNS of colour pictures
    QByteArray idat;
};

// Walks the chunks up to IEND and fills `png`; what follows IEND is ignored. Data that stops
// before an IEND runs into the length test and counts as damaged.
Outcome ReadChunks(const QByteArray& data, Png& png) {
    const auto* bytes = reinterpret_cast<const uchar*>(data.constData());
    const auto size = static_cast<std::size_t>(data.size());
    if (size < sizeof kSignature || std::memcmp(bytes, kSignature, sizeof kSignature) != 0) return Outcome::Damaged;
    bool header = false;
    bool ended = false;
    std::size_t idatBytes = 0;
    std::vector<std::pair<const uchar*, std::size_t>> idatParts;
    for (std::size_t at = sizeof kSignature; !ended;) {
        // Twelve bytes frame each chunk: length, type and CRC, four each. `at` never passes
        // `size`, because a chunk is stepped over only after its length was checked, so these
        // unsigned subtractions cannot wrap.
        if (size - at < 12) return Outcome::Damaged;
        const std::uint32_t length = BigEndian32(bytes + at);
        // Written as a subtraction so that a huge length cannot overflow a sum and slip past the
        // test.
        if (length > size - at - 12) return Outcome::Damaged;
        const uchar* type = bytes + at + 4;
        const uchar* body = type + 4;
        // The CRC covers the type as well as the body, hence the four bytes more.
        const auto crc = static_cast<std::uint32_t>(libdeflate_crc32(0, type, length + 4));
        // Bit 0x20 is the lower-case bit of a letter: a type with a capital first letter, such as
        // IDAT, is one a reader must understand.
        const bool critical = !(type[0] & 0x20);
        const auto is = [type](const char* name) { return std::memcmp(type, name, 4) == 0; };
        if (crc != BigEndian32(body + length)) {
            // A damaged extra is dropped, as PNG readers do; damage anywhere else spoils the picture.
            if (critical || is("tRNS")) return Outcome::Damaged;
        } else if (!header) {
            // Of the chunks with a good CRC, the first has to be the header; the sizes and channel
            // count the later steps rely on come from it.
            if (!is("IHDR") || length != 13) return Outcome::Damaged;
            header = true;
            png.width = BigEndian32(body);
            png.height = BigEndian32(body + 4);
            const int depth = body[8];
            png.colourType = body[9];
            // With both sides at most 8192 and four channels at most, the inflated size stays near
            // 256 MiB, so the products computed from it later fit their types.
            if (png.width == 0 || png.height == 0 || png.width > kLargest || png.height > kLargest) return Outcome::Damaged;
            if (body[10] != 0 || body[11] != 0) return Outcome::Damaged;
            // Other depths and interlacing are sent to libpng before the colour type is looked at,
            // so the switch below judges 8-bit pictures only.
            if (depth != 8 || body[12] != 0) return Outcome::NotOurs;
            switch (png.colourType) {
            case 0: png.channels = 1; break;
            case 2: png.channels = 3; break;
            case 3: png.channels = 1; break;
            case 4: png.channels = 2; png.transparent = true; break;
            case 6: png.channels = 4; png.transparent = true; break;
            default: return Outcome::Damaged;
            }
        } else if (is("PLTE")) {
            if (length % 3 != 0 || length / 3 > 256) return Outcome::Damaged;
            png.paletteSize = static_cast<int>(length / 3);
            // qRgb sets alpha to 255, so entries that a shorter tRNS chunk does not reach stay
            // opaque.
            for (int i = 0; i < png.paletteSize; ++i) png.palette[i] = qRgb(body[i * 3], body[i * 3 + 1], body[i * 3 + 2]);
        } else if (is("tRNS")) {
            if (png.colourType == 3) {
                // Also catches a tRNS chunk that comes before its palette, as paletteSize is still
                // 0 then.
                if (static_cast<int>(length) > png.paletteSize) return Outcome::Damaged;
                for (std::uint32_t i = 0; i < length; ++i) png.palette[i] = (png.palette[i] & 0x00ffffff) | (QRgb{body[i]} << 24);
            } else if (png.colourType == 0 && length == 2) {
                // Keys are stored as 16 bits even for 8-bit pictures; a value above 255 simply
                // matches no pixel.
                png.keyGrey = (body[0] << 8) | body[1];
            } else if (png.colourType == 2 && length == 6) {
                for (int c = 0; c < 3; ++c) png.keyRgb[c] = (body[c * 2] << 8) | body[c * 2 + 1];
            } else {
                return Outcome::Damaged;
            }
            png.transparent = true;
        } else if (is("IDAT")) {
            // Only pointers into `data` are noted here; the bytes are copied once, when the total
            // is known.
            idatParts.emplace_back(body, length);
            idatBytes += length;
        } else if (is("IEND")) {
            ended = true;
        } else if (critical) {
            return Outcome::NotOurs;  // a critical chunk this reader does not know
        }
        at += std::size_t{length} + 12;
    }
    if (png.colourType == 3 && png.paletteSize == 0) return Outcome::Damaged;
    if (idatParts.empty()) return Outcome::Damaged;
    // The IDAT chunks are slices of a single zlib stream, cut at arbitrary places, and libdeflate
    // wants its input in one piece.
    png.idat.reserve(static_cast<qsizetype>(idatBytes));
    for (const auto& [part, length] : idatParts)
        png.idat.append(reinterpret_cast<const char*>(part), static_cast<qsizetype>(length));
    return Outcome::Decoded;
}

// Picks whichever of left, up and upper left lies nearest to a + b - c, ties going to a, then b.
// With a = 10, b = 20, c = 10 the estimate is 20, the distances are 10, 0 and 10, and b is
// returned. The tie order is part of the PNG format; changing it would corrupt rows.
int Paeth(int a, int b, int c) {
    const int p = a + b - c;
    const int pa = std::abs(p - a);
    const int pb = std::abs(p - b);
    const int pc = std::abs(p - c);
    if (pa <= pb && pa <= pc) return a;
    return pb <= pc ? b : c;
}

// Undoes each row's filter in place; false for a filter type that does not exist.
bool Unfilter(uchar* raw, std::size_t rows, std::size_t stride, int bpp) {
    // The row above with its filter already undone, which is why rows must be taken from the top
    // down. Null on the first row, where it counts as zeros.
    const uchar* previous = nullptr;
    for (std::size_t y = 0; y < rows; ++y) {
        // Each row is preceded by one byte naming its filter, so rows lie stride + 1 bytes apart.
        uchar* row = raw + y * (stride + 1);
        const int filter = row[0];
        uchar* line = row + 1;
        switch (filter) {
        case 0: break;
        case 1:
            // Sums wrap at 256 as the format requires: 200 + 100 gives 44. The first pixel has no
            // left neighbour and stays as it is.
            for (std::size_t i = static_cast<std::size_t>(bpp); i < stride; ++i) line[i] = static_cast<uchar>(line[i] + line[i - bpp]);
            break;
        case 2:
            if (previous)
                for (std::size_t i = 0; i < stride; ++i) line[i] = static_cast<uchar>(line[i] + previous[i]);
            break;
        case 3:
            for (std::size_t i = 0; i < stride; ++i) {
                const int left = i >= static_cast<std::size_t>(bpp) ? line[i - bpp] : 0;
                const int up = previous ? previous[i] : 0;
                // The average is taken in int, so left + up may exceed 255 without losing its top
                // bit.
                line[i] = static_cast<uchar>(line[i] + ((left + up) >> 1));
            }
            break;
        case 4:
            for (std::size_t i = 0; i < stride; ++i) {
                const bool hasLeft = i >= static_cast<std::size_t>(bpp);
                const int left = hasLeft ? line[i - bpp] : 0;
                const int up = previous ? previous[i] : 0;
                const int upLeft = hasLeft && previous ? previous[i - bpp] : 0;
                line[i] = static_cast<uchar>(line[i] + Paeth(left, up, upLeft));
            }
            break;
        default: return false;
        }
        previous = line;
    }
    return true;
}

// One row of the inflated picture as Qt's 0xAARRGGBB, not premultiplied.
void ConvertRow(const Png& png, const uchar* line, int from, int count, QRgb* out) {
    switch (png.colourType) {
    case 0:
        for (int x = 0; x < count; ++x) {
            const int v = line[from + x];
            out[x] = qRgba(v, v, v, v == png.keyGrey ? 0 : 255);
        }
        break;
    case 2:
        // The three key values are set together, so looking at the first is enough. Pictures
        // without a key skip the comparison for each pixel.
        if (png.keyRgb[0] < 0) {
            for (int x = 0; x < count; ++x) {
                const uchar* p = line + (from + x) * 3;
                out[x] = qRgb(p[0], p[1], p[2]);
            }
            break;
        }
        for (int x = 0; x < count; ++x) {
            const uchar* p = line + (from + x) * 3;
            const bool key = p[0] == png.keyRgb[0] && p[1] == png.keyRgb[1] && p[2] == png.keyRgb[2];
            out[x] = qRgba(p[0], p[1], p[2], key ? 0 : 255);
        }
        break;
    case 3:
        // An index past the palette reads as opaque black, as libpng and Qt read it.
        for (int x = 0; x < count; ++x) {
            const int index = line[from + x];
            out[x] = index < png.paletteSize ? png.palette[index] : qRgb(0, 0, 0);
        }
        break;
    case 4:
        for (int x = 0; x < count; ++x) {
            const uchar* p = line + (from + x) * 2;
            out[x] = qRgba(p[0], p[0], p[0], p[1]);
        }
        break;
    default:
        for (int x = 0; x < count; ++x) {
            const uchar* p = line + (from + x) * 4;
            out[x] = qRgba(p[0], p[1], p[2], p[3]);
        }
        break;
    }
}

// The smallest rectangle holding every pixel that is not fully transparent.
QRect VisibleBounds(const Png& png, const uchar* raw, std::size_t stride) {
    // Rows with nothing visible are skipped; each other row can only widen the bounds. An empty
    // rectangle comes back when no pixel shows.
    const int width = static_cast<int>(png.width);
    std::vector<QRgb> line(png.width);
    // With an alpha channel the rows are looked at in place; other kinds are converted first.
    const int alphaAt = png.colourType == 6 ? 3 : png.colourType == 4 ? 1 : -1;
    int left = width, top = -1, right = -1, bottom = -1;
    for (int y = 0; y < static_cast<int>(png.height); ++y) {
        const uchar* row = raw + static_cast<std::size_t>(y) * (stride + 1) + 1;
        const auto shows = [&](int x) {
            return alphaAt >= 0 ? row[x * png.channels + alphaAt] != 0 : qAlpha(line[static_cast<std::size_t>(x)]) != 0;
        };
        if (alphaAt < 0) ConvertRow(png, row, 0, width, line.data());
        int first = 0;
        while (first < width && !shows(first)) ++first;
        if (first == width) continue;
        // Needs no lower limit: the scan from the right stops at `first` at the latest, which is
        // known to show.
        int last = width - 1;
        while (!shows(last)) --last;
        left = std::min(left, first);
        right = std::max(right, last);
        if (top < 0) top = y;
        bottom = y;
    }
    if (right < 0) return {};
    // A QRect built from two points includes both corners: left 3 and right 5 make a width of 3.
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

// Kept one per thread by DecodeOurs, since a libdeflate decompressor must not serve two threads at
// once, and freed when the thread ends.
struct Decompressor {
    libdeflate_decompressor* handle = libdeflate_alloc_decompressor();
    ~Decompressor() { libdeflate_free_decompressor(handle); }
};

Outcome DecodeOurs(const QByteArray& data, DecodedSkin& decoded) {
    Png png;
    const Outcome read = ReadChunks(data, png);
    if (read != Outcome::Decoded) return read;
    const std::size_t stride = std::size_t{png.width} * static_cast<std::size_t>(png.channels);
    // Includes the filter byte of each row, so a 100-pixel RGB row takes 301 bytes.
    const std::size_t inflated = (stride + 1) * png.height;
    const QSize size(static_cast<int>(png.width), static_cast<int>(png.height));
    decoded.natural = size;
    thread_local Decompressor decompressor;
    if (!decompressor.handle) return Outcome::Damaged;
    const auto inflate = [&](uchar* into) {
        std::size_t got = 0;
        // Asking for the produced size lets libdeflate accept a stream that ends early, so `got`
        // has to be compared as well. Only a complete picture reaches Unfilter, which would
        // otherwise read bytes that were never written.
        return libdeflate_zlib_decompress(decompressor.handle, png.idat.constData(),
                                          static_cast<std::size_t>(png.idat.size()), into, inflated,
                                          &got) == LIBDEFLATE_SUCCESS &&
               got == inflated && Unfilter(into, png.height, stride, png.channels);
    };

    if (!png.transparent) {
        // At most three bytes a pixel become four: inflated into the end of the picture's own
        // memory, the rows are widened from the first on without overtaking what is still to be
        // read, and no second buffer is touched.
        QImage pixels = AllocatePixels(size, QImage::Format_RGB32);
        if (pixels.isNull()) return Outcome::Damaged;
        const auto total = static_cast<std::size_t>(pixels.bytesPerLine()) * png.height;
        // For 100 x 10 RGB, total is 4000 and inflated 3010, so reading starts at byte 990. The
        // last row's colours are read from 3700 on while its pixels are written from 3600 on, and
        // the two meet only at the row's end. It holds for any width, because stride + 1 is at
        // most four bytes per pixel.
        uchar* raw = pixels.bits() + (total - inflated);
        if (!inflate(raw)) return Outcome::Damaged;
        for (int y = 0; y < size.height(); ++y)
            ConvertRow(png, raw + static_cast<std::size_t>(y) * (stride + 1) + 1, 0, size.width(),
                       reinterpret_cast<QRgb*>(pixels.scanLine(y)));
        decoded.pixels = std::move(pixels);
        return Outcome::Decoded;
    }
    // Declared ahead of the work so that its destructor runs on each return below, once the rows
    // have been converted.
    const ScratchUse use;
    uchar* raw = Scratch(inflated);
    if (!raw || !inflate(raw)) return Outcome::Damaged;
    const QRect bounds = VisibleBounds(png, raw, stride);
    // A wholly transparent picture is a success: it has its natural size, but null pixels.
    if (bounds.isEmpty()) return Outcome::Decoded;
    QImage pixels = AllocatePixels(bounds.size(), QImage::Format_ARGB32_Premultiplied);
    if (pixels.isNull()) return Outcome::Damaged;
    for (int y = 0; y < bounds.height(); ++y) {
        auto* out = reinterpret_cast<QRgb*>(pixels.scanLine(y));
        ConvertRow(png, raw + static_cast<std::size_t>(bounds.top() + y) * (stride + 1) + 1, bounds.left(),
                   bounds.width(), out);
        // Composing needs colours already scaled by their alpha: a channel of 200 at alpha 128
        // becomes 100.
        for (int x = 0; x < bounds.width(); ++x) out[x] = qPremultiply(out[x]);
    }
    decoded.offset = bounds.topLeft();
    decoded.pixels = std::move(pixels);
    return Outcome::Decoded;
}

// ---- anything else a PNG may be (other depths, interlacing): libpng

struct PngReader {
    // Starts zeroed, and libpng requires the version to be set before the first call. The
    // destructor releases what libpng holds on the early returns too.
    png_image image{};
    PngReader() { image.version = PNG_IMAGE_VERSION; }
    ~PngReader() { png_image_free(&image); }
};

std::optional<DecodedSkin> DecodeWithLibpng(const QByteArray& data) {
    PngReader reader;
    png_image& png = reader.image;
    if (!png_image_begin_read_from_memory(&png, data.constData(), static_cast<std::size_t>(data.size())))
        return std::nullopt;
    // Tested before any pixel memory is allocated, so that a damaged header cannot ask for a giant
    // image.
    if (png.width > kLargest || png.height > kLargest) return std::nullopt;
    const QSize size(static_cast<int>(png.width), static_cast<int>(png.height));
    // Read now because the format is overwritten below with the one wanted from libpng.
    const bool opaque = !(png.format & PNG_FORMAT_FLAG_ALPHA);
    // In memory, BGRA with 8-bit channels is Qt's 0xAARRGGBB; opaque pictures read with alpha
    // 255, which is what RGB32 holds.
    png.format = PNG_FORMAT_BGRA;
    QImage whole(size, opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32);
    if (whole.isNull()) return std::nullopt;
    // Counted in components, which are bytes here.
    const auto stride = static_cast<png_int_32>(whole.bytesPerLine());
    if (!png_image_finish_read(&png, nullptr, whole.bits(), stride, nullptr)) return std::nullopt;
    DecodedSkin decoded{{}, {}, size};
    if (opaque) {
        decoded.pixels = std::move(whole);
        return decoded;
    }
    // The same trimming as VisibleBounds, on pixels that are already converted.
    int left = size.width(), top = -1, right = -1, bottom = -1;
    for (int y = 0; y < size.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(whole.constScanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            if (qAlpha(line[x]) == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            if (top < 0) top = y;
            bottom = y;
        }
    }
    if (right < 0) return decoded;
    const QRect bounds(QPoint(left, top), QPoint(right, bottom));
    decoded.offset = bounds.topLeft();
    // Cut first, then premultiplied, so that only the visible part is converted.
    decoded.pixels = whole.copy(bounds).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    return decoded;
}

}  // namespace

// Returns a null image for an empty size or when memory runs out. The pixels are not cleared, so
// the caller has to write every one of them.
QImage AllocatePixels(QSize size, QImage::Format format, Presence presence) {
    if (size.isEmpty()) return {};
    const int depth = QImage::toPixelFormat(format).bitsPerPixel();
    // Rounds a row up to whole 32-bit words, the alignment QImage expects: 5 pixels of 32 bits
    // give 20 bytes, 5 pixels of 24 bits give 16.
    const qsizetype bytesPerLine = (qsizetype{size.width()} * depth + 31) / 32 * 4;
    const std::size_t bytes = static_cast<std::size_t>(bytesPerLine) * static_cast<std::size_t>(size.height());
    auto memory = std::make_unique<PixelMemory>(bytes, presence);
    if (!memory->Data()) return {};
    uchar* data = memory->Data();
    // Ownership passes to the image here: release() empties the unique_ptr, and ReleasePixels
    // deletes the memory later.
    return QImage(data, size.width(), size.height(), bytesPerLine, format, ReleasePixels, memory.release());
}

// The counter belongs to the thread, so a batch must end on the thread that began it and helps
// only pictures decoded there.
DecodingBatch::DecodingBatch() { ++tBatches; }

DecodingBatch::~DecodingBatch() {
    // Only the outermost batch frees the buffer.
    if (--tBatches == 0) tScratch = PixelMemory();
}

std::optional<DecodedSkin> DecodeSkinPng(const QByteArray& data) {
    DecodedSkin decoded;
    switch (DecodeOurs(data, decoded)) {
    case Outcome::Decoded: return decoded;
    case Outcome::Damaged: return std::nullopt;
    case Outcome::NotOurs: break;
    }
    // Reached only for NotOurs, which ReadChunks reports before anything is written to `decoded`;
    // libpng starts afresh from the same bytes.
    return DecodeWithLibpng(data);
}

}  // namespace zx
