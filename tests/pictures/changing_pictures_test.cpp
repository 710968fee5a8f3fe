// The pictures that change in place: where each draws and what it leaves, the
// clock at given times of day, the lamp and the traffic light's words, rain
// and drops that leave nothing behind, snow that never stays on the snowman,
// the basin's water levels and the cake's tune.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "media/draw_string.h"
#include "pictures/changing.h"
#include "pictures/word_display.h"
#include "platform/headless/headless_host.h"
#include "state/program.h"
#include "tests/support/pixel_rows.h"
#include "tests/support/tune_test_support.h"

namespace tolimbo {
namespace {

constexpr int kBandTop = 155;  // the word of the word levels
constexpr int kBandBottom = 195;

using Routine = void (*)(Program&);

// A run at level 5 as the play loop leaves it for a picture: cleared screen in
// palette 1, scale 1:1, the word at the bottom and the pen at (159, 140).
struct ChangingScreen {
    HeadlessHost host;
    Program program{host.platform()};

    explicit ChangingScreen(const std::string& word = "") {
        program.options.level = 5;
        Screen& s = program.screen;
        s.selectScreen(ScreenKind::graphics);
        s.setGraphicsColours(0, 1);
        s.clearScreen();
        drawString(s, "s4");
        if (!word.empty()) {
            program.play.currentWord = word;
            drawWordCentred(canvasOf(program));
        }
    }
    VideoMemory& video() { return host.video; }
    int pixel(int x, int y) { return video().pixel(x, y); }
    void draw(Routine routine) {
        drawString(program.screen, "bm159,140;c3");
        routine(program);
    }
    // Every colour in every row of the band, so that any change to it shows.
    void fillWordBand() {
        for (int y = kBandTop; y <= kBandBottom; ++y)
            for (int x = 0; x < kScreenWidth; ++x) video().pixel(x, y) = static_cast<std::uint8_t>((x + y) % 4);
    }
    int count(int x1, int y1, int x2, int y2, int colour) {
        int n = 0;
        for (int y = y1; y <= y2; ++y)
            for (int x = x1; x <= x2; ++x) n += pixel(x, y) == colour;
        return n;
    }
};

template <void (*R)(Canvas)>
void plain(Program& p) {
    R(canvasOf(p));
}
template <void (*R)(Canvas, const PictureInputs&)>
void withInputs(Program& p) {
    R(canvasOf(p), inputsOf(p));
}

struct Case {
    const char* name;
    Routine routine;
    int palette;         // after drawing
    int x1, y1, x2, y2;  // what the picture covers above the word band
    int randoms;         // random numbers taken; -1 as many as it needs
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

// The pictures that leave the word alone; go, on and off write words of their own.
const std::vector<Case>& cases() {
    static const std::vector<Case> all = {
        {"Light", plain<picLight>, 1, 118, 18, 206, 132, 0},
        {"Clock", plain<picClock>, 1, 79, 3, 239, 137, 0},
        {"Hand", plain<picHand>, 1, 87, 7, 213, 142, 0},
        {"Left", plain<picLeft>, 1, 8, 7, 292, 142, 0},
        {"Right", plain<picRight>, 1, 8, 7, 292, 142, 0},
        {"Full", plain<picFull>, 1, 120, 33, 204, 140, 0},
        {"Empty", plain<picEmpty>, 1, 120, 33, 204, 140, 0},
        {"Can", plain<picCan>, 0, 124, 33, 208, 140, 0},
        {"Water", plain<picWater>, 1, 119, 0, 252, 149, 0},
        {"Rain", plain<picRain>, 1, 0, 0, 0, 0, 2520},
        {"Night", plain<picNight>, 1, 0, 0, 319, 111, 100},
        {"Snowman", plain<picSnowman>, 1, 10, 10, 310, 147, -1},
        {"Grass", plain<picGrass>, 0, 0, 87, 319, 148, 1200},
        {"Dots", plain<picDots>, 1, 0, 0, 318, 149, 200},
        {"Lines", plain<picLines>, 1, 0, 0, 319, 149, 60},
        {"Cake", withInputs<picCake>, 1, 119, 47, 199, 124, 0},
    };
    return all;
}

class ChangingPicture : public ::testing::TestWithParam<Case> {};

TEST_P(ChangingPicture, StaysInItsAreaLeavesTheWordAloneAndEndsInItsPalette) {
    const Case& c = GetParam();
    ChangingScreen screen;
    Screen& s = screen.program.screen;
    s.reseedRandom(41234.5);
    Screen generator(screen.host.platform());
    generator.reseedRandom(41234.5);
    for (int i = 0; i < c.randoms; ++i) generator.nextRandom();
    screen.fillWordBand();
    const auto before = screen.video().pixels;
    screen.draw(c.routine);

    int outside = 0, bandChanged = 0, drawn = 0;
    for (int y = 0; y < kScreenHeight; ++y)
        for (int x = 0; x < kScreenWidth; ++x) {
            const auto i = static_cast<std::size_t>(y * kScreenWidth + x);
            if (y >= kBandTop && y <= kBandBottom) {
                bandChanged += screen.video().pixels[i] != before[i];
                continue;
            }
            const bool in = x >= c.x1 && x <= c.x2 && y >= c.y1 && y <= c.y2;
            outside += !in && screen.video().pixels[i] != 0;
            drawn += screen.video().pixels[i] != 0;
        }
    EXPECT_EQ(outside, 0) << "pixels left outside the picture's area";
    EXPECT_EQ(bandChanged, 0) << "pixels of the word band changed";
    EXPECT_EQ(screen.video().palette, c.palette);
    if (c.x2 > 0) {
        EXPECT_GT(drawn, 50);
    }
    if (c.randoms >= 0) {
        EXPECT_EQ(s.randomState(), generator.randomState()) << "random numbers taken";
    }
}

INSTANTIATE_TEST_SUITE_P(ChangingPictures, ChangingPicture, ::testing::ValuesIn(cases()),
                         [](const auto& info) { return std::string(info.param.name); });

// The point r pixels up from the clock's middle turned `degrees` clockwise,
// as the turned draw strings move: sideways stretched by the screen's aspect.
int clockRay(ChangingScreen& screen, double degrees, double r) {
    const double a = degrees * 3.14159265 / 180;
    const int x = 159 + static_cast<int>(std::lround(r * std::sin(a) * 256 / 213));
    const int y = 70 - static_cast<int>(std::lround(r * std::cos(a)));
    return screen.pixel(x, y);
}

TEST(Clock, HandsShowTheTimeOfDay) {
    struct TimeCase {
        int h, m, s, hundredths;
        double hourDegrees, minuteDegrees;
    };
    const TimeCase times[] = {
        {15, 30, 0, 0, 105, 180},     // hour hand half way from 3 to 4, minute hand at 6
        {12, 0, 0, 0, 0, 0},          // both up
        {23, 59, 59, 50, 0, 0},       // rounds to midnight: both up
        {23, 59, 59, 49, 359.5, 354}, // still a minute to
        {9, 0, 0, 0, 270, 0},
    };
    for (const TimeCase& t : times) {
        ChangingScreen screen;
        screen.host.setTimeOfDay(t.h, t.m, t.s, t.hundredths);
        screen.draw(plain<picClock>);
        SCOPED_TRACE(std::to_string(t.h) + ":" + std::to_string(t.m) + ":" + std::to_string(t.s) + "." +
                     std::to_string(t.hundredths));
        // Both hands reach 20 out; only the minute hand reaches 42.
        EXPECT_EQ(clockRay(screen, t.hourDegrees, 20), 3);
        EXPECT_EQ(clockRay(screen, t.minuteDegrees, 42), 3);
        EXPECT_EQ(clockRay(screen, t.hourDegrees, 42), t.hourDegrees == t.minuteDegrees ? 3 : 0);
        for (double d : {45.0, 135.0, 225.0, 315.0})
            if (std::abs(d - t.hourDegrees) > 20 && std::abs(d - t.minuteDegrees) > 20) {
                EXPECT_EQ(clockRay(screen, d, 20), 0) << d << " degrees";
            }
        // The hands leave the pen unturned at 1:1.
        EXPECT_EQ(screen.program.screen.drawState().scale, 4);
        EXPECT_EQ(screen.program.screen.drawState().angle, 0);
    }
}

TEST(Clock, RoundsToTheSecondAndShowsTwelveInTheLastHalfSecond) {
    const struct {
        float seconds;
        int hours, minutes;
    } cases[] = {
        {15 * 3600 + 30 * 60, 3, 30}, {12 * 3600, 0, 0},     {86399.5f, 12, 0},         {86399.49f, 11, 59},
        {3599.5f, 1, 0},              {3599.49f, 0, 59},     {11 * 3600 + 59 * 60 + 59.5f, 0, 0},
    };
    for (const auto& c : cases) {
        const ClockTime t = clockTimeAt(c.seconds);
        EXPECT_EQ(t.hours, c.hours) << c.seconds;
        EXPECT_EQ(t.minutes, c.minutes) << c.seconds;
    }
}

TEST(Clock, TenElevenAndTwelveReadAsThemselves) {
    ChangingScreen screen;
    screen.host.setTimeOfDay(4, 30, 0);  // the hands well away from them
    screen.draw(plain<picClock>);
    // Each number's two digits, a 1 and then the digit of hour - 10.
    const struct {
        const char* number;
        int x, y;
        Rows rows;
    } numbers[] = {
        {"10", 94, 37, {
                "00000000000000000000",
                "00003000000003330000",
                "00033000000330003300",
                "00033000000300000300",
                "00003000000300000300",
                "00003000000300000300",
                "00003000000300000300",
                "00003000000300000300",
                "00003000000300000300",
                "00033300000033333000",
                "00000000000000000000",
        }},
        {"11", 118, 16, {
                "00000000000000000000",
                "00003000000000300000",
                "00033000000003300000",
                "00033000000003300000",
                "00003000000000300000",
                "00003000000000300000",
                "00003000000000300000",
                "00003000000000300000",
                "00003000000000300000",
                "00033300000003330000",
                "00000000000000000000",
        }},
        {"12", 152, 9, {
                "00000000000000000000",
                "00030000033333333300",
                "00330000000000000300",
                "00330000000000000300",
                "00030000000000000300",
                "00030000033333333300",
                "00030000030000000000",
                "00030000030000000000",
                "00030000030000000000",
                "00333000033333333300",
                "00000000000000000000",
        }},
    };
    for (const auto& n : numbers) EXPECT_EQ(pixelRows(screen.video(), n.x, n.y, 20, 11), n.rows) << n.number;
}

struct WordCase {
    const char* name;
    Routine routine;
    bool lit;
    const char* word;
};

TEST(Lamp, OnEndsLitWithOnAndOffEndsUnlitWithOff) {
    const WordCase cases[] = {
        {"on", plain<picOn>, true, "on"},
        {"off", plain<picOff>, false, "off"},
    };
    for (const WordCase& c : cases) {
        ChangingScreen screen(c.name);
        screen.draw(c.routine);
        ChangingScreen expected(c.word);
        EXPECT_EQ(screen.program.play.currentWord, c.word);
        EXPECT_EQ(pixelRows(screen.video(), 0, kBandTop, 320, 45), pixelRows(expected.video(), 0, kBandTop, 320, 45))
            << c.name << ": the word under the lamp";
        EXPECT_EQ(screen.pixel(159, 72), c.lit ? 3 : 0) << c.name;
        EXPECT_EQ(screen.pixel(180, 40), c.lit ? 3 : 0) << c.name;
    }
}

TEST(TrafficLight, EndsGreenWithGoAtTheBottomAndNothingAtTheTop) {
    ChangingScreen screen("go");
    screen.draw(withInputs<picGo>);
    ChangingScreen expected("go");
    EXPECT_EQ(screen.video().palette, 0);
    EXPECT_EQ(screen.pixel(159, 116), 1) << "green lit";
    EXPECT_EQ(screen.pixel(159, 96), 0) << "amber out";
    EXPECT_EQ(screen.pixel(159, 76), 0) << "red out";
    EXPECT_EQ(screen.count(75, 0, 234, 44, 0), 160 * 45) << "\"stop\" blanked";
    // "go" written again in colour 1 where the word stood.
    for (int y = kBandTop; y < 200; ++y)
        for (int x = 0; x < kScreenWidth; ++x)
            ASSERT_EQ(screen.pixel(x, y) != 0, expected.pixel(x, y) != 0) << x << ", " << y;
    EXPECT_EQ(screen.count(0, kBandTop, 319, 199, 2), 0);
    EXPECT_EQ(screen.program.play.currentWord, "go");
    EXPECT_EQ(screen.program.play.wordY, 155);
}

TEST(TrafficLight, AtTheSpellingLevelLeavesTheTypingLineEmpty) {
    ChangingScreen screen("go");
    screen.program.options.level = 6;
    screen.draw(withInputs<picGo>);
    EXPECT_EQ(screen.count(75, kBandTop, 234, 199, 0), 160 * 45);
    EXPECT_EQ(screen.pixel(159, 116), 1);
}

TEST(TrafficLight, ShowsStopAtTheTopWhileRed) {
    ChangingScreen screen("go");
    bool sawStopWithRed = false;
    screen.host.onIdle = [&](HeadlessHost&) {
        if (screen.pixel(159, 76) == 2 && screen.count(75, 0, 234, 44, 2) > 100 &&
            screen.count(75, kBandTop, 234, 199, 0) == 160 * 45)
            sawStopWithRed = true;
    };
    screen.draw(withInputs<picGo>);
    EXPECT_TRUE(sawStopWithRed);
}

TEST(Rain, LeavesTheScreenExactlyAsItWas) {
    for (double seed : {0.0, 1234.56, 86399.99}) {
        ChangingScreen screen("rain");
        screen.program.screen.reseedRandom(seed);
        for (int x = 0; x < 320; x += 7) screen.video().pixel(x, 199) = 3;
        const auto before = screen.video().pixels;
        screen.draw(plain<picRain>);
        EXPECT_TRUE(screen.video().pixels == before) << "seed " << seed;
    }
}

TEST(Snowman, NoFlakeStaysOnTheSnowmanOrStartsInsideHim) {
    ChangingScreen bare;
    drawSnowman(bare.program.screen);
    for (int seed = 0; seed < 200; ++seed) {
        ChangingScreen screen;
        screen.program.screen.reseedRandom(seed * 431.7);
        screen.draw(plain<picSnowman>);
        int holes = 0, flakesOnHim = 0, settled = 0;
        for (int y = 0; y < kBandTop; ++y)
            for (int x = 0; x < kScreenWidth; ++x) {
                const int was = bare.pixel(x, y), now = screen.pixel(x, y);
                if (was == 3 && now != 3) ++holes;
                if (was == 0 && now != 0) {
                    // Snow lies only on the ground, beside him.
                    if (y < 134 || y > 137 || (x >= 127 && x <= 193)) ++flakesOnHim;
                    else ++settled;
                }
            }
        ASSERT_EQ(holes, 0) << "seed " << seed;
        ASSERT_EQ(flakesOnHim, 0) << "seed " << seed;
        ASSERT_GT(settled, 0) << "seed " << seed;
    }
}

TEST(Water, TwentyLevelsFromTheBottomUpAndDropsLeaveNothing) {
    ChangingScreen screen("water");
    screen.draw(plain<picWater>);
    for (int k = 1; k <= 20; ++k) {
        const int y = 145 - k;
        const int w = k < 4 ? 5 * k + 15 : k < 12 ? k / 2 - 2 + 35 : 40;
        EXPECT_EQ(screen.count(212 - w, y, 212 + w, y, 3), 2 * w + 1) << "level " << k << " at y " << y;
    }
    EXPECT_EQ(screen.count(173, 124, 251, 124, 3), 0) << "no level above y 125";
    // Where the drops fell: from under the spout to the basin's rim.
    EXPECT_EQ(screen.count(200, 40, 223, 122, 3), 0);
    EXPECT_EQ(screen.count(172, 123, 252, 123, 3), 81) << "the basin's rim is whole";
}

TEST(Glass, EmptyKeepsBothSidesWhole) {
    ChangingScreen screen("empty");
    screen.draw(plain<picEmpty>);
    // The sides stand at x 120 and 204 from the rim (y 42) to the bottom (y 130).
    EXPECT_EQ(screen.count(120, 42, 120, 130, 3), 89);
    EXPECT_EQ(screen.count(204, 42, 204, 130, 3), 89);
    EXPECT_EQ(screen.count(121, 60, 203, 120, 3), 0) << "emptied";
    // The mending point goes on the right side, 42 right of the last arc's centre.
    EXPECT_EQ(screen.program.screen.penX(), 204);
    EXPECT_EQ(screen.program.screen.penY(), 62);
}

TEST(Glass, FullIsFilledFromSideToSide) {
    ChangingScreen screen("full");
    screen.draw(plain<picFull>);
    EXPECT_EQ(screen.count(120, 55, 204, 125, 0), 0);
}

TEST(Cake, WithSongsOffIsDrawnInSilence) {
    ChangingScreen silent("cake");
    silent.program.options.songsOn = 0;
    silent.draw(withInputs<picCake>);
    EXPECT_TRUE(silent.host.tones().empty());

    ChangingScreen sung("cake");
    sung.program.options.songsOn = 1;
    sung.draw(withInputs<picCake>);
    EXPECT_TRUE(sung.video().pixels == silent.video().pixels) << "the same cake with its tune";
    EXPECT_EQ(silent.pixel(159, 100), 3) << "filled";
    EXPECT_EQ(silent.pixel(159, 50), 2) << "a flame";
}

TEST(Cake, WithSongsOnEndsWhenThePhraseEnds) {
    ChangingScreen screen("cake");
    screen.program.options.songsOn = 1;
    screen.draw(withInputs<picCake>);
    const auto& tones = screen.host.tones();
    const int hz[] = {523, 523, 587, 523, 699, 659};
    ASSERT_EQ(tones.size(), 6u);
    for (std::size_t i = 0; i < 6; ++i) EXPECT_EQ(tones[i].frequency, hz[i]) << "note " << i;
    // The picture returns as the last note, a half note, ends with its silent
    // eighth (within the player's last two ticks and one wait of the clock).
    const double phraseEnd = tones.back().startMs + unitTicks(400) * kTickMs;
    EXPECT_GE(screen.host.elapsedMs(), phraseEnd - 2 * kTickMs);
    EXPECT_LE(screen.host.elapsedMs(), phraseEnd + screen.host.idleStepMs);
}

// What a picture charges the pace, and whether as quick strokes.
struct StrokeLog : Pacer {
    long quickPixels = 0, otherPixels = 0;
    bool quick = false;
    int switches = 0;
    void plotted(int pixels) override { (quick ? quickPixels : otherPixels) += pixels; }
    void quickStrokes(bool on) override {
        quick = on;
        ++switches;
    }
};

// The picture drawn on a host whose pace is logged.
StrokeLog strokesOf(Routine routine) {
    HeadlessHost host;
    StrokeLog log;
    Platform p = host.platform();
    Platform logged{p.video, p.keyboard, p.mouse, p.clock, log, p.speaker, p.files};
    Program program{logged};
    program.screen.selectScreen(ScreenKind::graphics);
    routine(program);
    return log;
}

TEST(Showers, RainSnowAndGrassAskForQuickStrokesForTheirShowerOnly) {
    const struct {
        const char* name;
        Routine routine;
    } showers[] = {{"rain", plain<picRain>}, {"snowman", plain<picSnowman>}, {"grass", plain<picGrass>}};
    for (const auto& shower : showers) {
        const StrokeLog log = strokesOf(shower.routine);
        EXPECT_FALSE(log.quick) << shower.name << ": left on";
        EXPECT_EQ(log.switches, 2) << shower.name;
        EXPECT_GT(log.quickPixels, 20000) << shower.name;
        EXPECT_LT(log.otherPixels, 5000) << shower.name << ": the snowman himself at the usual pace";
    }
    for (Routine still : {plain<picClock>, plain<picFull>, plain<picNight>}) EXPECT_EQ(strokesOf(still).switches, 0);
}

}  // namespace
}  // namespace tolimbo
