/*
 * Saving and restoring screen blocks: saveBlock packs a rectangle of two-bit pixels into an
 * ImageBuffer as its width in bits, its height and byte-padded rows, and putBlock draws such a
 * buffer back with its top-left corner at a point, either copying or XOR-ing. drawFixture lays
 * down a known 5 x 2 pattern for the tests to read back. Buffers too small for the block, and
 * blocks not wholly on the screen, end in an Illegal function call, caught through fatalMessage.
 */
#include "tests/support/screen_fixture.h"

namespace tolimbo {
namespace {

// Rows 1,2,3,0,1 and 3,3,3,3,2 at (10, 20).
void drawFixture(Screen& screen) {
    // Colours 0 to 3, two bits each when packed.
    const int rows[2][5] = {{1, 2, 3, 0, 1}, {3, 3, 3, 3, 2}};
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 5; ++x) screen.plot(10 + x, 20 + y, rows[y][x]);
}

// The corners may come in either order: (14, 21) then (10, 20) still saves the 5 x 2 block at (10,
// 20). Its width word is 5 x 2 bits = 10.
TEST_F(ScreenTest, SaveBlockWritesWidthInBitsHeightAndPackedRows) {
    drawFixture(screen);
    // The buffer is prefilled so that any word written past the block would show.
    ImageBuffer buffer(kImageBufferWords, 0xAAAA);
    screen.saveBlock(at(14, 21), at(10, 20), buffer);
    // 01 10 11 00 | 01 pad, 11 11 11 11 | 10 pad: bytes 6C 40 FF 80, low byte first.
    EXPECT_EQ(buffer[0], 10);
    EXPECT_EQ(buffer[1], 2);
    EXPECT_EQ(buffer[2], 0x406C);
    EXPECT_EQ(buffer[3], 0x80FF);
    EXPECT_EQ(buffer[4], 0xAAAA);  // nothing written past the block
    EXPECT_EQ(screen.penX(), 10);  // the second corner given
    EXPECT_EQ(screen.penY(), 20);
}

// The XOR rows follow from pixel arithmetic: the box's 2s XOR the saved row 1,2,3,0,1 give
// 3,0,1,2,3. XOR-ing the same block again restores every pixel, since x ^ b ^ b == x.
TEST_F(ScreenTest, PutBlockCopiesAndXorTwiceRestores) {
    drawFixture(screen);
    ImageBuffer buffer(kImageBufferWords);
    screen.saveBlock(at(10, 20), at(14, 21), buffer);
    screen.fillBox(at(30, 30), at(36, 33), 2);
    screen.putBlock(at(31, 31), buffer, PutMode::copy);
    EXPECT_EQ(region(30, 30, 7, 4), (Rows{"2222222", "2123012", "2333322", "2222222"}));
    EXPECT_EQ(screen.penX(), 31);
    EXPECT_EQ(screen.penY(), 31);

    const Rows before = region(30, 30, 7, 4);
    screen.putBlock(at(30, 30), buffer, PutMode::xorMode);
    EXPECT_EQ(region(30, 30, 7, 4), (Rows{"3012322", "1210212", "2333322", "2222222"}));
    screen.putBlock(at(30, 30), buffer, PutMode::xorMode);
    EXPECT_EQ(region(30, 30, 7, 4), before);
}

TEST_F(ScreenTest, ABufferHoldsABlockOfUpToItsSizeInBytes) {
    // 4 + h * ceil(w / 4) bytes: a 17 x 10 block needs 54 bytes, 27 words.
    ImageBuffer exact(27), short1(26);
    EXPECT_EQ(fatalMessage([&] { screen.saveBlock(at(0, 0), at(16, 9), exact); }), "");
    EXPECT_EQ(fatalMessage([&] { screen.saveBlock(at(0, 0), at(16, 9), short1); }), "Illegal function call");
    // The program's buffers: 2,251 words take 300 x 59 (4 + 59 * 75 = 4,429 bytes), not 320 x 57.
    ImageBuffer big(kImageBufferWords);
    EXPECT_EQ(fatalMessage([&] { screen.saveBlock(at(0, 0), at(299, 58), big); }), "");
    // A 320 x 57 block would need 4 + 57 * 80 = 4,564 bytes, more than the 4,502 bytes of 2,251
    // words.
    EXPECT_EQ(fatalMessage([&] { screen.saveBlock(at(0, 0), at(319, 56), big); }), "Illegal function call");
}

TEST_F(ScreenTest, BlocksNotWhollyOnTheScreenAreIllegal) {
    ImageBuffer buffer(kImageBufferWords);
    screen.saveBlock(at(0, 0), at(4, 1), buffer);
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"save past the right edge", [&] { screen.saveBlock(at(316, 0), at(320, 1), buffer); }},
        {"save above the top", [&] { screen.saveBlock(at(0, -1), at(4, 1), buffer); }},
        {"put past the right edge", [&] { screen.putBlock(at(316, 0), buffer, PutMode::copy); }},
        {"put past the bottom", [&] { screen.putBlock(at(0, 199), buffer, PutMode::xorMode); }},
        {"put an empty buffer", [&] { screen.putBlock(at(0, 0), ImageBuffer(kImageBufferWords), PutMode::copy); }},
    };
    for (const auto& [name, op] : cases) EXPECT_EQ(fatalMessage(op), "Illegal function call") << name;
    // At (315, 198) the 5 x 2 block ends on column 319 and row 199, the last ones, so it is
    // allowed.
    EXPECT_EQ(fatalMessage([&] { screen.putBlock(at(315, 198), buffer, PutMode::copy); }), "");
}

}  // namespace
}  // namespace tolimbo
