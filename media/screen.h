#pragma once
// Screen services: the one interface of the program to the display, the clock
// and the random numbers. Every algorithm works on the platform's video memory.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/platform.h"

namespace tolimbo {

// A point argument: absolute, or relative to the pen at the time it is used.
struct Pt {
    int x = 0;
    int y = 0;
    bool relative = false;
};
inline Pt at(int x, int y) { return {x, y, false}; }
inline Pt step(int dx, int dy) { return {dx, dy, true}; }

enum class Ending { newline, none, zone };

// The text form of an integer on screen and in the data files: a sign character
// (blank or "-"), the digits, one trailing blank: " 3 ", "-12 ".
std::string numberText(long value);
enum class PutMode { copy, xorMode };

// A saved screen block: word 0 the width in bits (width x 2), word 1 the height,
// then the rows, 4 pixels to a byte, leftmost in the two highest bits.
using ImageBuffer = std::vector<std::uint16_t>;
constexpr std::size_t kImageBufferWords = 2251;

// Draw-string state kept between strings (see media/draw_string.h).
struct DrawState {
    int scale = 0;
    int angle = 0;             // degrees; only meaningful when angleSet
    bool angleSet = false;
    float rotCos = 0, rotSinX = 0, rotSinY = 0;
    int fracX = 128, fracY = 128;
    bool blankNext = false;
    bool keepNext = false;
};

// The steps of a line's walk (0 at the upper end point, the major axis length
// at the other) that can land on the screen; first > last when none can.
struct LineWalk {
    long long first = 0;
    long long last = -1;
};
LineWalk lineWalk(int x1, int y1, int x2, int y2);
// How often the minor axis has stepped after i steps of the walk.
long long minorSteps(long long minor, long long major, long long i);

class Screen {
public:
    explicit Screen(Platform& platform);

    Platform& platform() { return platform_; }
    VideoMemory& video() { return platform_.video; }

    // Screen kinds, colours, clearing.
    void selectScreen(ScreenKind kind);
    void setTextWidth(int columns);
    void setTextColours(int foreground, int background = -1);  // -1: unchanged
    void setGraphicsColours(int background = -1, int palette = -1);
    void clearScreen();

    // Text on either screen.
    void moveCursor(int row, int column);
    void printText(std::string_view text, Ending ending = Ending::newline);
    void printNumber(long value, Ending ending = Ending::newline);
    void tabToColumn(int column);
    int cursorRow() const { return row_; }
    int cursorColumn() const { return column_; }
    int textForeground() const { return foreground_; }
    int textBackground() const { return backgroundText_; }

    // Drawing on the graphics screen. Colours above 3 draw as 3. Of two points,
    // the second is resolved after the first: a relative second point is taken
    // from the first one.
    void setPixel(Pt p, int colour = 3);
    void clearPixel(Pt p);
    void drawLine(Pt p1, Pt p2, int colour = 3);
    void drawBox(Pt p1, Pt p2, int colour = 3);
    void fillBox(Pt p1, Pt p2, int colour = 3);
    // startAngle/endAngle in radians, < 0 when not given; aspect 0 when not given.
    void drawEllipse(Pt centre, float radius, int colour = 3, double startAngle = -1, double endAngle = -1,
                     double aspect = 0);
    // Seeded at the pen; the paint colour becomes the drawing colour even when nothing fills.
    void floodFill(int paint, int border);
    void saveBlock(Pt p1, Pt p2, ImageBuffer& buffer);
    void putBlock(Pt topLeft, const ImageBuffer& buffer, PutMode mode);
    int penPosition(int which) const { return which == 0 ? penX_ : penY_; }

    // Pen, colour and draw-string state, shared with the draw-string interpreter.
    int penX() const { return penX_; }
    int penY() const { return penY_; }
    void setPen(int x, int y) { penX_ = x; penY_ = y; }
    int drawingColour() const { return colour_; }
    void setDrawingColour(int colour) { colour_ = clampColour(colour); }
    DrawState& drawState() { return drawState_; }
    static int clampColour(int colour) { return colour < 0 ? 0 : (colour > 3 ? 3 : colour); }
    // Plots one pixel of a line or outline: skipped off the screen.
    void plot(int x, int y, int colour);
    // The pixels of drawLine alone: pen, drawing colour and DrawState stay as they are.
    void rasterLine(int x1, int y1, int x2, int y2, int colour);

    // Clock, pause and random numbers.
    float secondsSinceMidnight();
    void pauseSeconds(float seconds);
    // Counts from 1 to passes doing nothing: a delay whose length the host gives.
    void busyLoop(int passes);
    void reseedRandom(double value);
    float nextRandom();
    std::uint32_t randomState() const { return random_; }

    // Line entry on the text screen.
    std::string readLine(std::string_view prompt);

private:
    void requireGraphics() const;
    // A relative point taken from the pen; "Overflow" when the sum leaves the int range.
    Pt resolve(Pt p) const;
    void movePen(int x, int y);
    void takeEnds(Pt& p1, Pt& p2, int colour);  // the ends and colour of a line or box
    static bool onScreen(int x, int y) { return x >= 0 && x < kScreenWidth && y >= 0 && y < kScreenHeight; }
    int lineRaster(int x1, int y1, int x2, int y2, int colour);  // pixels plotted
    void putChar(std::uint8_t ch);
    void drawCell(int row, int column, std::uint8_t ch);
    void newLine();
    void scrollUp();
    int width() const;
    std::uint8_t textAttr() const;
    void enterGraphicsState();
    int timeInHundredths();

    Platform& platform_;
    int penX_ = 160, penY_ = 100;
    int colour_ = 3;
    DrawState drawState_;
    int row_ = 1, column_ = 1;
    bool pending_ = false;  // a character was written in the last column
    int foreground_ = 7, backgroundText_ = 0;
    std::uint32_t random_ = 327680;
    unsigned scrolls_ = 0;  // rows scrolled so far: line entry follows its echo up the screen
};

}  // namespace tolimbo
