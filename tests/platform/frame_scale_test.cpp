/*
 * Tests changedPart, which gives the box around every pixel that differs between two frames, and
 * scaleInto, which scales a part of a frame by nearest neighbour into a 32-bit surface within a
 * screen area. Frames are written as strings of digits, one digit per pixel value, and surfaces
 * are read back the same way. Every surface starts at 9, so any 9 left after scaling marks a pixel
 * that scaleInto did not write.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/host/frame_scale.h"

namespace tolimbo {

namespace {

// Rows must be non-empty and of equal length, since the width is taken from the first row alone.
FrameImage imageOf(const std::vector<std::string>& rows) {
    FrameImage image;
    image.height = static_cast<int>(rows.size());
    image.width = static_cast<int>(rows[0].size());
    for (const std::string& row : rows)
        for (char c : row) image.pixels.push_back(static_cast<std::uint32_t>(c - '0'));
    return image;
}

// A surface of w x h 32-bit pixels, filled with 9, and read back as digits.
struct Surface {
    int width, height;
    std::vector<std::uint32_t> pixels;
    // The fill of 9 stands apart from every pixel value the tests draw.
    Surface(int w, int h) : width(w), height(h), pixels(static_cast<std::size_t>(w * h), 9) {}
    std::uint8_t* bytes() { return reinterpret_cast<std::uint8_t*>(pixels.data()); }
    // Rows are packed with no padding, four bytes to a pixel.
    int pitch() const { return width * 4; }
    std::vector<std::string> rows() const {
        std::vector<std::string> out;
        for (int y = 0; y < height; ++y) {
            std::string row;
            for (int x = 0; x < width; ++x)
                row += static_cast<char>('0' + pixels[static_cast<std::size_t>(y * width + x)]);
            out.push_back(row);
        }
        return out;
    }
};

}  // namespace

// A FrameRect reads as left, top, width and height: the single change at column 1, row 1 gives {1,
// 1, 1, 1}.
TEST(FrameScale, ChangedPartIsTheBoxAroundEveryChange) {
    const FrameImage before = imageOf({"0000", "0000", "0000"});
    EXPECT_TRUE(changedPart(before, before).empty());
    EXPECT_EQ(changedPart(before, imageOf({"0000", "0100", "0000"})), (FrameRect{1, 1, 1, 1}));
    EXPECT_EQ(changedPart(before, imageOf({"0001", "0000", "2000"})), (FrameRect{0, 0, 4, 3}));
    EXPECT_EQ(changedPart(before, imageOf({"0000", "0110", "0010"})), (FrameRect{1, 1, 2, 2}));
    // A screen of another size is all new.
    EXPECT_EQ(changedPart(before, imageOf({"00", "00"})), (FrameRect{0, 0, 2, 2}));
}

// Three times and a half: every source pixel gets three or four output pixels,
// the letterbox around it is left alone, and a part writes only its own pixels.
TEST(FrameScale, NearestNeighbourIntoTheAreaOnly) {
    // Two source pixels over seven output pixels is 3.5 each, so the first column takes output x 1
    // to 4 and the second x 5 to 7, and rows split the same way.
    const FrameImage image = imageOf({"12", "34"});
    Surface s(9, 8);
    const ScreenArea area{1, 1, 7, 7};
    // The return value is the surface rectangle actually written.
    EXPECT_EQ(scaleInto(image, {0, 0, 2, 2}, area, 0, s.bytes(), s.pitch()), (FrameRect{1, 1, 7, 7}));
    const std::vector<std::string> whole = {
        "999999999",
        "911112229",
        "911112229",
        "911112229",
        "911112229",
        "933334449",
        "933334449",
        "933334449",
    };
    EXPECT_EQ(s.rows(), whole);

    Surface part(9, 8);
    // Source pixel (1, 1), value 4, falls on output x and y 5 to 7, so only that 3 by 3 block is
    // written and returned.
    EXPECT_EQ(scaleInto(image, {1, 1, 1, 1}, area, 0, part.bytes(), part.pitch()), (FrameRect{5, 5, 3, 3}));
    const std::vector<std::string> corner = {
        "999999999", "999999999", "999999999", "999999999",
        "999999999", "999994449", "999994449", "999994449",
    };
    EXPECT_EQ(part.rows(), corner);
}

TEST(FrameScale, TheMaskIsSetOnEveryPixelWritten) {
    const FrameImage image = imageOf({"1"});
    Surface s(2, 2);
    // Source value 1 under the mask 0xFF000000 must come out as 0xFF000001 in both output pixels
    // it covers.
    scaleInto(image, {0, 0, 1, 1}, {0, 0, 2, 2}, 0xFF000000u, s.bytes(), s.pitch());
    for (std::uint32_t p : s.pixels) EXPECT_EQ(p, 0xFF000001u);
}

}  // namespace tolimbo
