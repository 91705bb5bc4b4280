#include "app/startup_warmup.h"

#include <vector>

#include "pc/pc_layout.h"
#include "ps3/ps3_layout.h"

namespace zx {

namespace {

// The PC page's pictures first (it is shown first), its background, the largest, before the
// rest; the PS3 page's once that page is on screen. (The window icon is read when it is set,
// after the first paint: kept here it would only hold memory.)
SkinSource::List StartupPictures() {
    SkinSource::List list;
    auto& files = list.files;
    files.push_back({SkinSource::FileOf(pc::PcImages[pc::kBackgroundSlot]), {}});
    for (int i = 0; i < pc::kCommandCount; ++i)
        files.push_back({SkinSource::FileOf(pc::PcImages[i]), ToQRect(pc::CommandRects[i]).size()});
    files.push_back({SelectionHighlightFile(), {}});
    list.firstPicture = files.size();
    for (int slot = 0; slot < static_cast<int>(ps3::Ps3Images.size()); ++slot) {
        const int code = slot - ps3::kIconSlot;
        const bool icon = code >= 0 && code < static_cast<int>(kPs3ButtonCount);
        files.push_back({SkinSource::FileOf(ps3::Ps3Images[slot]), icon ? ToQRect(HomeRects[code]).size() : QSize()});
    }
    return list;
}

}  // namespace

StartupWarmup::StartupWarmup() { skin_.Prefetch(StartupPictures); }

}  // namespace zx
