// What the first paint waits for, started as early as possible beside the rest of start-up: the
// skin's pictures (decoded in the first page's order) and the fonts (the system's font
// configuration, then the page font's first glyphs once the application object exists).
#pragma once

#include <future>
#include <thread>

#include "shell/skin.h"

namespace zx {

class StartupWarmup {
public:
    StartupWarmup();  // needs no application object
    ~StartupWarmup();
    StartupWarmup(const StartupWarmup&) = delete;
    StartupWarmup& operator=(const StartupWarmup&) = delete;

    // The QApplication exists now: the page font may be loaded and drawn.
    void ApplicationReady();
    const SkinSource& Skin() const { return skin_; }

private:
    SkinSource skin_;
    std::promise<bool> appReady_;
    bool told_ = false;
    std::thread fonts_;
};

}  // namespace zx
