// What start-up prepares while the window is being made: the skin's pictures, decoded in the
// background in the order the pages need them, and the page font.
#pragma once

#include <vector>

#include "ui/skin/skin.h"

namespace zx {

// The PC page's pictures, decoded at once (the page is shown first): the label highlight, which
// its set-up takes, its background, the largest, then its buttons.
std::vector<SkinSource::File> FirstPagePictures();
// The PS3 page's, decoded once the PC page is on screen.
std::vector<SkinSource::File> SecondPagePictures();

// Finds and loads the page font on this thread. Qt's font system takes about as long to start as
// the first page's background takes to decode: done beside the decoding, it is no longer part of
// the first paint.
void LoadPageFont();

}  // namespace zx
