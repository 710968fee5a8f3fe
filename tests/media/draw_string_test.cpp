/*
 * Runs draw-notation strings on the Screen with drawString and drawStringRefs. The notation covers
 * moves U D L R E F G H and M, prefixes B (no drawing) and N (return afterwards), C colour, P
 * paint, S scale and A or TA angle, with = taking the next value supplied. Tests read back the
 * pen, the draw state (angle, angleSet, and the fracX and fracY fractions in 256ths), pixels or
 * the fatal message. Scale and angle outlast a string while B and N do not, and clearScreen puts
 * the pen back at (160, 100) and forgets scale and angle.
 */
#include "media/draw_string.h"

#include <string>
#include <vector>

#include "tests/support/screen_fixture.h"

namespace tolimbo {
namespace {

class DrawStringTest : public ScreenTest {
protected:
    DrawStringTest() { screen.clearScreen(); }

    // Every pixel not of colour 0 counts as lit.
    int litPixels() const { return kScreenWidth * kScreenHeight - countPixels(0); }

    // The fatal message a string ends with, or "" when it runs through.
    std::string errorOf(std::string_view text, std::vector<RefValue> refs = {}) {
        return fatalMessage([&] { drawStringRefs(screen, text, refs); });
    }
};

struct PenCase {
    const char* text;
    std::vector<RefValue> refs;
    int x, y;
};

// Every case starts with the pen at (160, 100) on a cleared screen.
TEST_F(DrawStringTest, MovesEndWhereTheNotationSays) {
    // Worked examples: s6r5 moves 5 x 6 / 4 = 7.5, which truncates to 7. s255r200 forms 51,000,
    // which is -14,536 in 16 bits, and dividing by 4 gives -3,634. ta90r10 goes 10 x 0.832 = 8.32
    // up from y 100, plus the half-pixel fraction, landing on 92. A referenced -90 turns the same
    // move down to 108.
    const PenCase cases[] = {
        {"u", {}, 160, 99},
        {"u;", {}, 160, 99},
        {"u;u", {}, 160, 98},
        {"U 2", {}, 160, 98},
        {"r4d3", {}, 164, 103},
        {"l5", {}, 155, 100},
        {"e2", {}, 162, 98},
        {"f2", {}, 162, 102},
        {"g2", {}, 158, 102},
        {"h2", {}, 158, 98},
        {"r-3", {}, 157, 100},
        {"bm5,0", {}, 5, 0},
        {"m+8,-9", {}, 168, 91},
        {"m-16,32", {}, 144, 132},
        {"bm-=,5", {RefValue(5)}, 155, 105},      // a written sign makes M relative
        {"bm=,=", {RefValue(-5), RefValue(10)}, -5, 10},  // a reference never does
        {"bm212,=", {RefValue(7)}, 212, 7},
        {"bu=", {RefValue(2.5f)}, 160, 98},       // halves round to even
        {"nr12", {}, 160, 100},
        {"bnr12", {}, 160, 100},
        // Scale: displacements times scale/4, truncated toward zero.
        {"s2r3", {}, 161, 100},
        {"s2l3", {}, 159, 100},
        {"s6r5", {}, 167, 100},
        {"s3r1", {}, 160, 100},
        {"s8;bl8;bu8", {}, 144, 84},
        {"s8m+2,-2", {}, 164, 96},
        {"bm130,60;s12", {}, 130, 60},            // absolute moves are not scaled
        {"s12bm130,60", {}, 130, 60},
        {"s255r200", {}, 160 - 3634, 100},        // 200 x 255 formed in 16 bits
        // Rotation: a positive angle turns counter-clockwise, squeezed by the aspect.
        {"ta90r10", {}, 160, 92},
        {"a1r10", {}, 160, 92},
        {"ta90m+10,0", {}, 160, 92},
        {"s8ta90r5", {}, 160, 92},
        {"ta90bm10,10", {}, 10, 10},              // absolute moves are not rotated
        {"ta90u10", {}, 148, 100},                // 10 / 0.832 = 12.02 to the left
        {"ta0r10d3", {}, 170, 103},
        {"ta180r10", {}, 150, 100},
        {"ta90ta0r10", {}, 170, 100},
        {"ta=r10", {RefValue(-90)}, 160, 108},
    };
    // The screen is cleared for each case so that no pen, scale or angle carries over.
    for (const PenCase& c : cases) {
        screen.clearScreen();
        drawStringRefs(screen, c.text, c.refs);
        EXPECT_EQ(screen.penX(), c.x) << c.text;
        EXPECT_EQ(screen.penY(), c.y) << c.text;
    }
}

// A negative angle has 360 added, so -30 becomes 330 and -360 becomes 0, while 360 stays as given.
// A counts quarter turns, so a3 is 270.
TEST_F(DrawStringTest, AngleCommandsSetDegrees) {
    const struct {
        const char* text;
        int angle;
    } cases[] = {{"ta-30", 330}, {"ta+22", 22}, {"ta-360", 0}, {"ta360", 360}, {"a3", 270}, {"ta 45", 45}};
    for (const auto& c : cases) {
        drawString(screen, c.text);
        EXPECT_TRUE(screen.drawState().angleSet) << c.text;
        EXPECT_EQ(screen.drawState().angle, c.angle) << c.text;
    }
}

// Each upward move takes 213 from fracY: 128 - 12 x 213 = -2,428, which is -10 whole pixels plus
// 132. So the pen rises from 100 to 90 with fracY at 132, and fracX keeps its 128 because cos 90
// is 0.
TEST_F(DrawStringTest, RotatedMovesCarryTheirFractions) {
    // At 90 degrees each R1 goes 213/256 pixel up: twelve of them make 10 whole pixels.
    drawString(screen, "ta90");
    for (int i = 0; i < 12; ++i) drawString(screen, "br1");
    EXPECT_EQ(screen.penY(), 90);
    EXPECT_EQ(screen.drawState().fracY, 132);
    EXPECT_EQ(screen.drawState().fracX, 128);
    // A kept move leaves the fractions too; an absolute move sets them to a half pixel.
    drawString(screen, "nbr1");
    EXPECT_EQ(screen.drawState().fracY, 132);
    drawString(screen, "bm10,10");
    EXPECT_EQ(screen.drawState().fracY, 128);
}

// With fracX set by hand to 200, the two moves go exactly 5 each, to 170.
TEST_F(DrawStringTest, UnrotatedMovesLeaveFractionsAlone) {
    screen.drawState().fracX = 200;
    drawString(screen, "r5ta0r5");
    EXPECT_EQ(screen.drawState().fracX, 200);
    EXPECT_EQ(screen.penX(), 170);
}

// s8 doubles each move, so br1 reaches 162. After ta90, br5 becomes 10 rotated, which is 8.32 up,
// reaching 92. clearScreen drops both settings, so br1 then goes a single pixel.
TEST_F(DrawStringTest, ScaleAndAngleLastIntoLaterStrings) {
    drawString(screen, "s8");
    drawString(screen, "br1");
    EXPECT_EQ(screen.penX(), 162);
    drawString(screen, "ta90");
    drawString(screen, "br5");
    EXPECT_EQ(screen.penY(), 92);
    screen.clearScreen();
    drawString(screen, "br1");
    EXPECT_EQ(screen.penX(), 161);
    EXPECT_FALSE(screen.drawState().angleSet);
}

// The b ending the first string and the n ending the third are dropped. Each r2 therefore draws
// three pixels, from x 2 to 4, and leaves the pen at its end.
TEST_F(DrawStringTest, BlankAndKeepAreForgottenAtTheNextString) {
    drawString(screen, "bm2,2b");
    drawString(screen, "r2");
    drawString(screen, "bm2,4n");
    drawString(screen, "r2");
    EXPECT_EQ(region(0, 1, 6, 4), (std::vector<std::string>{
                                      "000000",
                                      "003330",
                                      "000000",
                                      "003330",
                                  }));
    EXPECT_EQ(screen.penX(), 4);
}

// nr4 draws (1,1) to (5,1) and returns, then d2 goes down to (1,3). bnr3 neither draws nor moves,
// so r1 draws (7,1) to (8,1). f2 then e2 make a V ending at (5,5).
TEST_F(DrawStringTest, LinesIncludeBothEndsAndBlankOrKeptMovesBehave) {
    drawString(screen, "bm1,1c1nr4d2");     // kept: the D starts again from (1, 1)
    drawString(screen, "bm7,1c2bnr3r1");    // B and N together: no line, no move
    drawString(screen, "bm1,5c3f2e2");
    EXPECT_EQ(region(0, 0, 10, 8), (std::vector<std::string>{
                                       "0000000000",
                                       "0111110220",
                                       "0100000000",
                                       "0100000000",
                                       "0000000000",
                                       "0300030000",
                                       "0030300000",
                                       "0003000000",
                                   }));
    EXPECT_EQ(screen.penX(), 5);
    EXPECT_EQ(screen.penY(), 5);
}

// fracX 110 is the 0.43 left over from 0.5 + 6.93 = 7.43, times 256. fracY 44 is the 0.17 that
// -2.83 lies above -3, times 256.
TEST_F(DrawStringTest, RotatedLineIsDrawnAsDrawLineDrawsIt) {
    drawString(screen, "bm2,8ta30r8");
    // dx' = 8 cos 30 = 6.93 and dy' = -8 sin 30 x 0.832 = -3.33, plus the half-pixel
    // fractions: the target is (9, 5), and the line to it is a plain line.
    EXPECT_EQ(screen.penX(), 9);
    EXPECT_EQ(screen.penY(), 5);
    EXPECT_EQ(screen.drawState().fracX, 110);
    EXPECT_EQ(screen.drawState().fracY, 44);
    const auto drawn = host.video.pixels;
    screen.clearScreen();
    screen.drawLine(at(2, 8), at(9, 5));
    EXPECT_EQ(host.video.pixels, drawn);
}

// Colours above 3 are held at 3, a referenced 1.5 rounds to 2, and c0 sets colour 0.
TEST_F(DrawStringTest, ColoursAboveThreeDrawAsThree) {
    drawString(screen, "c15");
    EXPECT_EQ(screen.drawingColour(), 3);
    drawString(screen, "c4");
    EXPECT_EQ(screen.drawingColour(), 3);
    drawString(screen, "c=", 1.5f);
    EXPECT_EQ(screen.drawingColour(), 2);
    drawString(screen, "bm0,0c0r3");
    EXPECT_EQ(screen.drawingColour(), 0);
}

// A closed outline of colour 3, 7 x 5, with the pen stepped inside it.
void drawOutline(Screen& screen) { drawString(screen, "c3bm2,2r6d4l6u4bm4,4"); }

// P takes the paint colour first, then the border colour. It also makes the paint colour the
// drawing colour, so the later r5 on row 8 comes out in 2.
TEST_F(DrawStringTest, FillPaintsInsideTheBorderAndLeavesItsColour) {
    drawOutline(screen);
    drawString(screen, "p2,3");
    EXPECT_EQ(screen.drawingColour(), 2);
    drawString(screen, "bm1,8r5");  // drawn in the paint colour
    EXPECT_EQ(region(0, 1, 10, 8), (std::vector<std::string>{
                                       "0000000000",
                                       "0033333330",
                                       "0032222230",
                                       "0032222230",
                                       "0032222230",
                                       "0033333330",
                                       "0000000000",
                                       "0222222000",
                                   }));
}

// Both 15s become 3, so paint and border match and the 7 x 5 outline ends up solid, 35 pixels.
TEST_F(DrawStringTest, FillColoursAboveThreeMeanThree) {
    drawOutline(screen);
    drawString(screen, "p15,15");
    EXPECT_EQ(region(2, 2, 7, 5), (std::vector<std::string>{
                                      "3333333",
                                      "3333333",
                                      "3333333",
                                      "3333333",
                                      "3333333",
                                  }));
    EXPECT_EQ(litPixels(), 35);
}

// The three 1s feed c=, then the paint and border of p=,=, so the outline drawn in 1 is filled in
// 1.
TEST_F(DrawStringTest, FillWithReferencesUsesTheDrawingColour) {
    drawString(screen, "c=bm2,2r6d4l6u4bm4,4p=,=", 1, 1, 1);
    EXPECT_EQ(region(2, 2, 7, 5)[2], "1111111");
    EXPECT_EQ(litPixels(), 35);
}

// Neither an off-screen seed nor one on the outline changes a pixel, though each still sets the
// drawing colour.
TEST_F(DrawStringTest, FillSeedOffTheScreenOrOnTheBorderPaintsNothing) {
    drawOutline(screen);
    const auto before = host.video.pixels;
    drawString(screen, "bm=,=p1,3", -5, 300);  // absolute: a reference
    EXPECT_EQ(host.video.pixels, before);
    EXPECT_EQ(screen.drawingColour(), 1);  // the colour is set all the same
    drawString(screen, "bm2,2p2,3");       // on the outline
    EXPECT_EQ(host.video.pixels, before);
    EXPECT_EQ(screen.drawingColour(), 2);
    EXPECT_EQ(screen.penX(), 2);           // a fill never moves the pen
}

// Limits shown here: five digits pass and six fail, S takes 1 to 255, TA takes -360 to 360, and A
// takes 0 to 3. An = with no value supplied is illegal. The string m, fails, yet bm,; passes and
// leaves the pen at x 0.
TEST_F(DrawStringTest, MalformedStringsAreIllegalFunctionCalls) {
    const char* bad[] = {
        "x", "r5,", "t30", "tb", "ta", "ta400", "ta-361", "m5", "m5,", "m", "m,", "p1", "p", "p1,",
        "c", "c;", "cr", "s", "s0", "s256", "s-1", "a", "a4", "a-1", ";", "b;", "n;", "r5;;",
        "r12345r", "r123456", "u=", "bm=,=",
    };
    for (const char* text : bad) {
        screen.clearScreen();
        EXPECT_EQ(errorOf(text), "Illegal function call") << text;
    }
    EXPECT_EQ(errorOf("r12345"), "");
    EXPECT_EQ(errorOf("s255"), "");
    EXPECT_EQ(errorOf("m,"), "Illegal function call");
    EXPECT_EQ(errorOf("bm,;"), "");  // empty numbers of M count as 0
    EXPECT_EQ(screen.penX(), 0);
}

// Referenced values round before the range check. 40000 is past 32767, -32768.6 rounds to -32769
// and overflows, and -32768.4 rounds to -32768 and fits.
TEST_F(DrawStringTest, ReferenceOutside16BitsIsAnOverflow) {
    EXPECT_EQ(errorOf("c=", {RefValue(40000)}), "Overflow");
    EXPECT_EQ(errorOf("bm=,0", {RefValue(-32768.6f)}), "Overflow");
    EXPECT_EQ(errorOf("bm=,0", {RefValue(-32768.4f)}), "");
}

// The r3 line from x 0 to 3 is drawn, and the pen moved, before the x fails.
TEST_F(DrawStringTest, WhatWasDrawnBeforeAnErrorStays) {
    EXPECT_EQ(errorOf("bm0,0r3x"), "Illegal function call");
    EXPECT_EQ(region(0, 0, 5, 1)[0], "33330");
    EXPECT_EQ(screen.penX(), 3);
}

TEST_F(DrawStringTest, DrawingOnTheTextScreenIsAnError) {
    screen.selectScreen(ScreenKind::text);
    EXPECT_EQ(errorOf("r5"), "Illegal function call");
}

// Signs cancel in pairs. A million minus signs leave +5, taking the pen from 160 to 165, while
// 999,999 leave -5, taking it from 0 to -5.
TEST_F(DrawStringTest, AMillionSignsBeforeANumberAreOneNumber) {
    const std::string text = "r" + std::string(1'000'000, '-') + "5";
    EXPECT_EQ(errorOf(text), "");
    EXPECT_EQ(screen.penX(), 165);
    EXPECT_EQ(errorOf("bm0,0;r" + std::string(999'999, '-') + "5"), "");
    EXPECT_EQ(screen.penX(), -5);
}

// INT_MAX + 5 is 2^31 + 4, whose low 16 bits are 4. INT_MIN is 0 in 16 bits, so bu1 gives -1.
TEST_F(DrawStringTest, PenAtTheEndsOfTheIntRangeWrapsTo16Bits) {
    screen.setPen(2147483647, -2147483647 - 1);
    EXPECT_EQ(errorOf("br5bu1"), "");
    EXPECT_EQ(screen.penX(), 4);    // 2^31 + 4 in 16 bits
    EXPECT_EQ(screen.penY(), -1);
}

}  // namespace
}  // namespace tolimbo
