// The skin's files built into the program by the skin generator: every page image as
// "<number>.png", the label highlight "bitmap143.png" and the window icon "icon153.png". Plain
// data, found without a resource system, so any thread may look them up at any time (start-up
// does, beside the application object's own start).
#pragma once

#include <cstddef>
#include <string_view>

namespace zx {

struct SkinFile {
    const char* name;
    const unsigned char* data;
    std::size_t size;
};

extern const SkinFile kSkinFiles[];  // sorted by name
extern const std::size_t kSkinFileCount;

// The file of that name; nullptr when there is none.
const SkinFile* FindSkinFile(std::string_view name);

}  // namespace zx
