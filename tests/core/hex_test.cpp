// The one hexadecimal helper: digits of a number, bytes to text and text back to bytes.
#include "platform/text/hex.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>

namespace zx {
namespace {

// The width is a minimum, not a limit: 0x7 at width 2 is filled up to "07", while 0x12345 at width
// 4 keeps its five digits. Zero at width 1 still gives one digit.
TEST(Hex, DigitsAreZeroFilledToTheWidthAndNeverCut) {
    struct Case {
        uint64_t value;
        int width;
        HexCase letters;
        const char* text;
    };
    const Case cases[] = {
        {0x3F4, 4, HexCase::Upper, "03F4"},      {0xAB, 2, HexCase::Upper, "AB"},
        {0xAB, 2, HexCase::Lower, "ab"},          {0, 1, HexCase::Lower, "0"},
        {0x7, 2, HexCase::Upper, "07"},           {0x12345, 4, HexCase::Upper, "12345"},
        {0x80070005, 1, HexCase::Lower, "80070005"}, {UINT64_MAX, 1, HexCase::Upper, "FFFFFFFFFFFFFFFF"},
    };
    for (const Case& c : cases) EXPECT_EQ(HexDigits(c.value, c.width, c.letters), c.text) << c.text;
}

// A byte below 0x10 keeps its leading zero, so 0x0F becomes "0F"; without it the text could not be
// split back into bytes. Reading takes both cases, even mixed within one text.
TEST(Hex, BytesGoToTextAndBackInEitherCase) {
    const std::array<uint8_t, 5> bytes{0x00, 0x0F, 0x5A, 0xA0, 0xFF};
    EXPECT_EQ(HexBytes(bytes.data(), bytes.size(), HexCase::Upper), "000F5AA0FF");
    EXPECT_EQ(HexBytes(bytes.data(), bytes.size(), HexCase::Lower), "000f5aa0ff");
    EXPECT_EQ(HexBytes(bytes.data(), 0, HexCase::Upper), "");
    for (const char* text : {"000F5AA0FF", "000f5aa0ff", "000f5Aa0Ff"}) {
        std::array<uint8_t, 5> read{};
        ASSERT_TRUE(BytesFromHex(text, read.data(), read.size())) << text;
        EXPECT_EQ(read, bytes) << text;
    }
}

// One byte is asked for, so the text must be exactly two digits long. "+1", " 1" and "0x" have the
// right length and are refused for their characters, which a lenient number parser might accept.
TEST(Hex, ReadingRefusesAnythingButTwoDigitsPerByte) {
    for (const char* text : {"", "0", "000", "0g", "g0", "+1", "-1", " 1", "1 ", "0x"}) {
        std::array<uint8_t, 1> read{};
        EXPECT_FALSE(BytesFromHex(text, read.data(), read.size())) << '"' << text << '"';
    }
}

}  // namespace
}  // namespace zx
