// The skin images embedded in the program: ":/skin/<number>.png" for each page image,
// ":/skin/bitmap143.png" (the label highlight) and ":/skin/icon153.png" (the window icon).
#pragma once

namespace zx {

// Registers the embedded skin. Call once before the first image is loaded; a static library's
// resources are not registered on their own.
void InitSkinResources();

}  // namespace zx
