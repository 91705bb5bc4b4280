// Build step: png_to_ico <in.png>... <out.ico> wraps the window icon's PNGs, one image each, for
// the resource compiler.
#include <cstdio>
#include <fstream>
#include <iterator>
#include <vector>

#include "resources/windows/ico_writer.h"

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: png_to_ico <in.png>... <out.ico>\n");
        return 2;
    }
    std::vector<std::vector<uint8_t>> pngs;
    // The last argument is the output: for a.png b.png out.ico argc is 4 and i takes 1 and 2. This
    // order becomes the icon directory's order.
    for (int i = 1; i < argc - 1; ++i) {
        std::ifstream in(argv[i], std::ios::binary);
        if (!in) {
            std::fprintf(stderr, "png_to_ico: cannot read %s\n", argv[i]);
            return 1;
        }
        pngs.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    const std::vector<uint8_t> ico = zx::IcoFromPngs(pngs);
    // Every refusal comes back as an empty vector. The output is opened only after this test, so
    // refused input leaves an existing .ico untouched.
    if (ico.empty()) {
        std::fprintf(stderr, "png_to_ico: the inputs are not PNGs of at most 256 x 256\n");
        return 1;
    }
    const char* const outPath = argv[argc - 1];
    std::ofstream out(outPath, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(ico.data()), static_cast<std::streamsize>(ico.size()));
    out.close();
    // Tested after close, which flushes the buffer, so a write that fails only then is caught too.
    if (!out) {
        std::fprintf(stderr, "png_to_ico: cannot write %s\n", outPath);
        return 1;
    }
    return 0;
}
