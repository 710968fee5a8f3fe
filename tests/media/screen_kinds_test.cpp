/*
 * Checks how selecting, clearing and recolouring the graphics screen reset the pen, the drawing
 * colour and the draw state. It also checks that drawing calls end with an illegal function call
 * while the text screen is shown. Fatal errors are caught through the fixture's fatalMessage.
 */
#include "tests/support/screen_fixture.h"

namespace tolimbo {
namespace {

TEST_F(ScreenTest, ClearingTheGraphicsScreenResetsPenColourAndDrawState) {
    screen.drawLine(at(0, 0), at(319, 199), 2);
    screen.setPen(5, 6);
    // Every field is set away from its cleared value, so the checks below show which ones clearing
    // resets.
    screen.drawState() = DrawState{9, 90, true, 1, 2, 3, 40, 50, true, true};
    screen.clearScreen();
    EXPECT_EQ(countPixels(0), 320 * 200);
    EXPECT_EQ(screen.penX(), 160);
    EXPECT_EQ(screen.penY(), 100);
    EXPECT_EQ(screen.drawingColour(), 3);
    const DrawState& s = screen.drawState();
    EXPECT_EQ(s.scale, 0);
    EXPECT_FALSE(s.angleSet);
    EXPECT_EQ(s.rotCos, 0);
    EXPECT_EQ(s.fracX, 128);
    EXPECT_EQ(s.fracY, 128);
    EXPECT_FALSE(s.blankNext);
    EXPECT_FALSE(s.keepNext);
}

TEST_F(ScreenTest, EnteringTheGraphicsScreenClearsIt_SelectingItAgainDoesNot) {
    screen.setPixel(at(1, 1), 1);
    screen.setPen(7, 7);
    // Selecting the kind already shown keeps both the pixels and the pen; only a change of kind
    // clears.
    screen.selectScreen(ScreenKind::graphics);  // already shown
    EXPECT_EQ(host.video.pixel(1, 1), 1);
    EXPECT_EQ(screen.penX(), 7);

    screen.selectScreen(ScreenKind::text);
    EXPECT_EQ(host.video.kind, ScreenKind::text);
    screen.selectScreen(ScreenKind::graphics);
    EXPECT_EQ(host.video.pixel(1, 1), 0);
    EXPECT_EQ(screen.penX(), 160);
    EXPECT_EQ(screen.drawingColour(), 3);
}

TEST_F(ScreenTest, PaletteSwitchRecoloursWhatIsDrawnAtOnce) {
    screen.setGraphicsColours(0, 1);
    screen.setPixel(at(0, 0), 1);
    screen.setPixel(at(1, 0), 3);
    // The stored pixel value stays 0 to 3. graphicsRgb maps it through the current palette, so
    // switching palettes changes the colour of what is already drawn.
    EXPECT_EQ(graphicsRgb(host.video, host.video.pixel(0, 0)), kCgaColours[3]);  // cyan
    EXPECT_EQ(graphicsRgb(host.video, host.video.pixel(1, 0)), kCgaColours[7]);  // light grey
    screen.setGraphicsColours(-1, 4);  // even: palette 0; the background stays
    EXPECT_EQ(graphicsRgb(host.video, host.video.pixel(0, 0)), kCgaColours[2]);  // green
    EXPECT_EQ(graphicsRgb(host.video, host.video.pixel(1, 0)), kCgaColours[6]);  // brown
    EXPECT_EQ(host.video.pixel(1, 0), 3);
    EXPECT_EQ(host.video.background, 0);
    // With one argument only the background changes, and the palette chosen above stays 0.
    screen.setGraphicsColours(9);
    EXPECT_EQ(host.video.background, 9);
    EXPECT_EQ(host.video.palette, 0);
    EXPECT_EQ(fatalMessage([&] { screen.setGraphicsColours(16); }), "Illegal function call");
}

TEST_F(ScreenTest, DrawingWhileTheTextScreenIsShownIsIllegal) {
    screen.selectScreen(ScreenKind::text);
    // The buffer is full size, so saveBlock can fail only because the text screen is shown.
    ImageBuffer buffer(kImageBufferWords);
    const std::pair<const char*, std::function<void()>> ops[] = {
        {"setPixel", [&] { screen.setPixel(at(1, 1)); }},
        {"plot", [&] { screen.plot(1, 1, 3); }},
        {"drawLine", [&] { screen.drawLine(at(1, 1), at(5, 5)); }},
        {"fillBox", [&] { screen.fillBox(at(1, 1), at(5, 5)); }},
        {"drawEllipse", [&] { screen.drawEllipse(at(50, 50), 10); }},
        {"floodFill", [&] { screen.floodFill(2, 3); }},
        {"saveBlock", [&] { screen.saveBlock(at(1, 1), at(5, 5), buffer); }},
        {"setGraphicsColours", [&] { screen.setGraphicsColours(0, 1); }},
    };
    for (const auto& [name, op] : ops) EXPECT_EQ(fatalMessage(op), "Illegal function call") << name;
}

}  // namespace
}  // namespace tolimbo
