/*
 * Checks the sketch script runner end to end on a headless screen. Each test runs a script through
 * runSketch on the fixture's context, then compares the drawn pixels, the pen position or the
 * result with fixed expectations. A result line of 0 means the whole script ran; any other value
 * names the failing line, and the result's message gives the reason. Screen and context share the
 * fixture's host, so host.video shows what the script drew, and startSketchScreen must run again
 * before a test reuses the screen.
 */
#include "tools/common/sketch_script.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/headless/headless_host.h"
#include "tests/support/pixel_rows.h"

namespace tolimbo {
namespace {

class SketchScriptTest : public ::testing::Test {
protected:
    // Members are built in declaration order: the screen on the host's platform, then the context
    // on the screen, so host must stay first. startSketchScreen gives each test a fresh sketch
    // screen.
    SketchScriptTest() : screen(host.platform()), context(screen) { startSketchScreen(screen); }

    // One string per row and one digit per pixel, giving its colour index, so each expectation
    // reads as a picture of the region.
    Rows region(int x, int y, int w, int h) const { return pixelRows(host.video, x, y, w, h); }

    HeadlessHost host;
    Screen screen;
    SketchContext context;
};

TEST_F(SketchScriptTest, DiamondOfDiagonalMovesHoldsItsFill) {
    // The outline is joined only corner to corner; the fill must not leak through.
    const SketchResult r = runSketch(context,
                                     "# diamond\n"
                                     "draw bm4,0 c1 f4 g4 h4 e4\n"
                                     "\n"
                                     "draw bd4 p2,1\n");
    // ASSERT stops the test here and prints the runner's message, so the pixel checks never run on
    // a screen the script did not finish.
    ASSERT_EQ(r.line, 0) << r.message;
    EXPECT_EQ(region(0, 0, 10, 10), (std::vector<std::string>{
                                        "0000100000",
                                        "0001210000",
                                        "0012221000",
                                        "0122222100",
                                        "1222222210",
                                        "0122222100",
                                        "0012221000",
                                        "0001210000",
                                        "0000100000",
                                        "0000000000",
                                    }));
    // The blank move down 4 from (4,0) leaves the pen at (4,4), the seed inside the outline, and
    // the paint step leaves it there.
    EXPECT_EQ(screen.penX(), 4);
    EXPECT_EQ(screen.penY(), 4);
    EXPECT_EQ(screen.drawingColour(), 2);
}

TEST_F(SketchScriptTest, ReferencesAndRelativePointsReachTheScreen) {
    const SketchResult r = runSketch(context,
                                     "draw bm=(-5),=(10);c=(2)\n"
                                     "draw bm=(3.5),=(2.5)\n"
                                     "pset @2 @1 1\n"
                                     "line @1 0 @1 2\n");
    ASSERT_EQ(r.line, 0) << r.message;
    // The reference -5 moved the pen absolutely; 3.5 and 2.5 round to 4 and 2.
    EXPECT_EQ(region(4, 0, 4, 4), (std::vector<std::string>{
                                      "0003",
                                      "0003",
                                      "0003",
                                      "0010",
                                  }));
    // The pset lands two right of and one below the pen at (4,2), giving colour 1 at (6,3). Each @
    // value then counts from the pen on its own axis only, so the line runs from (7,0) to (7,2)
    // and the pen ends at its far end.
    EXPECT_EQ(screen.penX(), 7);
    EXPECT_EQ(screen.penY(), 2);
}

TEST_F(SketchScriptTest, FailingLineIsNamedAndStopsTheScript) {
    const struct {
        const char* script;
        int line;
        const char* message;
    } cases[] = {
        {"draw r5\n# fine\ndraw r5x\ndraw r5\n", 3, "Illegal function call"},
        {"draw c=(40000)\n", 1, "Overflow"},
        {"draw bm=(1\n", 1, "reference without ')'"},
        {"pset 1\n", 1, "y missing"},
        {"pset 1 2 3 4\n", 1, "unexpected word: 4"},
        {"circle 1 2 big\n", 1, "radius is not a number: big"},
        {"put 0 0 1 or\n", 1, "mode must be copy|xor: or"},
        {"save 0 0 3 3 4\n", 1, "buffer must be 1-3"},
        {"glyph 30 16 1 0\n", 1, "index must be 0-29"},
        {"\n\nspline 1 2\n", 3, "unknown statement: spline"},
    };
    // rfind with position 0 can only match at the start, so each message is checked as a prefix;
    // every case starts from a fresh screen.
    for (const auto& c : cases) {
        startSketchScreen(screen);
        const SketchResult r = runSketch(context, c.script);
        EXPECT_EQ(r.line, c.line) << c.script;
        EXPECT_EQ(r.message.rfind(c.message, 0), 0u) << c.script << " gave: " << r.message;
    }
    // What ran before the failing line stays.
    startSketchScreen(screen);
    runSketch(context, "draw bm0,0 r3\ndraw q\n");
    EXPECT_EQ(region(0, 0, 5, 1)[0], "33330");
}

// A `-` leaves an optional value out without taking the place of the next one.
TEST_F(SketchScriptTest, DashLeavesOutOnlyItsOwnValue) {
    const SketchResult r = runSketch(context, "circle 20 20 10 2 - 1.6\ncircle 60 20 10 - 1.6 - 2\n");
    ASSERT_EQ(r.line, 0) << r.message;
    // A copy of the whole pixel buffer, taken before the screen is reset and drawn again by direct
    // calls for comparison.
    const auto drawn = host.video.pixels;
    startSketchScreen(screen);
    // Traced through the two comparisons: a dash in the colour place gives colour 3, and a dash in
    // the start or end place gives -1, while the values after a dash keep their own places.
    screen.drawEllipse(at(20, 20), 10, 2, -1, 1.6);
    screen.drawEllipse(at(60, 20), 10, 3, 1.6, -1, 2);
    EXPECT_EQ(host.video.pixels, drawn);
}

// The glyph statement draws at the pen: upper-case A leaves the pen at its fill seed.
TEST_F(SketchScriptTest, GlyphIsDrawnAtThePen) {
    const SketchResult r = runSketch(context, "draw bm20,10\nglyph 0 16 2 0\n");
    ASSERT_EQ(r.line, 0) << r.message;
    EXPECT_EQ(screen.penX(), 36);
    EXPECT_EQ(screen.penY(), 12);
    // The apex is column 17 of the region, x 37, on the pen's starting row 10.
    EXPECT_EQ(region(20, 10, 33, 1)[0], "000000000000000020000000000000000");  // the apex
    // 32 rows lower, x 20-24 and x 48-52 are set: the letter's feet, spanning the 33 columns from
    // the pen's starting x.
    EXPECT_EQ(region(20, 42, 33, 1)[0], "222220000000000000000000000022222");
}

}  // namespace
}  // namespace tolimbo
