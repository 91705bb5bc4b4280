// The skin's files: each picture written as a PNG with libpng, full-page layers cut to what they
// show, and all of them as C++ data for the program (resources/skin/skin_files.h).
#pragma once

#include <QByteArray>
#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>

#include <string>
#include <utility>
#include <vector>

#include "tools/skin_generator/sheet.h"

namespace zx::art {

// A file of the skin: its PNG, and where that picture sits in the whole one it was cut from, in
// page pixels whatever the scale; the PNG has `scale` pixels to each of them.
struct SkinFileData {
    QString name;
    QByteArray png;
    QRect placed;   // the stored picture's rectangle within the whole one
    QSize natural;  // the whole picture's size
    int scale;
    qsizetype upperBand = 0;  // bytes of the upper half's PNG when stored in two bands
};

// "<base>.png" at 1x, "<base>@2x.png" at 2x.
inline QString FileName(const QString& base, int scale) {
    return scale == 1 ? base + QStringLiteral(".png") : QStringLiteral("%1@%2x.png").arg(base).arg(scale);
}

// Writes the PNG (for the resource file and the Windows icon) and keeps it for the program's
// own copy (skin_files.cpp). False when it could not, having said why.
bool Write(const QImage& image, int scale, const QString& path, std::vector<SkinFileData>& files);

// A caption the page draws over the picture of that name.
using PictureCaption = std::pair<std::string, DrawnCaption>;

// The files as C++ data, found by name without a resource system, and the captions the pages
// draw over them.
QString SkinFilesSource(std::vector<SkinFileData> files, const std::vector<PictureCaption>& captions);

bool WriteText(const QString& text, const QString& path);

}  // namespace zx::art
