/*
 * Fixes which pages exist and their order, and splits their pictures by that order.
 */
#include "app/page_table.h"

#include "pc/page/pc_page.h"
#include "profiles/page/profiles_page.h"
#include "profiles/profiles_layout.h"
#include "ps3/page/ps3_page.h"

namespace zx {

// MainWindow's kPcPage (0) and kPs3Page (1) index this order, so new entries belong after these
// two.
std::vector<PageKind> ProgramPages() {
    return {
        PageKindOf<PcPage>(pc::TabRect),
        PageKindOf<Ps3Page>(ps3::TabRect),
        PageKindOf<ProfilesPage>(profiles::TabRect),
    };
}

std::vector<SkinSource::File> PicturesFrom(const std::vector<PageKind>& pages, bool first) {
    std::vector<SkinSource::File> files;
    for (std::size_t i = 0; i < pages.size(); ++i) {
        // With first true only page 0 passes; with false, pages 1 and 2 of three.
        if ((i == 0) != first) continue;
        const std::vector<SkinSource::File> page = pages[i].pictures();
        files.insert(files.end(), page.begin(), page.end());
    }
    return files;
}

}  // namespace zx
