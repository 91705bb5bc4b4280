// The skin's lettering, shared by the skin generator's pictures and the captions the pages draw
// over them in the user's language, so that both measure a text alike.
#pragma once

#include <QFont>
#include <QString>

namespace zx {

inline QFont SkinFont(int pixelSize, bool bold) {
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(pixelSize);
    font.setWeight(bold ? QFont::Bold : QFont::Normal);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

}  // namespace zx
