// What the screen services report to a paced host: every pixel they plot once,
// and boxes, blocks and printed characters as rows of copied bytes.
#include <gtest/gtest.h>

#include <array>
#include <utility>
#include <vector>

#include "media/screen.h"
#include "platform/headless/headless_host.h"

namespace tolimbo {
namespace {

class RecordingPacer : public Pacer {
public:
    int plottedPixels = 0;
    void plotted(int pixels) override { plottedPixels += pixels; }
    std::vector<std::array<int, 3>> copies;  // left, width, rows
    void copied(int left, int width, int rows) override { copies.push_back({left, width, rows}); }
};

// Keeps what each run of a fill reports, as the paced host receives it.
class PaintRecordingPacer : public RecordingPacer {
public:
    std::vector<std::pair<int, int>> runs;  // pixels, painted before
    void painted(int pixels, int paintedBefore) override {
        runs.emplace_back(pixels, paintedBefore);
        plotted(pixels);
    }
};

class DrawingWorkTest : public ::testing::Test {
protected:
    DrawingWorkTest() { screen.selectScreen(ScreenKind::graphics); }

    HeadlessHost host;
    PaintRecordingPacer pacer;
    Platform base = host.platform();
    Platform platform{base.video, base.keyboard, base.mouse, base.clock, pacer, base.speaker, base.files};
    Screen screen{platform};
};

TEST_F(DrawingWorkTest, FillReportsEachPixelItPaintsOnce) {
    screen.drawBox(at(10, 10), at(59, 49), 3);  // 48 x 38 inside
    pacer.plottedPixels = 0;
    screen.setPen(30, 30);
    screen.floodFill(1, 3);
    EXPECT_EQ(pacer.plottedPixels, 48 * 38);
    // Painting it again changes nothing and costs nothing.
    pacer.plottedPixels = 0;
    screen.floodFill(1, 3);
    EXPECT_EQ(pacer.plottedPixels, 0);
}

// Pixels already in the paint colour are not charged, wherever they lie in a
// run (the runs are counted several bytes at a time).
TEST_F(DrawingWorkTest, FillChargesOnlyThePixelsItChanges) {
    screen.drawBox(at(0, 0), at(319, 199), 3);
    VideoMemory& v = host.video;
    int alreadyPaint = 0;
    for (int y = 1; y < 199; ++y)
        for (int x = 1; x < 319; ++x)
            if ((x * 7 + y * 3) % 11 == 0 || (x > 200 && x < 213 && y % 2 == 0)) {
                v.pixel(x, y) = 1;
                ++alreadyPaint;
            } else if ((x + y) % 13 == 0) {
                v.pixel(x, y) = 2;  // another colour: painted over, charged
            }
    pacer.plottedPixels = 0;
    screen.setPen(160, 100);
    if (v.pixel(160, 100) == 1) screen.setPen(161, 100);
    screen.floodFill(1, 3);
    EXPECT_EQ(pacer.plottedPixels, 318 * 198 - alreadyPaint);
}

TEST_F(DrawingWorkTest, EachFillRunKnowsHowMuchOfItsFillCameBefore) {
    screen.drawBox(at(10, 10), at(59, 49), 3);
    screen.setPen(30, 30);
    screen.floodFill(1, 3);
    ASSERT_EQ(pacer.runs.size(), 38u);  // one run a row inside the box
    int total = 0;
    for (const auto& [pixels, before] : pacer.runs) {
        EXPECT_EQ(before, total);
        total += pixels;
    }
    EXPECT_EQ(total, 48 * 38);
    // A second fill starts its count afresh.
    screen.drawBox(at(100, 10), at(109, 19), 3);
    pacer.runs.clear();
    screen.setPen(105, 15);
    screen.floodFill(2, 3);
    ASSERT_FALSE(pacer.runs.empty());
    EXPECT_EQ(pacer.runs.front().second, 0);
}

// Boxes, blocks and characters are whole rows of bytes, charged as copies by
// the host; only lines, curves and paint are plotted.
TEST_F(DrawingWorkTest, BoxesBlocksAndCharactersAreCopiesNotPlotting) {
    ImageBuffer buffer(kImageBufferWords);
    screen.saveBlock(at(39, 29), at(0, 0), buffer);
    screen.putBlock(at(101, 100), buffer, PutMode::copy);
    screen.moveCursor(2, 3);
    screen.printText("AB", Ending::none);
    screen.fillBox(at(300, 150), at(340, 199), 0);  // clipped at the right edge
    screen.fillBox(at(5, 5), at(5, 5), 1);
    const std::vector<std::array<int, 3>> expected = {
        {0, 40, 30}, {101, 40, 30}, {16, 8, 8}, {24, 8, 8}, {300, 20, 50}, {5, 1, 1}};
    EXPECT_EQ(pacer.copies, expected);
    EXPECT_EQ(pacer.plottedPixels, 0);
    // A box wholly off the screen costs nothing.
    pacer.copies.clear();
    screen.fillBox(at(-20, 10), at(-5, 20), 3);
    EXPECT_TRUE(pacer.copies.empty());
}

}  // namespace
}  // namespace tolimbo
