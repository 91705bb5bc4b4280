// The words a page writes over its pictures in the language in use: the titles, tabs, scale and
// gauge words the skin leaves to it, and its command captions. Each is drawn once into a small
// image of its own at the screen's pixel ratio, so that a compose only copies it, and the first
// page's can be drawn on another thread while the window is being made.
#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QRect>
#include <QString>

#include <string_view>
#include <vector>

#include "platform/ui/page_command.h"

namespace zx {

struct PageWord {
    QRectF box;  // page pixels
    int flags;   // Qt's alignment flags
    const char* context;
    const char* text;  // English; looked up under `context` when drawn
    int pixelSize;
    bool bold;
    QColor ink;
    int command = -1;  // the command whose button it captions (drawn a pixel lower while pressed)
};

// The words the skin leaves to the page over `picture` (resources/skin/skin_files.h).
std::vector<PageWord> SkinWords(std::string_view picture);
// The command captions of a page's command table, by command index.
template <class Commands>
std::vector<PageWord> CommandWords(const Commands& commands) {
    std::vector<PageWord> words;
    int index = 0;
    for (const PageCommand& c : commands)
        words.push_back({QRectF(c.rect.left, c.rect.top, c.rect.Width(), c.rect.Height()), Qt::AlignCenter, "Page",
                         c.caption, c.captionPixels, true, Qt::white, index++});
    return words;
}

// Words drawn in the language in use at one pixel ratio; empty until drawn.
class WordImages {
public:
    WordImages() = default;
    // Draws every word into an image of its own; any thread, once the application object exists.
    WordImages(const std::vector<PageWord>& words, qreal ratio);
    qreal Ratio() const { return ratio_; }  // 0 until drawn
    // Copies each word within the painter's clip to its place; the caption of `pressedCommand`
    // a pixel lower and to the right.
    void Draw(QPainter& painter, int pressedCommand) const;

private:
    struct Drawn {
        QRect place;  // page pixels the image covers, on whole device pixels
        QImage image;
        int command;
    };
    std::vector<Drawn> drawn_;
    qreal ratio_ = 0;
};

}  // namespace zx
