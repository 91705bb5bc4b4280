// The skin's files as Qt resources, for tests: ":/skin/<name>.png" for each page picture, the
// same at 2x as ":/skin/<name>@2x.png", and the window icon ":/skin/window_icon_<size>.png". The
// program itself finds them through resources/skin/skin_files.h.
#pragma once

namespace zx {

// Registers the embedded skin. Call once before the first image is loaded; a static library's
// resources are not registered on their own.
void InitSkinResources();

}  // namespace zx
