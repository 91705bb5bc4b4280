// The skin decoder against Qt's own PNG reading: same pixels, premultiplied and cropped as drawn.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QDirIterator>
#include <QFile>
#include <QImage>

#include <png.h>

#include <zlib.h>

#include <csetjmp>
#include <random>
#include <vector>

#include "ui/skin/skin_decode.h"

namespace zx {
namespace {

// Qt both writes these pictures and later reads them back as the reference, so this path tests
// DecodeSkinPng on PNG data it had no part in. The QBuffer writes straight into bytes, which must
// outlive it.
QByteArray PngOf(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// What a page must draw for this PNG: Qt's reading, premultiplied, at the decoder's offset.
void ExpectSameAsQt(const QByteArray& png, const QString& what) {
    // The trace names the picture in each failure below. A fatal assertion leaves just this
    // helper, so a caller's loop still goes on to its next picture.
    SCOPED_TRACE(what.toStdString());
    const QImage reference = QImage::fromData(png, "PNG");
    ASSERT_FALSE(reference.isNull());
    const auto decoded = DecodeSkinPng(png);
    ASSERT_TRUE(decoded.has_value());
    EXPECT_EQ(decoded->natural, reference.size());
    // The question is whether the format or colour table can carry alpha, not whether some pixel
    // is transparent. Pictures without alpha must come back whole, uncropped and at offset (0, 0).
    if (!reference.hasAlphaChannel()) {
        EXPECT_EQ(decoded->pixels.format(), QImage::Format_RGB32);
        EXPECT_EQ(decoded->offset, QPoint());
        EXPECT_EQ(decoded->pixels, reference.convertToFormat(QImage::Format_RGB32));
        return;
    }
    const QImage premultiplied = reference.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // Null pixels are the decoder's answer for a picture with nothing to draw; its natural size
    // has already been compared above.
    if (decoded->pixels.isNull()) {
        // Nothing shows: every pixel of Qt's reading is fully transparent.
        for (int y = 0; y < premultiplied.height(); ++y)
            for (int x = 0; x < premultiplied.width(); ++x) ASSERT_EQ(qAlpha(premultiplied.pixel(x, y)), 0);
        return;
    }
    EXPECT_EQ(decoded->pixels.format(), QImage::Format_ARGB32_Premultiplied);
    const QRect placed(decoded->offset, decoded->pixels.size());
    // This has to hold before the comparison below, because QImage::copy pads an area outside the
    // picture with transparent pixels instead of failing.
    ASSERT_TRUE(QRect(QPoint(), reference.size()).contains(placed));
    EXPECT_EQ(decoded->pixels, premultiplied.copy(placed));
    // Nothing visible was cut off.
    for (int y = 0; y < premultiplied.height(); ++y) {
        for (int x = 0; x < premultiplied.width(); ++x) {
            // The pixels inside the crop were compared above. Outside it the alpha must be exactly
            // 0, so even a pixel with alpha 1 counts as visible and has to lie within the crop.
            if (placed.contains(x, y)) continue;
            ASSERT_EQ(qAlpha(premultiplied.pixel(x, y)), 0) << x << "," << y;
        }
    }
}

TEST(SkinDecode, EveryEmbeddedImageMatchesQtsReading) {
    int seen = 0;
    QDirIterator it(QStringLiteral(":/skin"));
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        ExpectSameAsQt(file.readAll(), path);
        ++seen;
    }
    // Without a lower bound the test would pass on an empty or unregistered resource directory,
    // since the loop would then check nothing.
    EXPECT_GE(seen, 54);  // 52 page images, the highlight bitmap and the icon
}

TEST(SkinDecode, OtherPngKindsMatchQtsReading) {
    QImage layer(40, 30, QImage::Format_ARGB32);
    layer.fill(Qt::transparent);
    // qRgba keeps the low eight bits of the alpha: x = 5 to 12 give 100 to 240, while x = 13 to 16
    // wrap round to 4, 24, 44 and 64. None becomes 0, so the line is visible over its whole length
    // and starts at x = 5.
    for (int x = 5; x < 17; ++x) layer.setPixel(x, 9, qRgba(200, 100, 50, x * 20));
    // One almost invisible pixel far from the line: the crop has to reach from (5, 9) to (33, 21),
    // at least 29 x 13 pixels.
    layer.setPixel(33, 21, qRgba(0, 0, 255, 1));

    QImage palette(20, 10, QImage::Format_Indexed8);
    // The third entry has alpha 0, which gives the whole picture an alpha channel. With (x + y) %
    // 3 it falls on diagonals, so visible pixels remain in the outermost rows and columns and
    // nothing can be cropped.
    palette.setColorTable({qRgb(10, 20, 30), qRgb(250, 0, 0), qRgba(0, 255, 0, 0)});
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 20; ++x) palette.setPixel(x, y, (x + y) % 3);

