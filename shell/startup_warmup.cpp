#include "shell/startup_warmup.h"

#include <QImage>
#include <QPainter>

#include <vector>

#include "pc/pc_layout.h"
#include "ps3/ps3_layout.h"

#ifdef ZX_HAVE_SKIN
#include "resources/skin/skin_resources.h"
#endif
#ifdef ZX_HAVE_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

namespace zx {

StartupWarmup::StartupWarmup() {
#ifdef ZX_HAVE_SKIN
    InitSkinResources();
#endif
    std::vector<int> images(pc::PcImages.begin(), pc::PcImages.end());
    images.insert(images.end(), ps3::Ps3Images.begin(), ps3::Ps3Images.end());
    skin_.Prefetch(images);

    fonts_ = std::thread([ready = appReady_.get_future()]() mutable {
#ifdef ZX_HAVE_FONTCONFIG
        // Reading the font configuration is the largest single cost before the first paint,
        // and it needs nothing of Qt; Qt later finds it loaded.
        FcInit();
#endif
        if (!ready.get()) return;
        QImage scratch(64, 32, QImage::Format_RGB32);
        QPainter painter(&scratch);
        painter.setFont(PageFont());
        painter.drawText(scratch.rect(), Qt::AlignCenter, QStringLiteral("Ag?+()"));
    });
}

void StartupWarmup::ApplicationReady() {
    if (told_) return;
    told_ = true;
    appReady_.set_value(true);
}

StartupWarmup::~StartupWarmup() {
    if (!told_) appReady_.set_value(false);
    fonts_.join();
}

}  // namespace zx
