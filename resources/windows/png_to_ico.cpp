// Build step: png_to_ico <in.png> <out.ico> wraps the window icon's PNG for the resource compiler.
#include <cstdio>
#include <fstream>
#include <iterator>
#include <vector>

#include "resources/windows/ico_writer.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: png_to_ico <in.png> <out.ico>\n");
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    const std::vector<uint8_t> png((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::vector<uint8_t> ico = zx::IcoFromPng(png);
    if (ico.empty()) {
        std::fprintf(stderr, "png_to_ico: %s is not a PNG of at most 256 x 256\n", argv[1]);
        return 1;
    }
    std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(ico.data()), static_cast<std::streamsize>(ico.size()));
    out.close();
    if (!out) {
        std::fprintf(stderr, "png_to_ico: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
