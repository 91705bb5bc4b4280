// The build step that turns the window icon's PNG into the .ico the resource compiler takes.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "resources/windows/ico_writer.h"

namespace zx {
namespace {

// The start of a PNG of the given size: signature and IHDR (the rest does not matter here).
std::vector<uint8_t> PngHead(uint32_t width, uint32_t height) {
    std::vector<uint8_t> png = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A, 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
    for (uint32_t v : {width, height})
        for (int shift = 24; shift >= 0; shift -= 8) png.push_back(static_cast<uint8_t>(v >> shift));
    png.insert(png.end(), {8, 6, 0, 0, 0, 0xAA, 0xBB, 0xCC, 0xDD, 'x', 'y'});
    return png;
}

TEST(IcoWriter, OnePngImageBehindHeaderAndDirectory) {
    const std::vector<uint8_t> png = PngHead(256, 256);
    const std::vector<uint8_t> ico = IcoFromPng(png);
    ASSERT_EQ(ico.size(), 22 + png.size());
    const auto size = static_cast<uint8_t>(png.size());
    const std::vector<uint8_t> header = {0, 0, 1, 0, 1, 0,                  // icon, one image
                                         0, 0, 0, 0, 1, 0, 32, 0,           // 256 x 256, 1 plane, 32 bits
                                         size, 0, 0, 0, 22, 0, 0, 0};       // bytes, offset
    EXPECT_EQ(std::vector<uint8_t>(ico.begin(), ico.begin() + 22), header);
    EXPECT_EQ(std::vector<uint8_t>(ico.begin() + 22, ico.end()), png);
}

TEST(IcoWriter, SmallerImagesKeepTheirSize) {
    const std::vector<uint8_t> ico = IcoFromPng(PngHead(48, 32));
    ASSERT_FALSE(ico.empty());
    EXPECT_EQ(ico[6], 48);
    EXPECT_EQ(ico[7], 32);
}

TEST(IcoWriter, RefusesWhatItCannotHold) {
    std::vector<uint8_t> notPng = PngHead(256, 256);
    notPng[1] = 'Q';
    std::vector<uint8_t> noIhdr = PngHead(256, 256);
    noIhdr[12] = 'X';
    EXPECT_TRUE(IcoFromPng(notPng).empty());
    EXPECT_TRUE(IcoFromPng(noIhdr).empty());
    EXPECT_TRUE(IcoFromPng(PngHead(257, 256)).empty());
    EXPECT_TRUE(IcoFromPng(PngHead(256, 0)).empty());
    std::vector<uint8_t> cut = PngHead(16, 16);
    cut.resize(20);  // ends inside the IHDR
    EXPECT_TRUE(IcoFromPng(cut).empty());
}

}  // namespace
}  // namespace zx
