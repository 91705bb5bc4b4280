/*
 * Finds an embedded skin file by its exact name with a binary search, so kSkinFiles must stay
 * sorted by name.
 */
#include "resources/skin/skin_files.h"

#include <algorithm>

namespace zx {

const SkinFile* FindSkinFile(std::string_view name) {
    const SkinFile* end = kSkinFiles + kSkinFileCount;
    const SkinFile* it =
        std::lower_bound(kSkinFiles, end, name, [](const SkinFile& file, std::string_view wanted) { return file.name < wanted; });
    return it != end && it->name == name ? it : nullptr;
}

}  // namespace zx
