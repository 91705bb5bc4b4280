/*
 * Compares names and icon sizes in both directions and reports each difference on standard error
 * instead of stopping at the first, so one run shows them all.
 */
#include "tools/skin_generator/picture_check.h"

#include <cstdio>

namespace zx::art {

bool MatchesPictureList(const std::map<std::string, int>& drawn, const zx::PictureList& list) {
    const auto kind = [](int iconSize) {
        return iconSize == 0 ? std::string("a page picture") : "a " + std::to_string(iconSize) + "-pixel icon";
    };
    // emplace keeps the first entry when the list repeats a name, so a later size for it is not
    // compared.
    std::map<std::string, int> listed;
    for (const zx::SkinPicture& picture : list.pictures) listed.emplace(picture.name, picture.iconSize);
    bool same = true;
    for (const auto& [name, size] : listed) {
        const auto found = drawn.find(name);
        if (found == drawn.end()) {
            std::fprintf(stderr, "the picture list names %s, which is never drawn\n", name.c_str());
            same = false;
        } else if (found->second != size) {
            std::fprintf(stderr, "the picture list has %s as %s, but it is drawn as %s\n", name.c_str(),
                         kind(size).c_str(), kind(found->second).c_str());
            same = false;
        }
    }
    // Sizes of shared names were compared above, so this pass looks only for names the list lacks.
    for (const auto& [name, size] : drawn) {
        if (listed.count(name) != 0) continue;
        std::fprintf(stderr, "%s is drawn (%s) but missing from the picture list\n", name.c_str(), kind(size).c_str());
        same = false;
    }
    return same;
}

}  // namespace zx::art
