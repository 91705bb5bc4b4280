#include "app/startup_warmup.h"

#include <QFontMetrics>

#include "pc/pc_layout.h"
#include "ps3/ps3_layout.h"

namespace zx {

// The window icon is not here: it is read once the first page is on screen, and kept here it
// would only hold memory.
std::vector<SkinSource::File> FirstPagePictures() {
    std::vector<SkinSource::File> files;
    files.push_back({SkinSource::FileOf(pc::PcImages[pc::kBackgroundSlot]), {}});
    files.push_back({SelectionHighlightFile(), {}});
    for (int i = 0; i < pc::kCommandCount; ++i)
        files.push_back({SkinSource::FileOf(pc::Commands[i].picture), ToQRect(pc::Commands[i].rect).size()});
    return files;
}

std::vector<SkinSource::File> SecondPagePictures() {
    std::vector<SkinSource::File> files;
    for (int slot = 0; slot < static_cast<int>(ps3::Ps3Images.size()); ++slot) {
        const int code = slot - ps3::kIconSlot;
        const bool icon = code >= 0 && code < static_cast<int>(kPs3ButtonCount);
        files.push_back({SkinSource::FileOf(ps3::Ps3Images[slot]), icon ? ToQRect(HomeRects[code]).size() : QSize()});
    }
    return files;
}

void LoadPageFont() { (void)QFontMetrics(PageFont()).height(); }

}  // namespace zx
