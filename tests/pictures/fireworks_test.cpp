// Fireworks: the first frames as listed, the thumps, and a screen left with
// black wherever a rocket or spark was drawn.
#include "pictures/fireworks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "tests/support/song_fixture.h"
#include "tests/support/tune_test_support.h"

namespace tolimbo {
namespace {

using Pixels = std::array<std::uint8_t, kScreenWidth * kScreenHeight>;

struct Lit {
    int x, y, colour;
};

std::vector<Lit> litPixels(const Pixels& p) {
    std::vector<Lit> lit;
    for (int y = 0; y < kScreenHeight; ++y)
        for (int x = 0; x < kScreenWidth; ++x)
            if (int c = p[static_cast<std::size_t>(y * kScreenWidth + x)]) lit.push_back({x, y, c});
    return lit;
}

bool hasLit(const std::vector<Lit>& lit, int x, int y, int colour) {
    return std::any_of(lit.begin(), lit.end(), [&](const Lit& l) { return l.x == x && l.y == y && l.colour == colour; });
}

// Every frame draws something until the last rocket is gone, and frames are
// separated by pauses: the screens seen by successive idles that differ are the frames.
struct FireworksRun : SongFixture {
    std::vector<Pixels> frames;
    FireworksRun() {
        host.onIdle = [this](HeadlessHost& h) {
            if (frames.empty() || frames.back() != h.video.pixels) frames.push_back(h.video.pixels);
        };
    }
};

TEST(Fireworks, FirstFramesShowRocket8RisingAndRocket11Starting) {
    FireworksRun f;
    showFireworks(canvasOf(f.program));
    ASSERT_GE(f.frames.size(), 8u);
    const auto frame1 = litPixels(f.frames[0]);
    ASSERT_EQ(frame1.size(), 1u);  // only rocket 8's launch point
    EXPECT_TRUE(hasLit(frame1, 160, 102, 3));
    const auto frame5 = litPixels(f.frames[4]);
    ASSERT_EQ(frame5.size(), 1u);  // at its burst point, the trail erased behind it
    EXPECT_TRUE(hasLit(frame5, 160, 62, 3));
    const auto frame7 = litPixels(f.frames[6]);  // stage 6's ring of eight, stage 7's four
    EXPECT_EQ(frame7.size(), 1u + 8 + 4);
    EXPECT_TRUE(hasLit(frame7, 158, 62, 3));
    EXPECT_TRUE(hasLit(frame7, 161, 61, 3));
    const auto frame8 = litPixels(f.frames[7]);
    EXPECT_TRUE(hasLit(frame8, 210, 97, 3));
    EXPECT_EQ(frame8.size(), frame7.size() + 1);
}

TEST(Fireworks, SparksSpreadInTheRocketsColoursAndAreErasedFourStagesLater) {
    SongFixture f;
    const Rocket& r = kRockets[7];  // (160, 102), colours 3 2 1; burst at (160, 62)
    for (int s = 1; s <= 13; ++s) rocketStage(canvasOf(f.program), r, s);
    // Spreads 1 to 3 drawn, in colour 1 (-5k, -3k), colour 2 (-5k, +3k), colour 3 (+5k, -3k), ...
    for (int k = 1; k <= 3; ++k) {
        EXPECT_EQ(f.pixel(160 - 5 * k, 62 - 3 * k), 3) << k;
        EXPECT_EQ(f.pixel(160 - 5 * k, 62 + 3 * k), 2) << k;
        EXPECT_EQ(f.pixel(160 + 5 * k, 62 - 3 * k), 1) << k;
        EXPECT_EQ(f.pixel(160 + 7 * k, 62), 1) << k;
        EXPECT_EQ(f.pixel(160 - 7 * k, 62), 3) << k;
    }
    EXPECT_EQ(f.pixel(160, 62), 0);      // stage 12 put the burst point out
    EXPECT_EQ(f.pixel(161, 63), 0);      // stage 13 the ring of eight
    EXPECT_EQ(f.pixel(162, 62), 3);      // stage 7's cross goes at 14
    for (int s = 14; s <= 16; ++s) rocketStage(canvasOf(f.program), r, s);
    EXPECT_EQ(f.pixel(162, 62), 0);
    EXPECT_EQ(f.pixel(155, 59), 0);      // spread 1 erased at 15, spread 2 at 16
    EXPECT_EQ(f.pixel(150, 56), 0);
    EXPECT_EQ(f.pixel(145, 53), 3);      // spread 3 still there with 4, 5 and 6
    EXPECT_EQ(f.pixel(130, 44), 3);
}

TEST(Fireworks, FifteenThumpsAndBlackLeftWhereverSomethingWasDrawn) {
    FireworksRun f;
    // A screen full of colour 1, so that every pixel the animation touched shows.
    f.host.video.pixels.fill(1);
    showFireworks(canvasOf(f.program));

    std::vector<RecordedTone> thumps;
    for (const RecordedTone& t : f.host.tones())
        if (t.frequency == 46) thumps.push_back(t);
    EXPECT_EQ(thumps.size(), 15u);
    EXPECT_EQ(f.host.tones().size(), 15u);
    for (const RecordedTone& t : thumps) EXPECT_EQ(inTicks(t.durationMs), unitTicks(7));

    int black = 0;
    for (std::uint8_t p : f.host.video.pixels) {
        EXPECT_TRUE(p == 0 || p == 1);
        if (p == 0) ++black;
    }
    // Per rocket: launch and trail (5), the burst's 13 and 80 sparks. Rocket 1's
    // widest sparks fall off the left edge and are skipped.
    EXPECT_GT(black, 15 * 90);
    EXPECT_LT(black, 15 * 98 + 1);
    for (const Rocket& r : kRockets) {
        EXPECT_EQ(f.pixel(r.x, r.y), 0);
        EXPECT_EQ(f.pixel(r.x, r.y - 40), 0);
        EXPECT_EQ(f.pixel(r.x, r.y - 5), 1);  // between the trail's steps: untouched
        if (r.x + 56 < kScreenWidth) {
            EXPECT_EQ(f.pixel(r.x + 56, r.y - 40), 0);
        }
    }
    EXPECT_EQ(f.host.video.palette, 0);
    EXPECT_EQ(f.program.screen.drawingColour(), 0);
}

}  // namespace
}  // namespace tolimbo
