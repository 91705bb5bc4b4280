// What start-up prepares while the window is being made, beside the pictures the page table lists:
// the page font.
#pragma once

#include "ui/skin/skin.h"

namespace zx {

// Finds and loads the page font on this thread. Qt's font system takes about as long to start as
// the first page's background takes to decode: done beside the decoding, it stays out of the first
// paint.
void LoadPageFont();

}  // namespace zx
