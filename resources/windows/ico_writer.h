// An .ico file of PNG images, as Windows reads icons since Vista: the 6-byte header, one 16-byte
// directory entry per image, then the PNG files unchanged. Plain C++, so the build can make the
// program's icon from the skin generator's PNGs on any machine.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace zx {

constexpr std::size_t kIcoHeaderSize = 6;
constexpr std::size_t kIcoEntrySize = 16;

// The images in the order given. Empty when there is none, more than the directory can count,
// or one is not a PNG starting with its IHDR, or is larger than 256 x 256.
inline std::vector<uint8_t> IcoFromPngs(const std::vector<std::vector<uint8_t>>& pngs) {
    static constexpr uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    static constexpr uint8_t kIhdr[8] = {0, 0, 0, 13, 'I', 'H', 'D', 'R'};
    if (pngs.empty() || pngs.size() > 0xFFFF) return {};
    std::size_t total = kIcoHeaderSize + kIcoEntrySize * pngs.size();
    for (const std::vector<uint8_t>& png : pngs) {
        if (png.size() < 8 + 8 + 13) return {};
        for (std::size_t i = 0; i < 8; ++i)
            if (png[i] != kSignature[i] || png[8 + i] != kIhdr[i]) return {};
        total += png.size();
        if (total > UINT32_MAX) return {};
    }

    std::vector<uint8_t> ico;
    ico.reserve(total);
    const auto le16 = [&ico](uint32_t v) {
        ico.push_back(static_cast<uint8_t>(v));
        ico.push_back(static_cast<uint8_t>(v >> 8));
    };
    const auto le32 = [&le16](uint32_t v) {
        le16(v & 0xFFFF);
        le16(v >> 16);
    };
    le16(0);  // reserved
    le16(1);  // an icon, not a cursor
    le16(static_cast<uint32_t>(pngs.size()));
    std::size_t offset = kIcoHeaderSize + kIcoEntrySize * pngs.size();
    for (const std::vector<uint8_t>& png : pngs) {
        const auto be32 = [&png](std::size_t at) {
            return uint32_t{png[at]} << 24 | uint32_t{png[at + 1]} << 16 | uint32_t{png[at + 2]} << 8 | png[at + 3];
        };
        const uint32_t width = be32(16);
        const uint32_t height = be32(20);
        if (width == 0 || height == 0 || width > 256 || height > 256) return {};
        ico.push_back(static_cast<uint8_t>(width == 256 ? 0 : width));  // 0 stands for 256
        ico.push_back(static_cast<uint8_t>(height == 256 ? 0 : height));
        ico.push_back(0);  // no palette
        ico.push_back(0);  // reserved
        le16(1);           // colour planes
        le16(32);          // bits per pixel
        le32(static_cast<uint32_t>(png.size()));
        le32(static_cast<uint32_t>(offset));
        offset += png.size();
    }
    for (const std::vector<uint8_t>& png : pngs) ico.insert(ico.end(), png.begin(), png.end());
    return ico;
}

// An .ico of one PNG image.
inline std::vector<uint8_t> IcoFromPng(const std::vector<uint8_t>& png) { return IcoFromPngs({png}); }

}  // namespace zx
