// The skin's files as Qt resources, for tests: ":/skin/<number>.png" for each page image,
// ":/skin/bitmap143.png" (the label highlight), the same at 2x as ":/skin/<number>@2x.png" and
// ":/skin/bitmap143@2x.png", and the window icon ":/skin/icon153.png" with its smaller sizes
// ":/skin/icon153_<size>.png". The program itself finds them through resources/skin/skin_files.h.
#pragma once

namespace zx {

// Registers the embedded skin. Call once before the first image is loaded; a static library's
// resources are not registered on their own.
void InitSkinResources();

}  // namespace zx
