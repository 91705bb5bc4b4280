#include "tools/skin_generator/png_files.h"

#include <QFileInfo>
#include <QPainter>
#include <QSaveFile>

#include <png.h>

#include <algorithm>
#include <cstdio>
#include <map>

#include "ui/skin/page_geometry.h"

namespace zx::art {

namespace {

// The smallest rectangle holding every pixel that shows (alpha above zero); empty for none.
QRect VisibleBounds(const QImage& image) {
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    QRect shown;
    for (int y = 0; y < argb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        int left = -1, right = -1;
        for (int x = 0; x < argb.width(); ++x) {
            if (qAlpha(line[x]) == 0) continue;
            if (left < 0) left = x;
            right = x;
        }
        if (left >= 0) shown |= QRect(left, y, right - left + 1, 1);
    }
    return shown;
}

// Full-page layers are transparent but for what they show; only that part is kept, so that
// decoding and every paint touch nothing else. Pictures drawn scaled keep their whole size.
bool IsFullPageLayer(const QImage& image, int scale) {
    return image.hasAlphaChannel() && image.size() == QSize(zx::kPageWidth, zx::kPageHeight) * scale;
}

void AppendPngBytes(png_structp png, png_bytep data, png_size_t length) {
    static_cast<QByteArray*>(png_get_io_ptr(png))->append(reinterpret_cast<const char*>(data), static_cast<qsizetype>(length));
}

// Rows are stored unfiltered: the skin is flat colour, so the strongest compression alone keeps
// the files as small as libpng's own choice of row filters does, and the program decodes them in
// under half the time (the 2x backgrounds in 9 ms instead of 24, with most of the saving in
// undoing the per-row filters). Opaque pictures are stored as RGB, others as straight RGBA.
QByteArray EncodePng(const QImage& image) {
    const bool alpha = image.hasAlphaChannel();
    const QImage rows = image.convertToFormat(alpha ? QImage::Format_RGBA8888 : QImage::Format_RGB888);
    QByteArray out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        return {};
    }
    // libpng reports its errors by a long jump back here; nothing with a destructor is made below.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return {};
    }
    png_set_write_fn(png, &out, AppendPngBytes, nullptr);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_set_compression_level(png, 9);
    png_set_IHDR(png, info, static_cast<png_uint_32>(rows.width()), static_cast<png_uint_32>(rows.height()), 8,
                 alpha ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_BASE, PNG_FILTER_TYPE_BASE);
    png_write_info(png, info);
    for (int y = 0; y < rows.height(); ++y) png_write_row(png, rows.constScanLine(y));
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return out;
}

}  // namespace

