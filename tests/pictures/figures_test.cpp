// The figure builder: where each part starts and leaves the pen, what scale
// does to a body, the cap, the fills landing inside their outlines and never
// outside a figure.
#include <gtest/gtest.h>

#include <string>

#include "media/draw_string.h"
#include "pictures/figures.h"
#include "platform/headless/headless_host.h"
#include "state/program.h"

namespace tolimbo {
namespace {

struct FigureScreen {
    HeadlessHost host;
    Program program{host.platform()};

    FigureScreen() {
        Screen& s = program.screen;
        s.selectScreen(ScreenKind::graphics);
        s.setGraphicsColours(0, 1);
        s.clearScreen();
        drawString(s, "s4;c3");
    }
    Canvas canvas() { return canvasOf(program); }
    Screen& screen() { return program.screen; }
    FigureColours& colours() { return program.play.figure; }
    int pixel(int x, int y) { return host.video.pixel(x, y); }
    int lowestDrawnRow() {
        for (int y = kScreenHeight - 1; y >= 0; --y)
            for (int x = 0; x < kScreenWidth; ++x)
                if (pixel(x, y) != 0) return y;
        return -1;
    }
};

struct HeadCase {
    const char* name;
    void (*head)(Canvas);
    int radius;
    int chinDrop;  // the circle's bottom below its centre (heights are 213/256 of widths)
};

const HeadCase kHeads[] = {
    {"Girl", drawGirlHead, 12, 10},
    {"Woman", drawWomanHead, 14, 12},
    {"Man", drawManHead, 14, 12},
    {"Boy", drawBoyHead, 12, 10},
};

TEST(FigureHeads, CircleAHundredAboveTheStartAndPenLeftAtTheChinAtScaleFour) {
    for (const HeadCase& h : kHeads) {
        FigureScreen f;
        f.colours().skinColour = 1;
        f.colours().hairStyle = 1;  // curls: the bunches' ties take the skin colour
        drawString(f.screen(), "s8;bm160,170");  // a scale left by an earlier picture
        h.head(f.canvas());
        EXPECT_EQ(f.screen().penX(), 156) << h.name;
        EXPECT_EQ(f.screen().penY(), 70 + h.chinDrop) << h.name;
        EXPECT_EQ(f.screen().drawState().scale, 4) << h.name;
        EXPECT_EQ(f.screen().drawState().angleSet && f.screen().drawState().angle != 0, false) << h.name;
        // Only the woman's head circle takes the skin colour; the rest draw it in 3.
        int skin = 0;
        for (int y = 70 - 12; y <= 70 + 6; ++y)
            for (int x = 160 - h.radius; x <= 160 + h.radius; ++x) skin += f.pixel(x, y) == 1;
        if (std::string(h.name) == "Woman")
            EXPECT_GT(skin, 10) << h.name;
        else
            EXPECT_EQ(skin, 0) << h.name;
        EXPECT_EQ(f.pixel(160, 70), 0) << h.name << ": the head's centre is open";
    }
}

TEST(FigureBodies, AScaleSixBodyStartsAtTheChinAndIsHalfAgainAsLong) {
    int length[2] = {};
    const int scales[2] = {4, 6};
    for (int i = 0; i < 2; ++i) {
        FigureScreen f;
        drawString(f.screen(), "bm160,170");
        drawGirlHead(f.canvas());
        const int chinY = f.screen().penY();
        drawString(f.screen(), "s=", scales[i]);
        drawFemaleBody(f.canvas());
        // The neck's sides start on the chin row, in skin colour.
        EXPECT_EQ(f.pixel(156, chinY), f.colours().skinColour);
        length[i] = f.lowestDrawnRow() - chinY;
    }
    EXPECT_EQ(length[0], 52) << "feet of a child 38 above the start point";
    EXPECT_EQ(length[1], 75) << "one and a half times, each move truncated";
}

// Points inside each fill of the front figures, relative to S: the shirt, and
// below the waist a skirt (filled between the legs' tops) or trousers (black
// between the legs).
struct FrontCase {
    const char* name;
    void (*draw)(Canvas, int, int);
    int shirtDy, legwearDy, crotchDy;
    int crotchColour;  // 2 skirt, 0 trousers
};

TEST(FrontFigures, ShirtSkirtAndTrousersAreFilled) {
    const FrontCase cases[] = {
        {"Girl", drawGirl, -80, -62, -58, 2},
        {"Boy", drawBoy, -80, -66, -58, 0},
        {"Woman", drawWoman, -72, -43, -33, 2},
        {"Man", drawMan, -72, -48, -25, 0},
    };
    for (const FrontCase& c : cases) {
        FigureScreen f;
        f.colours().hairStyle = 1;
        c.draw(f.canvas(), 160, 170);
        EXPECT_EQ(f.pixel(160, 170 + c.shirtDy), 1) << c.name << ": shirt";
        EXPECT_EQ(f.pixel(158, 170 + c.legwearDy), 2) << c.name << ": skirt or trousers";
        EXPECT_EQ(f.pixel(160, 170 + c.crotchDy), c.crotchColour) << c.name << ": between the legs";
        EXPECT_EQ(f.screen().drawState().scale, 4) << c.name;
    }
}

TEST(FrontFigures, TheGirlsSkirtFillsAtScaleFour) {
    // Below the waist the skirt is one filled area from edge to edge.
    FigureScreen f;
    drawGirl(f.canvas(), 160, 170);
    for (int x = 152; x <= 168; ++x) EXPECT_EQ(f.pixel(x, 170 - 62), 2) << "x " << x;
}

TEST(SideFigure, ACapOnlyWhenCapColourIsNotZero) {
    for (int cap : {0, 1, 2}) {
        FigureScreen f;
        f.colours().capColour = cap;
        drawString(f.screen(), "bm100,150");
        sidePoseStand(f.canvas());
        int above = 0;
        for (int y = 0; y < 150 - 110; ++y)
            for (int x = 0; x < kScreenWidth; ++x) above += f.pixel(x, y) != 0;
        if (cap == 0) {
            EXPECT_EQ(above, 0) << "nothing above the head without a cap";
        } else {
            EXPECT_GT(above, 0);
            EXPECT_EQ(f.pixel(100, 150 - 112), cap) << "the cap filled in its colour";
            EXPECT_EQ(f.pixel(112, 150 - 106), cap) << "its peak";
        }
    }
}

TEST(SideFigure, PartsLeaveThePenAtNeckHipAndStart) {
    FigureScreen f;
    drawString(f.screen(), "bm100,150");
    drawSideHead(f.canvas());
    EXPECT_EQ(f.screen().penX(), 100);
    EXPECT_EQ(f.screen().penY(), 150 - 85);
    drawSideArmsSwing(f.canvas());
    EXPECT_EQ(f.screen().penY(), 150 - 60);
    drawSideLegsStepB(f.canvas());
    EXPECT_EQ(f.screen().penX(), 100);
    EXPECT_EQ(f.screen().penY(), 150);
    // Head top 110 above the start (a cap adds 4), feet ending 36 above it.
    EXPECT_EQ(f.lowestDrawnRow(), 150 - 36);
}

// Every figure and pose drawn over a screen that holds all four colours
// everywhere outside the figure's rectangle: a fill that escapes an outline
// changes something there.
struct FigureBox {
    const char* name;
    void (*draw)(Canvas);
    int x1, y1, x2, y2;  // relative to S
};

void withGirlHead(Canvas c, void (*body)(Canvas)) {
    drawGirlHead(c);
    body(c);
}

const FigureBox kFigureBoxes[] = {
    {"GirlCurls", [](Canvas c) { c.state.figure.hairStyle = 1; withGirlHead(c, drawFemaleBody); }, -22, -117, 22, -37},
    {"GirlBunches", [](Canvas c) { c.state.figure.hairStyle = 2; withGirlHead(c, drawFemaleBody); }, -22, -117, 22, -37},
    {"Boy", [](Canvas c) { drawBoyHead(c); drawMaleBody(c); }, -22, -117, 22, -37},
    {"Woman", [](Canvas c) { drawWomanHead(c); drawString(c.screen, "s6"); drawFemaleBody(c); }, -30, -117, 30, -9},
    {"Man", [](Canvas c) { drawManHead(c); drawString(c.screen, "s6"); drawMaleBody(c); }, -30, -117, 30, -9},
    {"ArmsOut", [](Canvas c) { withGirlHead(c, drawBodyArmsOut); }, -38, -117, 38, -37},
    {"ArmsUp", [](Canvas c) { withGirlHead(c, drawBodyArmsUp); }, -42, -117, 42, -37},
    {"YoyoArm", [](Canvas c) { withGirlHead(c, drawBodyYoyoArm); }, -22, -117, 38, -37},
    {"WalkA", sidePoseWalkA, -20, -115, 20, -36},
    {"WalkB", sidePoseWalkB, -20, -115, 22, -36},
    {"PushA", sidePosePushA, -20, -115, 20, -36},
    {"PushB", sidePosePushB, -20, -115, 22, -36},
    {"Kick", sidePoseKick, -20, -115, 25, -36},
    {"Run", sidePoseRun, -20, -115, 24, -36},
    {"Stand", sidePoseStand, -20, -115, 20, -36},
};

class FigureFills : public ::testing::TestWithParam<FigureBox> {};

TEST_P(FigureFills, StayInsideTheFigure) {
    const FigureBox& b = GetParam();
    for (int colours = 0; colours < 2; ++colours) {
        FigureScreen f;
        if (colours == 1) f.colours() = {3, 1, 2, 1, 2, 1, 2, 3};  // every field another colour
        const int sx = 160, sy = 170;
        VideoMemory& v = f.host.video;
        for (int y = 0; y < kScreenHeight; ++y)
            for (int x = 0; x < kScreenWidth; ++x) {
                const bool inside = x >= sx + b.x1 && x <= sx + b.x2 && y >= sy + b.y1 && y <= sy + b.y2;
                v.pixel(x, y) = inside ? 0 : static_cast<std::uint8_t>((x + 2 * y) % 4);
            }
        const auto before = v.pixels;
        drawString(f.screen(), "bm=,=", sx, sy);
        b.draw(f.canvas());
        int changed = 0;
        for (std::size_t i = 0; i < before.size(); ++i) {
            const int x = static_cast<int>(i) % kScreenWidth, y = static_cast<int>(i) / kScreenWidth;
            const bool inside = x >= sx + b.x1 && x <= sx + b.x2 && y >= sy + b.y1 && y <= sy + b.y2;
            if (!inside && v.pixels[i] != before[i]) ++changed;
        }
        EXPECT_EQ(changed, 0) << (colours ? "other colours" : "first colours");
    }
}

INSTANTIATE_TEST_SUITE_P(Figures, FigureFills, ::testing::ValuesIn(kFigureBoxes),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tolimbo
