#include "shell/startup_warmup.h"

#include <vector>

#include "pc/pc_layout.h"
#include "ps3/ps3_layout.h"

#ifdef ZX_HAVE_SKIN
#include "resources/skin/skin_resources.h"
#endif

namespace zx {

StartupWarmup::StartupWarmup() {
#ifdef ZX_HAVE_SKIN
    InitSkinResources();
#endif
    // The PC page's pictures first (it is shown first), its background, the largest, before the
    // rest; the PS3 page's and the icon once that page is on screen.
    std::vector<QString> files{SkinSource::FileOf(pc::PcImages[pc::kBackgroundSlot])};
    for (int number : pc::PcImages) files.push_back(SkinSource::FileOf(number));
    files.push_back(SelectionHighlightFile());
    const std::size_t firstPicture = files.size();
    for (int number : ps3::Ps3Images) files.push_back(SkinSource::FileOf(number));
    files.push_back(WindowIconFile());
    skin_.Prefetch(files, firstPicture);
}

}  // namespace zx
