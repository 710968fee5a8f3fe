// The moving pictures: that they move (many distinct steps, not a jump to the
// end), stay in their area and leave the word alone, and end where they
// should: the arrows side by side, the ball kicked to the right, one plane on
// the runway, the egg on its side; and what they change in the figure colours.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "media/draw_string.h"
#include "pictures/figures.h"
#include "pictures/moving.h"
#include "pictures/pictures.h"
#include "platform/headless/headless_host.h"
#include "state/program.h"
#include "tests/support/picture_screen.h"

namespace tolimbo {
namespace {

// Keeps the screen at every step a picture marks, when it differs from the last.
class StepRecorder : public Pacer {
public:
    explicit StepRecorder(HeadlessHost& host) : host_(host) { host_.pacer = this; }
    ~StepRecorder() override { host_.pacer = nullptr; }
    void plotted(int) override {}
    void motionStep() override {
        if (steps.empty() || steps.back() != host_.video.pixels) steps.push_back(host_.video.pixels);
    }
    std::vector<std::array<std::uint8_t, kScreenWidth * kScreenHeight>> steps;

private:
    HeadlessHost& host_;
};

struct MovingCase {
    const char* name;
    PictureRoutine routine;
    int palette;             // after the picture
    int x1, y1, x2, y2;      // the area it may draw in
    std::size_t steps;       // distinct steps it shows at least
};

void PrintTo(const MovingCase& c, std::ostream* os) { *os << c.name; }

const std::vector<MovingCase>& movingCases() {
    static const std::vector<MovingCase> cases = {
        {"Ball", picBall, 1, 32, 0, 307, 140, 40},
        {"In", picIn, 1, 66, 40, 256, 130, 17},
        {"Out", picOut, 1, 38, 26, 256, 120, 22},
        {"Up", picUp, 0, 0, 0, 319, 150, 12 * 25},
        {"Down", picDown, 0, 0, 0, 319, 143, 12 * 25},
        {"Truck", picTruck, 0, 8, 65, 294, 135, 51},
        {"Van", picVan, 1, 7, 65, 282, 135, 55},
        {"Car", picCar, 1, 7, 65, 305, 135, 55},
        {"Egg", picEgg, 1, 56, 40, 214, 140, 30},
        {"Airplane", picAirplane, 1, 0, 0, 319, 154, 500},
        {"Walk", picWalk, 1, 50, 30, 278, 130, 38},
        {"Run", picRun, 1, 15, 30, 319, 150, 54},
        {"Hop", picHop, 1, 45, 10, 258, 150, 80},
        {"Jump", picJump, 1, 10, 0, 311, 154, 10},
        {"Kick", picKick, 1, 80, 50, 280, 150, 26},
        {"Push", picPush, 0, 0, 60, 246, 150, 66},
        {"Pull", picPull, 0, 41, 60, 279, 145, 66},
        {"YoYo", picYoYo, 1, 80, 25, 160, 154, 132},
    };
    return cases;
}

class MovingPicture : public ::testing::TestWithParam<MovingCase> {};

TEST_P(MovingPicture, MovesStepByStepInsideItsAreaAndLeavesTheWordAlone) {
    const MovingCase& c = GetParam();
    PictureScreen screen;
    screen.fillWordBand();
    const VideoMemory before = screen.video();
    StepRecorder recorder(screen.host);
    screen.draw(c.routine);

    EXPECT_GE(recorder.steps.size(), c.steps) << "distinct steps shown";
    EXPECT_EQ(screen.video().palette, c.palette);
    const Overreach o = overreach(before, screen.video(), c.x1, c.y1, c.x2, c.y2);
    EXPECT_EQ(o.outside, 0) << "pixels left outside the picture's area";
    EXPECT_EQ(o.bandChanged, 0) << "pixels of the word band changed";
}

INSTANTIATE_TEST_SUITE_P(MovingPictures, MovingPicture, ::testing::ValuesIn(movingCases()),
                         [](const auto& info) { return std::string(info.param.name); });

// The x of each arrow, drawn from a generator in the same state as the picture's.
std::vector<int> arrowXs(std::uint32_t seedState) {
    HeadlessHost host;
    Screen screen(host.platform());
    while (screen.randomState() != seedState) screen.nextRandom();
    std::vector<int> xs;
    for (int n = 0; n < 12; ++n) xs.push_back(static_cast<int>(screen.nextRandom() * 309.0f));
    return xs;
}

TEST(MovingPictures, UpArrowsPassThroughEarlierOnesAndEndSideBySideAtTheTop) {
    PictureScreen screen;
    const std::uint32_t state = screen.program.screen.randomState();
    const std::vector<int> xs = arrowXs(state);
    // The start state gives arrows whose paths cross earlier ones.
    bool crossing = false;
    for (std::size_t i = 0; i < xs.size(); ++i)
        for (std::size_t j = 0; j < i; ++j) crossing |= std::abs(xs[i] - xs[j]) <= 10;
    ASSERT_TRUE(crossing);

    screen.draw(picUp);
    // Taking every arrow away where it ended, by xor, must leave a black screen:
    // each arrow is whole at the top and nothing else is left.
    const ImageBuffer arrow = screen.program.imageBuffers[0];
    for (int x : xs) screen.program.screen.putBlock(at(x, 0), arrow, PutMode::xorMode);
    int left = 0;
    for (std::uint8_t p : screen.video().pixels) left += p != 0;
    EXPECT_EQ(left, 0);
}

TEST(MovingPictures, AirplaneEndsAloneOnTheRunwayAtTwoOneTwentyNine) {
    PictureScreen screen;
    screen.draw(picAirplane);
    // The plane facing left, in image buffer 2, is the only thing on the screen.
    const ImageBuffer plane = screen.program.imageBuffers[1];
    int planePixels = 0;
    for (std::uint8_t p : screen.video().pixels) planePixels += p != 0;
    EXPECT_GT(planePixels, 60);
    screen.program.screen.putBlock(at(2, 129), plane, PutMode::xorMode);
    int left = 0;
    for (std::uint8_t p : screen.video().pixels) left += p != 0;
    EXPECT_EQ(left, 0);
}

TEST(MovingPictures, AirplaneBusyLoopsShortenOnTakeOffAndLengthenOnLanding) {
    struct LoopLog : Pacer {
        void plotted(int) override {}
        void countedLoop(int passes) override { passes_.push_back(passes); }
        std::vector<int> passes_;
    } log;
    PictureScreen screen;
    screen.host.pacer = &log;
    screen.draw(picAirplane);
    screen.host.pacer = nullptr;
    // 76 steps of the take-off run (38 passes down to 0), 74 of the landing (38 up to 74).
    ASSERT_GE(log.passes_.size(), 2u);
    EXPECT_EQ(log.passes_.front(), 38);
    EXPECT_EQ(log.passes_.back(), 74);
    const auto peak = std::min_element(log.passes_.begin(), log.passes_.end());
    EXPECT_TRUE(std::is_sorted(log.passes_.begin(), peak, std::greater<int>()));
    EXPECT_TRUE(std::is_sorted(peak, log.passes_.end()));
}

TEST(MovingPictures, EggEndsLyingOnItsSide) {
    PictureScreen screen;
    screen.draw(picEgg);
    int x1 = kScreenWidth, x2 = -1, y1 = kScreenHeight, y2 = -1;
    for (int y = 0; y < kScreenHeight; ++y)
        for (int x = 0; x < kScreenWidth; ++x)
            if (screen.pixel(x, y) != 0) {
                x1 = std::min(x1, x), x2 = std::max(x2, x), y1 = std::min(y1, y), y2 = std::max(y2, y);
            }
    // Standing it was 64 wide and 76 high on its tip at (90, 120); lying, turned
    // about the tip (moved to (120, 111)), it reaches to the right, longer than
    // high (turned strokes take the screen's aspect: 92 long, 55 high).
    EXPECT_NEAR(x1, 120, 2);
    EXPECT_GT(x2 - x1, 3 * (y2 - y1) / 2);
    EXPECT_NEAR((y1 + y2) / 2, 111, 2);
}

TEST(MovingPictures, TwoJumpsInARowAlternateTheGirlsHair) {
    PictureScreen screen;
    const int first = screen.program.play.figure.hairStyle;
    screen.draw(picJump);
    const auto once = screen.video().pixels;
    EXPECT_EQ(screen.program.play.figure.hairStyle, first % 2 + 1);
    screen.program.screen.clearScreen();
    screen.draw(picJump);
    EXPECT_EQ(screen.program.play.figure.hairStyle, first);
    EXPECT_NE(screen.video().pixels, once) << "the girls look the same both times";
}

TEST(MovingPictures, EachWalkSwapsTheWalkersColoursAndCapsThemInTheOldShirt) {
    PictureScreen screen;
    FigureColours& f = screen.program.play.figure;
    const int shirt = f.shirtColour, legwear = f.legwearColour;
    screen.draw(picWalk);
    EXPECT_EQ(f.shirtColour, legwear);
    EXPECT_EQ(f.legwearColour, shirt);
    EXPECT_EQ(f.capColour, shirt);
    screen.draw(picWalk);
    EXPECT_EQ(f.shirtColour, shirt);
    EXPECT_EQ(f.legwearColour, legwear);
    EXPECT_EQ(f.capColour, legwear);
}

TEST(MovingPictures, KickEndsWithTheKickerStandingAndTheBallRolledToTheRight) {
    PictureScreen screen;
    screen.draw(picKick);
    // The kicker as the first pose draws him, on a screen of its own.
    PictureScreen pose;
    pose.program.play.figure = screen.program.play.figure;
    drawString(pose.program.screen, "bm102,170");
    sidePosePushA(pose.canvas());
    int differ = 0, ballPixels = 0, ballX = 0;
    for (int y = 0; y < kScreenHeight; ++y)
        for (int x = 0; x < kScreenWidth; ++x) {
            if (x <= 121) differ += screen.pixel(x, y) != pose.pixel(x, y);
            if (x > 200 && screen.pixel(x, y) == 1) ++ballPixels, ballX += x;
        }
    EXPECT_EQ(differ, 0) << "the kicker is not standing in the first pose";
    ASSERT_GT(ballPixels, 100);
    EXPECT_NEAR(static_cast<double>(ballX) / ballPixels, 266.0, 2.0);
}

}  // namespace
}  // namespace tolimbo