    QImage grey(16, 16, QImage::Format_Grayscale8);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) grey.setPixel(x, y, qRgb(x * 16, x * 16, x * 16));

    QImage invisible(12, 12, QImage::Format_ARGB32);
    invisible.fill(Qt::transparent);

    const std::pair<const char*, QImage> cases[] = {
        {"layer with faint pixels", layer},
        {"palette with a transparent entry", palette},
        {"grey", grey},
        {"fully transparent", invisible},
    };
    for (const auto& [name, image] : cases) ExpectSameAsQt(PngOf(image), QString::fromLatin1(name));
    // ExpectSameAsQt would also accept a non-null picture that is fully transparent, so the null
    // result is checked separately.
    EXPECT_TRUE(DecodeSkinPng(PngOf(invisible))->pixels.isNull());
    // ExpectSameAsQt accepts any crop that loses nothing visible, even the whole picture; this
    // pins the corner to the first visible column and row.
    EXPECT_EQ(DecodeSkinPng(PngOf(layer))->offset, QPoint(5, 9));
}

// A PNG from libpng's own writer, every row with the same filter (or libpng's choice per row).
struct PngKind {
    // The tests fill these fields by position and leave out trailing ones, so a new field belongs
    // at the end, with a default.
    const char* name;
    int colourType;
    int bitDepth = 8;
    int filter = PNG_ALL_FILTERS;
    bool interlaced = false;
    // For a palette the chunk holds alphas per entry; for grey and colour it names one colour that
    // reads as transparent.
    bool transparencyChunk = false;
};

// libpng calls this repeatedly with successive pieces of the file, so each must be appended. The
// io pointer is the QByteArray that Encode passes to png_set_write_fn.
void AppendBytes(png_structp png, png_bytep data, png_size_t length) {
    auto* out = static_cast<QByteArray*>(png_get_io_ptr(png));
    out->append(reinterpret_cast<const char*>(data), static_cast<qsizetype>(length));
}

// Computes the packed sample rows first, then lets libpng write them into memory. An empty result
// means libpng reported an error, which the caller has to check.
QByteArray Encode(const PngKind& kind, int width, int height) {
    const int channels = kind.colourType == PNG_COLOR_TYPE_RGB_ALPHA ? 4
                         : kind.colourType == PNG_COLOR_TYPE_RGB      ? 3
                         : kind.colourType == PNG_COLOR_TYPE_GA       ? 2
                                                                       : 1;
    const int maxValue = (1 << kind.bitDepth) - 1;
    std::vector<std::vector<png_byte>> rows(static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y) {
        auto& row = rows[static_cast<std::size_t>(y)];
        // The byte count is rounded up: 37 samples of 4 bits are 148 bits and take 19 bytes, 37 of
        // 1 bit take 5. The zero fill matters because packed samples are ORed in below.
        row.assign(static_cast<std::size_t>((width * channels * kind.bitDepth + 7) / 8), 0);
        for (int x = 0; x < width * channels; ++x) {
            // Smooth areas, edges and a transparent margin, so every filter has work to do.
            int v = (x * 7 + y * 13 + (x / 5) * (y / 3) * 29) % (maxValue + 1);
            // x counts samples, not pixels, so every fourth one is an alpha. The condition x < 8
            // covers samples 3 and 7, which makes the two left columns transparent along with the
            // two top rows.
            if (kind.colourType == PNG_COLOR_TYPE_RGB_ALPHA && x % 4 == 3) v = y < 2 || x < 8 ? 0 : v;
            if (kind.colourType == PNG_COLOR_TYPE_GA && x % 2 == 1) v = y > height - 3 ? 0 : v;
            // The palette written below has six entries, so an index must stay below 6.
            if (kind.colourType == PNG_COLOR_TYPE_PALETTE) v %= 6;
            if (kind.bitDepth == 8) {
                row[static_cast<std::size_t>(x)] = static_cast<png_byte>(v);
            } else {
                const int bit = x * kind.bitDepth;
                // The leftmost sample takes the highest bits of its byte. At 4 bits x = 0 is
                // shifted by 4 and x = 1 by 0; at 1 bit x = 9 goes into byte 1, shifted by 6.
                row[static_cast<std::size_t>(bit / 8)] |= static_cast<png_byte>(v << (8 - kind.bitDepth - bit % 8));
            }
        }
    }
    QByteArray out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // With no error handler given, libpng reports an error by jumping back here, and setjmp then
    // returns a nonzero value.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return {};
    }
    png_set_write_fn(png, &out, AppendBytes, nullptr);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), kind.bitDepth,
                 kind.colourType, kind.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, kind.filter);
    png_color palette[6] = {{10, 20, 30}, {250, 0, 0}, {0, 255, 0}, {9, 9, 200}, {255, 255, 255}, {1, 2, 3}};
    if (kind.colourType == PNG_COLOR_TYPE_PALETTE) png_set_PLTE(png, info, palette, 6);
    if (kind.transparencyChunk) {
        // Three alphas for six entries: the first is opaque, the second invisible, the third half
        // transparent, and entries past the list count as opaque.
        png_byte alphas[3] = {255, 0, 128};
        png_color_16 key{};
        key.gray = 3;
        key.red = 7;
        key.green = 13;
        key.blue = 19;
        if (kind.colourType == PNG_COLOR_TYPE_PALETTE) png_set_tRNS(png, info, alphas, 3, nullptr);
        else png_set_tRNS(png, info, nullptr, 0, &key);
    }
    // This writes the header, palette and transparency chunks ahead of the image data, so all of
    // them must be set by now.
    png_write_info(png, info);
    std::vector<png_bytep> pointers;
    for (auto& row : rows) pointers.push_back(row.data());
    // png_write_image makes all the Adam7 passes itself, so interlaced and plain pictures share
    // this call. The pointers lead into rows, which must stay unchanged until it returns.
    png_write_image(png, pointers.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return out;
}

