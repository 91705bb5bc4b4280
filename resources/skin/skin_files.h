// The skin's files built into the program by the skin generator: every page image as
// "<number>.png", the label highlight "bitmap143.png" and the window icon "icon153.png". Plain
// data, found by name without a resource system.
#pragma once

#include <cstddef>
#include <string_view>

namespace zx {

struct SkinFile {
    const char* name;
    const unsigned char* data;  // a PNG
    std::size_t size;
    // Full-page layers are stored cropped to what they show: the stored picture's top-left
    // corner in the whole picture, and the whole picture's size. Other files are whole: (0, 0)
    // and their own size.
    int left;
    int top;
    int width;
    int height;
};

extern const SkinFile kSkinFiles[];  // sorted by name
extern const std::size_t kSkinFileCount;

// The file of that name; nullptr when there is none.
const SkinFile* FindSkinFile(std::string_view name);

}  // namespace zx