// Writes the PNG (for the resource file and the Windows icon) and keeps it for the program's
// own copy (skin_files.cpp). A layer is cut on whole page pixels, so that at any scale it lands
// on whole page pixels: a 2x cut may keep a transparent pixel row or column at an edge.
bool Write(const QImage& image, int scale, const QString& path, std::vector<SkinFileData>& files) {
    const QSize natural = image.size() / scale;
    QRect placed(QPoint(), natural);
    if (IsFullPageLayer(image, scale)) {
        const QRect shown = VisibleBounds(image);
        if (shown.isEmpty()) {
            std::fprintf(stderr, "%s shows nothing\n", qPrintable(path));
            return false;
        }
        placed = QRect(QPoint(shown.left() / scale, shown.top() / scale),
                       QPoint(shown.right() / scale, shown.bottom() / scale));
    }
    const QRect cut(placed.topLeft() * scale, placed.size() * scale);
    const QByteArray png = EncodePng(cut == image.rect() ? image : image.copy(cut));
    QSaveFile file(path);
    if (png.isEmpty() || !file.open(QIODevice::WriteOnly) || file.write(png) != png.size() || !file.commit()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    SkinFileData data{QFileInfo(path).fileName(), png, placed, natural, scale};
    // The 2x page backgrounds are what the first paint at 2x waits for: the program's copy holds
    // each as its upper and lower half, which two threads decode at once. At 1x one thread decodes
    // a background before the window is ready.
    if (!image.hasAlphaChannel() && natural == QSize(zx::kPageWidth, zx::kPageHeight) && scale > 1) {
        const int upperRows = image.height() / 2;
        const QByteArray upper = EncodePng(image.copy(0, 0, image.width(), upperRows));
        const QByteArray lower = EncodePng(image.copy(0, upperRows, image.width(), image.height() - upperRows));
        if (upper.isEmpty() || lower.isEmpty()) {
            std::fprintf(stderr, "cannot encode %s in two bands\n", qPrintable(path));
            return false;
        }
        data.png = upper + lower;
        data.upperBand = upper.size();
    }
    files.push_back(std::move(data));
    return true;
}

// The files as C++ data, found by name without a resource system: one array per scale, the
// files one after the other, and a table sorted by name. The 1x files lie together, apart from
// the 2x ones: reading one set touches none of the other's pages.
namespace {
QString CLiteral(const QString& text) {
    QString quoted = text;
    quoted.replace(QLatin1Char('\\'), QStringLiteral("\\\\")).replace(QLatin1Char('"'), QStringLiteral("\\\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

QString CaptionTable(const std::vector<PictureCaption>& captions) {
    QString table;
    for (const auto& [picture, c] : captions)
        table += QStringLiteral("    {%1, %2, %3, %4, %5, %6, %7, %8, %9, 0x%10u},\n")
                     .arg(CLiteral(QString::fromStdString(picture)))
                     .arg(c.box.left())
                     .arg(c.box.top())
                     .arg(c.box.width())
                     .arg(c.box.height())
                     .arg(c.flags)
                     .arg(CLiteral(QString::fromUtf8(c.text)))
                     .arg(c.pixelSize)
                     .arg(c.bold ? QStringLiteral("true") : QStringLiteral("false"))
                     .arg(c.ink.rgba(), 8, 16, QLatin1Char('0'));
    return table;
}
}  // namespace

QString SkinFilesSource(std::vector<SkinFileData> files, const std::vector<PictureCaption>& captions) {
    std::sort(files.begin(), files.end(), [](const SkinFileData& a, const SkinFileData& b) { return a.name < b.name; });
    std::map<int, QString> arrays;    // by scale
    std::map<int, qsizetype> filled;  // bytes in each array so far
    QString table;
    for (const SkinFileData& f : files) {
        QString& bytes = arrays[f.scale];
        qsizetype& at = filled[f.scale];
        bytes += QStringLiteral("\n    // %1").arg(f.name);
        for (qsizetype b = 0; b < f.png.size(); ++b) {
            if (b % 24 == 0) bytes += QStringLiteral("\n    ");
            bytes += QString::number(static_cast<uchar>(f.png[b])) + QLatin1Char(',');
        }
        table += QStringLiteral("    {\"%1\", kScale%2 + %3, %4, %5, %6, %7, %8, %2, %9},\n")
                     .arg(f.name)
                     .arg(f.scale)
                     .arg(at)
                     .arg(f.png.size())
                     .arg(f.placed.left())
                     .arg(f.placed.top())
                     .arg(f.natural.width())
                     .arg(f.natural.height())
                     .arg(f.upperBand);
        at += f.png.size();
    }
    QString data;
    for (const auto& [scale, bytes] : arrays)
        data += QStringLiteral("alignas(16) const unsigned char kScale%1[] = {%2\n};\n").arg(scale).arg(bytes);
    return QStringLiteral("// Written by zx_skin_generator: the skin's files, by name.\n"
                          "#include \"resources/skin/skin_files.h\"\n\n"
                          "namespace zx {\nnamespace {\n%1}  // namespace\n\n"
                          "const SkinFile kSkinFiles[] = {\n%2};\n"
                          "const std::size_t kSkinFileCount = %3;\n\n"
                          "const SkinCaption kSkinCaptions[] = {\n%4};\n"
                          "const std::size_t kSkinCaptionCount = %5;\n"
                          "const unsigned kSkinCaptionShadow = 0x%6u;\n\n}  // namespace zx\n")
        .arg(data, table)
        .arg(files.size())
        .arg(CaptionTable(captions))
        .arg(captions.size())
        .arg(colour::Shadow.rgba(), 8, 16, QLatin1Char('0'));
}

bool WriteText(const QString& text, const QString& path) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text.toUtf8()) < 0 || !file.commit()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

}  // namespace zx::art