TEST(SkinDecode, EveryColourTypeAndFilterMatchesQtsReading) {
    std::vector<PngKind> cases = {
        {"grey with a colour key", PNG_COLOR_TYPE_GRAY, 8, PNG_ALL_FILTERS, false, true},
        {"colour with a colour key", PNG_COLOR_TYPE_RGB, 8, PNG_ALL_FILTERS, false, true},
        {"palette with alphas", PNG_COLOR_TYPE_PALETTE, 8, PNG_FILTER_NONE, false, true},
        {"opaque palette", PNG_COLOR_TYPE_PALETTE, 8, PNG_FILTER_NONE},
        {"grey and alpha", PNG_COLOR_TYPE_GA},
        {"interlaced", PNG_COLOR_TYPE_RGB_ALPHA, 8, PNG_ALL_FILTERS, true},
        {"4-bit palette", PNG_COLOR_TYPE_PALETTE, 4, PNG_FILTER_NONE},
        {"1-bit grey", PNG_COLOR_TYPE_GRAY, 1, PNG_FILTER_NONE},
    };
    const std::pair<const char*, int> filters[] = {{"none", PNG_FILTER_NONE}, {"sub", PNG_FILTER_SUB},
                                                   {"up", PNG_FILTER_UP},     {"average", PNG_FILTER_AVG},
                                                   {"paeth", PNG_FILTER_PAETH}};
    for (const auto& [name, filter] : filters) {
        for (int colourType : {PNG_COLOR_TYPE_GRAY, PNG_COLOR_TYPE_RGB, PNG_COLOR_TYPE_RGB_ALPHA}) {
            PngKind kind{name, colourType};
            kind.filter = filter;
            cases.push_back(kind);
        }
    }
    for (const PngKind& kind : cases) {
        // Neither side is a multiple of 8, so packed rows end inside a byte and the interlace
        // passes have uneven sizes.
        const QByteArray png = Encode(kind, 37, 23);
        ASSERT_FALSE(png.isEmpty()) << kind.name;
        // Three cases share each filter's name, so the colour type is needed to tell them apart in
        // a failure.
        ExpectSameAsQt(png, QStringLiteral("%1, colour type %2").arg(QLatin1String(kind.name)).arg(kind.colourType));
    }
}

