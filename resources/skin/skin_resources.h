// The skin's files as Qt resources, for tests: ":/skin/<number>.png" for each page image,
// ":/skin/bitmap143.png" (the label highlight) and ":/skin/icon153.png" (the window icon). The
// program itself finds them through resources/skin/skin_files.h.
#pragma once

namespace zx {

// Registers the embedded skin. Call once before the first image is loaded; a static library's
// resources are not registered on their own.
void InitSkinResources();

}  // namespace zx
