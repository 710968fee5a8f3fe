// What the screen services report to a paced host: every pixel they plot once,
// and blocks and printed characters as copies, which a paced host charges less.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "media/screen.h"
#include "platform/headless/headless_host.h"

namespace tolimbo {
namespace {

class RecordingPacer : public Pacer {
public:
    int plottedPixels = 0, copiedPixels = 0;
    void plotted(int pixels) override { plottedPixels += pixels; }
    void copied(int pixels) override { copiedPixels += pixels; }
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

TEST_F(DrawingWorkTest, BlocksAndCharactersAreCopiesNotPlotting) {
    ImageBuffer buffer(kImageBufferWords);
    screen.saveBlock(at(0, 0), at(39, 29), buffer);
    screen.putBlock(at(100, 100), buffer, PutMode::copy);
    screen.moveCursor(1, 1);
    screen.printText("AB", Ending::none);
    EXPECT_EQ(pacer.copiedPixels, 40 * 30 + 2 * 64);
    EXPECT_EQ(pacer.plottedPixels, 0);
}

}  // namespace
}  // namespace tolimbo
