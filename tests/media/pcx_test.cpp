#include <gtest/gtest.h>

#include "media/pcx.h"
#include "tools/common/pcx_writer.h"

namespace tolimbo {
namespace {

PcxPicture picture(int width, int height, std::vector<std::uint8_t> pixels) {
    PcxPicture p;
    p.width = width;
    p.height = height;
    p.pixels = std::move(pixels);
    return p;
}

TEST(PcxTest, DecodesTwoBitPixelsLeftmostHighest) {
    // 5 wide: the fifth pixel starts a second byte, padded to an even line length.
    PcxPicture p = picture(5, 3, {
        0, 1, 2, 3, 3,
        3, 3, 3, 3, 3,
        2, 0, 0, 1, 0,
    });
    p.background = 9;
    std::string bytes = encodePcx(p);
    auto image = decodePcx(asBytes(bytes));
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width, 5);
    EXPECT_EQ(image->height, 3);
    EXPECT_EQ(image->pixels, p.pixels);
    EXPECT_EQ(image->header.horizontalResolution, 320);
    EXPECT_EQ(image->header.verticalResolution, 200);
    EXPECT_EQ(image->header.background(), 9);
    EXPECT_EQ(image->header.cgaPalette(), 1);
}

TEST(PcxTest, RunsMayCrossLineEnds) {
    // Two lines of 4 pixels (2 bytes each): one run of 4 bytes 0xFF covers both.
    std::string bytes = encodePcx(picture(4, 2, std::vector<std::uint8_t>(8, 0)));
    bytes.resize(kPcxHeaderSize);
    bytes += static_cast<char>(0xC4);
    bytes += static_cast<char>(0xE4);  // 11 10 01 00
    auto image = decodePcx(asBytes(bytes));
    ASSERT_TRUE(image);
    EXPECT_EQ(image->pixels, (std::vector<std::uint8_t>{3, 2, 1, 0, 3, 2, 1, 0}));
}

TEST(PcxTest, DamagedOrForeignImagesAreRefused) {
    std::string good = encodePcx(picture(8, 2, std::vector<std::uint8_t>(16, 2)));
    ASSERT_TRUE(decodePcx(asBytes(good)));

    std::string truncated = good.substr(0, good.size() - 1);
    std::string shortHeader = good.substr(0, 100);
    std::string notPcx = good;
    notPcx[0] = 9;
    std::string eightBit = good;
    eightBit[3] = 8;
    std::string fourPlanes = good;
    fourPlanes[65] = 4;
    std::string runAtEnd = good.substr(0, kPcxHeaderSize) + std::string(1, static_cast<char>(0xC2));
    std::string hugeLines = good;  // 65,535 bytes a line: far more than the data could fill
    hugeLines[66] = static_cast<char>(0xFF);
    hugeLines[67] = static_cast<char>(0xFF);
    for (const std::string* bad : {&truncated, &shortHeader, &notPcx, &eightBit, &fourPlanes, &runAtEnd, &hugeLines})
        EXPECT_FALSE(decodePcx(asBytes(*bad)));
    EXPECT_FALSE(readPcxHeader(asBytes(shortHeader)));
    EXPECT_TRUE(readPcxHeader(asBytes(eightBit)));  // a header all the same
}

// A crafted header once made the decoder reserve what its lines asked for
// (268 MB); now an image larger than the screen is no picture for it, and
// padding at the end of lines costs no memory.
TEST(PcxTest, ImagesLargerThanTheScreenAreRefusedAndPaddingIsSkipped) {
    std::string wide = encodePcx(picture(321, 1, std::vector<std::uint8_t>(321, 1)));
    std::string tall = encodePcx(picture(1, 201, std::vector<std::uint8_t>(201, 1)));
    std::string full = encodePcx(picture(320, 200, std::vector<std::uint8_t>(64000, 2)));
    EXPECT_FALSE(decodePcx(asBytes(wide)));
    EXPECT_FALSE(decodePcx(asBytes(tall)));
    ASSERT_TRUE(decodePcx(asBytes(full)));

    // 4 pixels, but lines of 65,535 bytes: one run of 63 bytes per 2 bytes of data.
    std::string padded = encodePcx(picture(4, 2, std::vector<std::uint8_t>(8, 0)));
    padded.resize(kPcxHeaderSize);
    padded[66] = static_cast<char>(0xFF);
    padded[67] = static_cast<char>(0xFF);
    for (int i = 0; i < 2 * 65535 / 63 + 1; ++i) padded += "\xFF\x1B";  // 00 01 10 11
    auto image = decodePcx(asBytes(padded));
    ASSERT_TRUE(image);
    EXPECT_EQ(image->pixels, (std::vector<std::uint8_t>{0, 1, 2, 3, 0, 1, 2, 3}));
}

TEST(PcxTest, DataFedInPiecesDecodesAsAWhole) {
    PcxPicture p = picture(9, 3, {0, 1, 2, 3, 3, 2, 1, 0, 1, 2, 2, 2, 2, 2, 2, 2, 2, 2, 3, 0, 0, 0, 0, 0, 0, 0, 3});
    const std::string bytes = encodePcx(p);
    for (std::size_t piece : {1u, 2u, 3u, 7u}) {
        auto header = readPcxHeader(asBytes(bytes));
        ASSERT_TRUE(header);
        PcxDecoder decoder(*header);
        ASSERT_TRUE(decoder.accepted());
        for (std::size_t at = kPcxHeaderSize; at < bytes.size() && !decoder.complete(); at += piece)
            decoder.feed(asBytes(std::string_view(bytes).substr(at, piece)));
        ASSERT_TRUE(decoder.complete()) << piece;
        EXPECT_EQ(decoder.take().pixels, p.pixels) << piece;
    }
}

}  // namespace
}  // namespace tolimbo
