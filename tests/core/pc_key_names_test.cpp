/*
 * Checks the table that gives each one-byte key code a name, and the two functions that join a
 * main key and a held key into one text. The table is compared with facts written down apart from
 * it: the unnamed ranges, the arithmetic of digits, letters and function keys, and some odd
 * entries. The joined texts rest on those same names, so one changed entry can fail several tests.
 */
#include "pc/key_names.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace zx {
namespace {

// With 256 entries, an index taken from a uint8_t stays in range without a bounds check.
static_assert(KeyNames.size() == 256);
static_assert(KeyNames[0x41] == "A" && KeyNames[0x00] == " ");

TEST(PcKeyNames, BlankCodesAreExactlyTheUnnamedOnes) {
    // The unnamed codes, listed as ranges independently of the table.
    const std::pair<int, int> blankRanges[] = {
        {0x00, 0x00}, {0x05, 0x07}, {0x0A, 0x0B}, {0x0E, 0x0F}, {0x15, 0x1A}, {0x1C, 0x1F},
        {0x2A, 0x2A}, {0x3A, 0x40}, {0x5E, 0x5F}, {0x89, 0x8F}, {0x92, 0x9F}, {0xA6, 0xB9},
        {0xC1, 0xDA}, {0xDF, 0xE6}, {0xE8, 0xF5}, {0xFC, 0xFC}, {0xFF, 0xFF},
    };
    std::set<int> blanks;
    for (const auto& [from, to] : blankRanges)
        for (int c = from; c <= to; ++c) blanks.insert(c);
    // The set merges duplicates, so overlapping ranges would shrink it; 119 unnamed and 137 named
    // codes account for all 256.
    ASSERT_EQ(blanks.size(), 119u);

    int named = 0;
    for (int code = 0; code < 256; ++code) {
        if (blanks.count(code)) {
            EXPECT_EQ(KeyNames[code], " ") << std::hex << code;
        } else {
            ++named;
            EXPECT_NE(KeyNames[code], " ") << std::hex << code;
            // 0x88 counts as named although its text is empty, which differs from the single space
            // of an unnamed code.
            EXPECT_EQ(KeyNames[code].empty(), code == 0x88) << std::hex << code;
        }
    }
    EXPECT_EQ(named, 137);
}

TEST(PcKeyNames, RangesFollowTheirCodes) {
    for (int c = 0x30; c <= 0x39; ++c) EXPECT_EQ(KeyNames[c], std::string(1, char('0' + c - 0x30)));
    for (int c = 0x41; c <= 0x5A; ++c) EXPECT_EQ(KeyNames[c], std::string(1, char('A' + c - 0x41)));
    for (int c = 0x60; c <= 0x69; ++c) EXPECT_EQ(KeyNames[c], "Num" + std::to_string(c - 0x60));
    // 0x70 - 0x6F is 1 and 0x87 - 0x6F is 24, so the run goes from F1 to F24.
    for (int c = 0x70; c <= 0x87; ++c) EXPECT_EQ(KeyNames[c], "F" + std::to_string(c - 0x6F));
}

TEST(PcKeyNames, NamesThatAreEasyToGetWrong) {
    EXPECT_EQ(KeyNames[0x0C], "Clear ");
    EXPECT_EQ(KeyNames[0xFE], "Clear");
    EXPECT_EQ(KeyNames[0x12], "Alt ");
    EXPECT_EQ(KeyNames[0xC0], "~`");
    EXPECT_EQ(KeyNames[0xDC], "|\\");
    EXPECT_EQ(KeyNames[0xDE], "\"'");
    EXPECT_EQ(KeyNames[0x6B], KeyNames[0xBB]);
    EXPECT_EQ(KeyNames[0x6D], KeyNames[0xBD]);
    EXPECT_EQ(KeyNames[0xA5], "Alt(right)");
    EXPECT_EQ(KeyNames[0xF9], "Erase EOF");
}

struct LabelCase {
    uint8_t mainKey;
    uint8_t holdKey;
    const char* text;
};

TEST(PcKeyNames, LabelText) {
    const LabelCase cases[] = {
        {0x00, 0x00, "???"},
        {0x20, 0x00, "Space"},
        {0x41, 0xA0, "Shift(left) + A"},
        {0x10, 0xA2, "Ctrl(left) + Shift"},
        {0x00, 0xA2, "Ctrl(left) + ???"},
        {0x07, 0x00, " "},
        {0x88, 0x00, ""},
        {0x88, 0x41, "A + "},
        {0x0C, 0x12, "Alt  + Clear "},
        {0x41, 0x01, "mRl + A"},
        {0x41, 0xA2, "Ctrl(left) + A"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(KeyLabelText(c.mainKey, c.holdKey), c.text)
            << std::hex << int(c.mainKey) << ", " << int(c.holdKey);
    }
}

TEST(PcKeyNames, CaptureTextNamesThePressedKeyEvenWithoutOne) {
    EXPECT_EQ(KeyCaptureText(0x41, 0xA2), "Ctrl(left) + A");
    EXPECT_EQ(KeyCaptureText(0x41, 0x02), "mRr + A");
    EXPECT_EQ(KeyCaptureText(0xA0, 0x00), "Shift(left)");
    // Unlike a label, the pending text never falls back to "???".
    EXPECT_EQ(KeyCaptureText(0x00, 0x00), " ");
}

}  // namespace
}  // namespace zx
