// What the first paint waits for, started as early as possible beside the rest of start-up: the
// skin's pictures, found and decoded on a background thread, the first page's first. Needs no
// application object, so it begins before Qt's own start. The page texts need no font system at
// all (their glyphs are part of the skin), so nothing about fonts is warmed here.
#pragma once

#include "ui/skin/skin.h"

namespace zx {

class StartupWarmup {
public:
    StartupWarmup();
    StartupWarmup(const StartupWarmup&) = delete;
    StartupWarmup& operator=(const StartupWarmup&) = delete;

    const SkinSource& Skin() const { return skin_; }

private:
    SkinSource skin_;
};

}  // namespace zx
