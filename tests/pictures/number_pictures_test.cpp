// Number pictures: the zones of each mode, digit and ball colours, the notes
// of the counting song with the balls that appear after them, and the digit row.
#include "pictures/number_pictures.h"

#include <gtest/gtest.h>

#include <vector>

#include "media/draw_string.h"
#include "tests/support/song_fixture.h"
#include "tests/support/tune_test_support.h"

namespace tolimbo {
namespace {

struct ZoneCase {
    const char* name;
    int mode, value;
    std::vector<ClickZone> zones;  // x1, x2, y1, y2, code in the order added
};

// Ball n centred at (x, y): code '0' + n, 20 either side, 18 above and below.
ClickZone ballZone(int n, int x, int y) { return {x - 20, x + 20, y - 18, y + 18, '0' + n}; }

const std::vector<ZoneCase>& zoneCases() {
    static const std::vector<ZoneCase> cases = {
        {"zero: wide and tall", 0, 0, {{124, 180, 60, 114, '0'}}},
        {"one: narrow big 1", 1, 0, {ballZone(1, 220, 60), {68, 92, 44, 84, '1'}}},
        {"three", 3, 0,
         {ballZone(1, 80, 100), ballZone(2, 150, 100), ballZone(3, 220, 100), {128, 172, 24, 64, '3'}}},
        {"counting to ten: ten balls and the big 1 and 0", 10, 0,
         {ballZone(1, 130, 20), ballZone(2, 200, 20), ballZone(3, 270, 20), ballZone(4, 130, 70),
          ballZone(5, 200, 70), ballZone(6, 270, 70), ballZone(7, 60, 120), ballZone(8, 130, 120),
          ballZone(9, 200, 120), ballZone(10, 270, 120), {4, 24, 24, 64, '1'}, {30, 70, 24, 64, '0'}}},
        {"numbers: 1 to 9 in two rows, then 10", 11, 0,
         {{10, 30, 0, 40, '1'}, {56, 96, 0, 40, '2'}, {126, 166, 0, 40, '3'}, {196, 236, 0, 40, '4'},
          {266, 306, 0, 40, '5'}, {34, 74, 60, 100, '6'}, {102, 142, 60, 100, '7'}, {164, 204, 60, 100, '8'},
          {234, 274, 60, 100, '9'}, {120, 140, 110, 150, '1'}, {146, 186, 110, 150, '0'}}},
        {"digit row along the bottom", 13, 0,
         {{0, 21, 164, 182, '0'}, {22, 46, 164, 182, '1'}, {44, 68, 164, 182, '2'}, {69, 93, 164, 182, '3'},
          {94, 118, 164, 182, '4'}, {119, 143, 164, 182, '5'}, {144, 168, 164, 182, '6'},
          {168, 192, 164, 182, '7'}, {189, 213, 164, 182, '8'}, {214, 238, 164, 182, '9'}}},
        // Modes 12 and 14 write at the caller's pen, here (100, 50).
        {"written 1", 12, 1, {{94, 110, 50, 90, '1'}}},
        {"written 7", 12, 7, {{94, 134, 50, 90, '7'}}},
        {"small written 1", 14, 1, {{94, 102, 50, 90, '1'}}},
        {"small written 7", 14, 7, {{94, 114, 50, 90, '7'}}},
    };
    return cases;
}

TEST(NumberPictures, EachModeRegistersItsZonesWithTheirCodes) {
    for (const ZoneCase& c : zoneCases()) {
        SongFixture f;
        drawString(f.program.screen, "bm100,50");
        showNumberPicture(canvasOf(f.program), c.mode, c.value, 0);
        ASSERT_EQ(f.program.zones.count, static_cast<int>(c.zones.size())) << c.name;
        for (std::size_t i = 0; i < c.zones.size(); ++i) {
            const ClickZone& got = f.program.zones.zones[i];
            const ClickZone& want = c.zones[i];
            EXPECT_TRUE(got.x1 == want.x1 && got.x2 == want.x2 && got.y1 == want.y1 && got.y2 == want.y2 &&
                        got.code == want.code)
                << c.name << ", zone " << i << ": got " << got.x1 << ".." << got.x2 << " x " << got.y1 << ".."
                << got.y2 << " code " << got.code << ", want " << want.x1 << ".." << want.x2 << " x " << want.y1
                << ".." << want.y2 << " code " << want.code;
        }
        // Every zone answers to a click at its centre with its own code (earlier zones do not shadow it).
        for (const ClickZone& z : c.zones)
            EXPECT_EQ(hitTest(f.program.zones, (z.x1 + z.x2) / 2, (z.y1 + z.y2) / 2), z.code) << c.name;
    }
}

TEST(NumberPictures, DigitsAlternateGreenAndRedBallsAreBrownUnderPalette0) {
    SongFixture f;
    showNumberPicture(canvasOf(f.program), 3, 0, 0);
    EXPECT_EQ(f.host.video.palette, 0);
    EXPECT_EQ(f.program.screen.drawingColour(), 3);
    // The big 3 (odd: colour 2, red) from (134, 24), 16 units at scale 8 (both
    // ends of each stroke drawn: rows 24-56), nothing else there.
    EXPECT_GT(f.countColour(134, 24, 162, 56, 2), 300);
    EXPECT_EQ(f.countColour(120, 10, 175, 70, 1) + f.countColour(120, 10, 175, 70, 3), 0);
    EXPECT_EQ(f.countColour(134, 57, 162, 70, 2) + f.countColour(134, 10, 162, 23, 2), 0);
    // Ball 2 at (150, 100): a brown circle 41 wide, with a small green 2 inside.
    EXPECT_EQ(f.pixel(130, 100), 3);
    EXPECT_EQ(f.pixel(170, 100), 3);
    EXPECT_EQ(f.pixel(129, 100), 0);
    EXPECT_GT(f.countColour(144, 92, 158, 107, 1), 60);
    EXPECT_EQ(f.countColour(135, 85, 165, 115, 2), 0);
    // Ball 1's small digit is red.
    EXPECT_GT(f.countColour(74, 92, 88, 107, 2), 20);
}

// The counting song: C, B flat, A, C, F, A, G, F, E, F.
constexpr int kCountingHz[10] = {523, 466, 440, 523, 699, 880, 784, 699, 659, 699};

TEST(NumberPictures, CountingToTenSingsANoteForEachBallAndDrawsTheBallAfterIt) {
    SongFixture f;
    f.logZones();
    showNumberPicture(canvasOf(f.program), kCountingToTen, 0, 1);
    f.closeZoneLog();
    const auto& tones = f.host.tones();
    ASSERT_EQ(tones.size(), 10u);
    ASSERT_EQ(f.zoneSeenAt.size(), 12u);
    for (std::size_t n = 0; n < 10; ++n) {
        EXPECT_EQ(tones[n].frequency, kCountingHz[n]) << "ball " << n + 1;
        EXPECT_EQ(inTicks(tones[n].durationMs), unitTicks(175)) << "ball " << n + 1;
        // The note is sung in the foreground: the ball appears as it ends (the
        // wait lets go with under two ticks of it left).
        EXPECT_GE(f.zoneSeenAt[n], tones[n].startMs + tones[n].durationMs - 2 * kTickMs) << "ball " << n + 1;
        if (n + 1 < 10) {
            EXPECT_LT(f.zoneSeenAt[n], tones[n + 1].startMs) << "ball " << n + 1;
        }
    }
    // The small 10 inside the last ball: a red 1 and a green 0 between x 256 and 297.
    EXPECT_GT(f.countColour(256, 112, 271, 127, 2), 20);
    EXPECT_GT(f.countColour(272, 112, 290, 127, 1), 40);
    EXPECT_EQ(f.program.tunes.state().background, false);
}

TEST(NumberPictures, NumberRowsSingEveryDigitAndTheTenAtTheBottom) {
    SongFixture f;
    showNumberPicture(canvasOf(f.program), kNumberRows, 0, 1);
    const auto& tones = f.host.tones();
    ASSERT_EQ(tones.size(), 10u);
    for (std::size_t n = 0; n < 10; ++n) EXPECT_EQ(tones[n].frequency, kCountingHz[n]) << n;
    // All digits at scale 8: the 6 from (40, 60), green, reaching y 92.
    EXPECT_GT(f.countColour(40, 60, 68, 92, 1), 300);
    EXPECT_EQ(f.countColour(40, 93, 68, 99, 1), 0);
}

TEST(NumberPictures, DigitRowIsSilentSmallAndLeavesScale4) {
    SongFixture f;
    f.program.tunes.state().background = true;
    showNumberPicture(canvasOf(f.program), kDigitRow, 0, 0);
    EXPECT_TRUE(f.host.tones().empty());
    EXPECT_EQ(f.host.elapsedMs(), 0);
    EXPECT_EQ(f.program.screen.drawState().scale, 4);
    // Digits at scale 4 on y 164-180: 0 green, 1 red, ... 9 red; nothing above or below.
    EXPECT_GT(f.countColour(0, 164, 14, 180, 1), 60);
    EXPECT_GT(f.countColour(25, 164, 40, 180, 2), 20);
    EXPECT_GT(f.countColour(217, 164, 231, 180, 2), 60);
    EXPECT_EQ(f.countColour(0, 0, 319, 163, 1) + f.countColour(0, 0, 319, 163, 2), 0);
    EXPECT_EQ(f.countColour(0, 181, 319, 199, 1) + f.countColour(0, 181, 319, 199, 2), 0);
}

TEST(NumberPictures, WrittenDigitsFollowOneAnotherAtTheCallersScale) {
    SongFixture f;
    drawString(f.program.screen, "s8;bm10,20");
    for (int d : {1, 9, 2}) showNumberPicture(canvasOf(f.program), kWriteDigit, d, 1);
    EXPECT_TRUE(f.host.tones().empty());
    EXPECT_EQ(f.program.screen.drawState().scale, 8);
    // 1 advances 16 units, 9 and 2 25 each, doubled at scale 8; the pen stays on the top line.
    EXPECT_EQ(f.program.screen.penX(), 10 + 32 + 50 + 50);
    EXPECT_EQ(f.program.screen.penY(), 20);
    EXPECT_GT(f.countColour(42, 20, 70, 52, 2), 300);  // the 9, red, at scale 8
}

}  // namespace
}  // namespace tolimbo
