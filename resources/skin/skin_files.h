// The skin's files built into the program by the skin generator: every page picture as
// "<name>.png" (its name in resources/skin/pictures.txt, such as "pc_background.png"), each also
// drawn at twice the pixels as "<name>@2x.png" for screens with a device pixel ratio above 1, and
// the window icon as "window_icon_<size>.png" (16, 32, 48, 256). Plain data, found by name
// without a resource system.
#pragma once

#include <cstddef>
#include <string_view>

namespace zx {

struct SkinFile {
    const char* name;
    const unsigned char* data;  // a PNG (or two: see upperBand)
    std::size_t size;
    // Full-page layers are stored cropped to what they show: the stored picture's top-left
    // corner in the whole picture, and the whole picture's size. Other files are whole: (0, 0)
    // and their own size. In page pixels for every file, whatever its scale.
    int left;
    int top;
    int width;
    int height;
    // PNG pixels to the page pixel: 1, or 2 for the "@2x" files.
    int scale;
    // The 2x page backgrounds are stored as two PNGs one after the other, the picture's upper half
    // (this many bytes of `data`, rounded-down half of its rows) and its lower half, so that two
    // threads can decode them at once; 0 for a file of one PNG. The file by that name among the
    // skin's resources is the whole picture in one PNG all the same.
    std::size_t upperBand;
};

extern const SkinFile kSkinFiles[];  // sorted by name
extern const std::size_t kSkinFileCount;

// A text a page draws over one of its pictures in the user's language (the picture itself has
// none there): `text` is the English source, looked up under the translation context "Page". The
// box is in the whole picture's page pixels; drawn in the skin font (ui/skin/skin_font.h) with
// `flags` as Qt's alignment flags, over a shadow a pixel lower and to the right.
struct SkinCaption {
    const char* picture;
    double left;
    double top;
    double width;
    double height;
    int flags;
    const char* text;
    int pixelSize;
    bool bold;
    unsigned ink;  // ARGB
};

extern const SkinCaption kSkinCaptions[];  // in drawing order
extern const std::size_t kSkinCaptionCount;
extern const unsigned kSkinCaptionShadow;  // ARGB

// The file of that name; nullptr when there is none.
const SkinFile* FindSkinFile(std::string_view name);

}  // namespace zx
