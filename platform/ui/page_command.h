// A page's command button as its page's command table holds it: the one place that says where
// the button lies, what it is called, what its hint says and which skin picture shows it, read
// alike by the page, its hints and the skin generator.
#pragma once

#include "platform/ui/page_rect.h"

namespace zx {

// A picture's own size in page pixels.
struct ImageSize {
    int width;
    int height;
};

struct PageCommand {
    PageRect rect;
    const char* caption;   // on the skin, to a screen reader, and the name of its history step
    const char* hint;      // the hint line while the pointer rests on the button
    bool changesSettings;  // its run is a step of the page's history
    const char* picture;   // the skin picture of the button's raised look
    // The picture's own size, stretched into `rect`; empty for a full-page layer.
    ImageSize pictureSize;
    int captionPixels;  // the caption's size on the skin
};

}  // namespace zx
