// Animated GIFs: read back with giflib, each frame after the first holds only
// the rectangle that changed, with its delay, and the animation loops.
#include <gif_lib.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/support/temp_dir.h"
#include "tools/common/gif_writer.h"

namespace tolimbo {
namespace {

TEST(GifWriter, StoresOnlyTheChangedRectangleOfEachFrameWithItsDelay) {
    testing::TempDir dir;
    const std::string path = (dir.path() / "moving.gif").string();
    // A 6 x 4 screen: a dot that moves one pixel right, then a frame the same as the last.
    GifFrame a{std::vector<std::uint8_t>(24, 0), 5};
    // Index y * 6 + x: the dot sits at (1, 1) on the 6-wide screen.
    a.colours[1 * 6 + 1] = 3;
    GifFrame b{std::vector<std::uint8_t>(24, 0), 7};
    b.colours[1 * 6 + 2] = 3;
    // c repeats b's pixels, so nothing changes between the last two frames.
    GifFrame c{b.colours, 300};
    // The table has four colours, so index 3 is in range.
    ASSERT_TRUE(writeAnimatedGif(path, 6, 4, {0x000000, 0x55FFFF, 0xFF55FF, 0xAAAAAA}, {a, b, c}));

    int error = 0;
    GifFileType* gif = DGifOpenFileName(path.c_str(), &error);
    ASSERT_NE(gif, nullptr);
    ASSERT_EQ(DGifSlurp(gif), GIF_OK);
    EXPECT_EQ(gif->SWidth, 6);
    EXPECT_EQ(gif->SHeight, 4);
    ASSERT_EQ(gif->ImageCount, 3);
    const GifImageDesc& whole = gif->SavedImages[0].ImageDesc;
    // The first frame is stored whole, all 6 x 4 = 24 pixels.
    EXPECT_EQ(whole.Width * whole.Height, 24);
    const GifImageDesc& moved = gif->SavedImages[1].ImageDesc;
    // The dot leaves (1, 1) and appears at (2, 1), so the changed rectangle starts at left 1, top
    // 1 and is 2 by 1; its raster holds the cleared 0, then the dot's 3.
    EXPECT_EQ(moved.Left, 1);
    EXPECT_EQ(moved.Top, 1);
    EXPECT_EQ(moved.Width, 2);
    EXPECT_EQ(moved.Height, 1);
    EXPECT_EQ(gif->SavedImages[1].RasterBits[0], 0);
    EXPECT_EQ(gif->SavedImages[1].RasterBits[1], 3);
    const GifImageDesc& same = gif->SavedImages[2].ImageDesc;
    // An unchanged frame is still stored, as a single pixel, so its 300 delay is kept.
    EXPECT_EQ(same.Width * same.Height, 1);
    const int delays[3] = {5, 7, 300};
    for (int i = 0; i < 3; ++i) {
        GraphicsControlBlock control{};
        ASSERT_EQ(DGifSavedExtensionToGCB(gif, i, &control), GIF_OK);
        EXPECT_EQ(control.DelayTime, delays[i]);
    }
    bool loops = false;
    // The NETSCAPE2.0 application extension on the first image is what marks a GIF as looping.
    for (int i = 0; i < gif->SavedImages[0].ExtensionBlockCount; ++i) {
        const ExtensionBlock& e = gif->SavedImages[0].ExtensionBlocks[i];
        loops |= e.Function == APPLICATION_EXT_FUNC_CODE && e.ByteCount == 11 &&
                 std::string(reinterpret_cast<char*>(e.Bytes), 11) == "NETSCAPE2.0";
    }
    EXPECT_TRUE(loops);
    DGifCloseFile(gif, &error);
}

TEST(GifWriter, RefusesFramesThatDoNotFitAndColoursPastTheTable) {
    testing::TempDir dir;
    const std::string path = (dir.path() / "bad.gif").string();
    GifFrame small{std::vector<std::uint8_t>(5, 0), 5};
    // Five pixels cannot fill a 6 x 4 screen.
    EXPECT_FALSE(writeAnimatedGif(path, 6, 4, {0, 0xFFFFFF}, {small}));
    GifFrame past{std::vector<std::uint8_t>(24, 2), 5};
    // Index 2 is past a two-colour table.
    EXPECT_FALSE(writeAnimatedGif(path, 6, 4, {0, 0xFFFFFF}, {past}));
    // A path inside a directory that does not exist cannot be written.
    EXPECT_FALSE(writeAnimatedGif((dir.path() / "no" / "such.gif").string(), 6, 4, {0, 0xFFFFFF},
                                  {GifFrame{std::vector<std::uint8_t>(24, 0), 5}}));
}

}  // namespace
}  // namespace tolimbo