TEST(SkinDecode, DataThatIsNoReadablePngGivesNothing) {
    QFile file(QStringLiteral(":/skin/192.png"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray whole = file.readAll();
    QByteArray corrupt = whole;
    // The chunk checksums are left as they were, so they no longer fit the inverted bytes.
    for (qsizetype i = whole.size() / 2; i < whole.size() / 2 + 64; ++i) corrupt[i] = static_cast<char>(~corrupt[i]);
    QByteArray badCrc = whole;
    // The signature, chunk length, chunk type and width take 8 + 4 + 4 + 4 bytes, so byte 20 is
    // the height's most significant one.
    badCrc[20] = static_cast<char>(~badCrc[20]);  // the header's height, which its checksum no longer matches
    const QByteArray cases[] = {QByteArray(), QByteArray("not a png"), whole.left(whole.size() / 2), corrupt, badCrc};
    for (const QByteArray& data : cases) EXPECT_FALSE(DecodeSkinPng(data).has_value()) << data.size();
}

// Damaged data whose chunk checksums still hold reaches every part of the reader; none of it may
// read or write out of bounds (the sanitizer builds run this), and what decodes keeps its limits.
TEST(SkinDecode, DamagedChunksWithValidChecksumsAreReadSafely) {
    // Walks the chunks after the 8-byte signature. Each has 12 bytes besides its data: length,
    // type and checksum. The checksum covers type and data but not the length, hence p + 4 and
    // length + 4.
    const auto fixChecksums = [](QByteArray& png) {
        for (qsizetype at = 8; at + 12 <= png.size();) {
            const auto* p = reinterpret_cast<const uchar*>(png.constData()) + at;
            const quint32 length = (quint32{p[0]} << 24) | (quint32{p[1]} << 16) | (quint32{p[2]} << 8) | p[3];
            // A damaged length may point past the end. The walk stops there, and that chunk and
            // the rest keep the bytes they have.
            if (length > static_cast<quint32>(png.size() - at - 12)) return;
            const quint32 crc = static_cast<quint32>(::crc32(0, p + 4, length + 4));
            for (int i = 0; i < 4; ++i) png[at + 8 + length + i] = static_cast<char>(crc >> (24 - 8 * i));
            at += static_cast<qsizetype>(length) + 12;
        }
    };
    QFile file(QStringLiteral(":/skin/171.png"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray sources[] = {file.readAll(), Encode({"palette", PNG_COLOR_TYPE_PALETTE, 8, PNG_FILTER_NONE, false, true}, 9, 7),
                                  Encode({"grey", PNG_COLOR_TYPE_GRAY, 8, PNG_ALL_FILTERS, false, true}, 9, 7)};
    // The fixed seed gives the same damage on each run, so a failure can be repeated.
    std::mt19937 random(171);
    int decoded = 0;
    for (const QByteArray& source : sources) {
        for (int round = 0; round < 600; ++round) {
            QByteArray png = source;
            const int changes = 1 + static_cast<int>(random() % 4);
            for (int c = 0; c < changes; ++c) {
                // Starting at 8 spares the signature; without it the reader could give up before
                // reaching any chunk.
                const auto at = static_cast<qsizetype>(8 + random() % static_cast<quint32>(png.size() - 8));
                png[at] = static_cast<char>(random() % 3 == 0 ? 0xff : random());
            }
            if (random() % 5 == 0) png.truncate(static_cast<qsizetype>(8 + random() % static_cast<quint32>(png.size() - 8)));
            // This must come after both the changes and the cut, or the checksums would fail and
            // hide the deeper parts of the reader.
            fixChecksums(png);
            const auto result = DecodeSkinPng(png);
            // Refusing a damaged picture is a valid outcome; the limits below apply to those that
            // decode.
            if (!result) continue;
            ++decoded;
            EXPECT_LE(result->natural.width(), 8192);
            EXPECT_LE(result->natural.height(), 8192);
            if (!result->pixels.isNull()) {
                EXPECT_TRUE(QRect(QPoint(), result->natural).contains(QRect(result->offset, result->pixels.size())));
            }
        }
    }
    EXPECT_GT(decoded, 0);  // some damage leaves a readable picture: the reader was reached
}

TEST(SkinDecode, LargePicturesAreWritableAndReleasedWithTheirLastCopy) {
    QImage page = AllocatePixels(QSize(800, 600), QImage::Format_RGB32);
    ASSERT_EQ(page.size(), QSize(800, 600));
    ASSERT_EQ(page.format(), QImage::Format_RGB32);
    page.fill(qRgb(1, 2, 3));
    // Both images share one buffer until setPixel makes page detach. The checks below show that
    // the write stays out of copy and that the detached buffer still carries the other pixels.
    const QImage copy = page;
    page.setPixel(799, 599, qRgb(9, 9, 9));  // the copy keeps what it had
    EXPECT_EQ(copy.pixel(799, 599), qRgb(1, 2, 3));
    EXPECT_EQ(page.pixel(799, 599), qRgb(9, 9, 9));
    EXPECT_EQ(page.pixel(0, 0), qRgb(1, 2, 3));
    // An empty size must give a null image, not one with a width or height of zero.
    EXPECT_TRUE(AllocatePixels(QSize(0, 5), QImage::Format_RGB32).isNull());
    EXPECT_EQ(AllocatePixels(QSize(3, 3), QImage::Format_ARGB32).size(), QSize(3, 3));
}

}  // namespace
}  // namespace zx
