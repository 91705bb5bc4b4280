// The skin's picture list (resources/skin/pictures.txt) as the skin generator and the skin's test
// read it; the build reads the same file for the files it expects (resources/CMakeLists.txt).
#pragma once

#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace zx {

struct SkinPicture {
    std::string name;
    int iconSize = 0;  // pixels of a window icon, drawn once; 0 for a page picture, drawn at 1x and 2x
};

struct PictureList {
    std::vector<SkinPicture> pictures;  // in the file's order
    std::string error;                  // empty when the file was read whole
};

inline PictureList ReadPictureList(const std::string& path) {
    PictureList list;
    std::ifstream in(path);
    if (!in) {
        list.error = "cannot read " + path;
        return list;
    }
    std::set<std::string> seen;
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        std::istringstream words(line.substr(0, line.find('#')));
        SkinPicture picture;
        if (!(words >> picture.name)) continue;
        std::string size, extra;
        const bool sized = static_cast<bool>(words >> size);
        const auto wrong = [&](const std::string& what) {
            list.pictures.clear();
            list.error = path + ":" + std::to_string(number) + ": " + what;
            return list;
        };
        if (sized && (size.find_first_not_of("0123456789") != std::string::npos || size.size() > 4 || std::stoi(size) == 0))
            return wrong("\"" + size + "\" is no pixel size");
        if (words >> extra) return wrong("more than a name and a size");
        if (!seen.insert(picture.name).second) return wrong(picture.name + " is listed twice");
        picture.iconSize = sized ? std::stoi(size) : 0;
        list.pictures.push_back(picture);
    }
    return list;
}

}  // namespace zx
