#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cstring>
#include <set>

#include "platform/font8x8.h"

namespace tolimbo {
namespace {

std::array<std::uint8_t, 8> glyph(int code) {
    std::array<std::uint8_t, 8> rows{};
    std::memcpy(rows.data(), fontGlyph(static_cast<std::uint8_t>(code)), 8);
    return rows;
}

bool blank(int code) {
    for (std::uint8_t row : glyph(code)) {
        if (row) return false;
    }
    return true;
}

TEST(Font8x8, EveryPrintableAsciiCharacterHasItsOwnShape) {
    std::set<std::array<std::uint8_t, 8>> seen;
    for (int code = 33; code <= 126; ++code) {
        EXPECT_FALSE(blank(code)) << "code " << code;
        EXPECT_TRUE(seen.insert(glyph(code)).second) << "code " << code << " looks like another character";
    }
    EXPECT_TRUE(blank(32));
}

TEST(Font8x8, LettersAreDrawnLeftmostPixelInHighBit) {
    // "I" and "l" sit left of centre in this design; "|" straddles it. A glyph
    // stored mirrored would light the low bits instead.
    for (int code : {'I', 'l', '1', 'L', '['}) {
        std::uint8_t lit = 0;
        for (std::uint8_t row : glyph(code)) lit |= row;
        EXPECT_TRUE(lit & 0xC0) << static_cast<char>(code);
        EXPECT_FALSE(lit & 0x01) << static_cast<char>(code);
    }
}

TEST(Font8x8, BoxLinesMeetTheirNeighbours) {
    // A horizontal line must reach both cell edges and a vertical line the top
    // and bottom, or frames drawn with them show gaps.
    auto row = [](int code, int r) { return glyph(code)[static_cast<std::size_t>(r)]; };
    for (int code : {196, 197, 193, 194, 215}) EXPECT_EQ(row(code, 3), 0xFF) << code;
    for (int code : {205, 206, 216}) {
        EXPECT_EQ(row(code, 2) & 0x81, 0x81) << code;
        EXPECT_EQ(row(code, 4) & 0x81, 0x81) << code;
    }
    for (int code : {179, 180, 195, 197, 186, 185, 204, 206}) {
        EXPECT_NE(row(code, 0), 0) << code;
        EXPECT_EQ(row(code, 0), row(code, 7)) << code;
    }
    // Corners join: the top-left double corner's lines reach right and down.
    EXPECT_EQ(row(201, 2) & 0x01, 0x01);
    EXPECT_EQ(row(201, 7), row(186, 7));
}

TEST(Font8x8, ShadesAndBlocksFillAsNamed) {
    auto lit = [](int code) {
        int n = 0;
        for (std::uint8_t row : glyph(code)) n += std::popcount(row);
        return n;
    };
    EXPECT_LT(lit(176), lit(177));
    EXPECT_LT(lit(177), lit(178));
    EXPECT_LT(lit(178), lit(219));
    EXPECT_EQ(lit(219), 64);
    for (int code : {220, 221, 222, 223}) EXPECT_EQ(lit(code), 32) << code;
}

TEST(Font8x8, AccentedLettersDifferFromTheirBaseLetter) {
    const int pairs[][2] = {{130, 'e'}, {129, 'u'}, {148, 'o'}, {132, 'a'}, {142, 'A'},
                            {153, 'O'}, {154, 'U'}, {164, 'n'}, {165, 'N'}, {135, 'c'}};
    for (const auto& p : pairs) {
        EXPECT_FALSE(blank(p[0])) << p[0];
        EXPECT_NE(glyph(p[0]), glyph(p[1])) << p[0];
    }
}

TEST(Font8x8, UndefinedCodesAreBlank) {
    for (int code : {0, 9, 158, 240, 255}) EXPECT_TRUE(blank(code)) << code;
}

}  // namespace
}  // namespace tolimbo
