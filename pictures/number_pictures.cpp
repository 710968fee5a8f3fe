#include "pictures/number_pictures.h"

#include <array>
#include <string_view>

#include "media/draw_string.h"
#include "state/click_zones.h"

namespace tolimbo {

namespace {

// Each digit 16 units high and up to 14 wide from the pen at its top-left
// corner, outlined and filled in its colour; the last move of its strings takes
// the pen to where the next digit starts. Some digits need two strings.
constexpr std::array<std::array<std::string_view, 2>, 10> kDigitStrings = {{
    {"c1;br3;g3;d10;f3;r6;e3;u10;h3;l6", "bf1;g3;d8;f3;r4;e3;u8;h3;l4;bl1;p1,1;bm+22,-1"},
    {"c2;br3;bd3;nm+4,-3;r2;d12;l2;d1;r6;u1;l2;u15;bm-1,3;p2,2;bm+10,-3", ""},
    {"c1;d2;r12;d5;l12;d9;r14;u2;l12;u5;r12;u9;l14;bf1;p1,1;bm+24,-1", ""},
    {"c2;d2;r12;d5;l8;d2;r8;d5;l12;d2;r14;u16;l14;bf1;p2,2;bm+24,-1", ""},
    {"c1;d9;r10;d7;r2;u7;r3;u2;l3;u7;l2;d7;l8;u7;l2;bf1;p1,1;bm+24,-1", ""},
    {"c2;d9;r12;d5;l12;d2;r14;u9;l12;u5;r12;u2;l14;bf1;p2,2;bm+24,-1", ""},
    {"c1;d16;r14;u9;l12;u5;r12;u2;l14", "bm+2,9;d4;r10;u4;l10;bu1;p1,1;bm+22,-8"},
    {"c2;d2;r12;m-7,14;r2;m+7,-14;u2;l14;bf1;p2,2;bm+20,-1", ""},
    {"c1;br1;g1;d6;f1;g1;d6;f1;r12;e1;u6;h1;e1;u6;h1;l12",
     "bf1;g1;d4;f1;r10;e1;u4;h1;l10;bd8;g1;d4;f1;r10;e1;u4;h1;l10;bu1;p1,1;bm+23,-8"},
    {"c2;br1;g1;d7;f1;r11;d7;r2;u15;h1;l12;bm+1,2;d5;r10;u5;l10;bu1;p2,2;bm+23,-1", ""},
}};

// The counting song, one note per ball. The first note makes the player wait
// for each note to end, so the balls appear in time with the song.
constexpr std::array<std::string_view, 10> kBallNotes = {"mfo3c", "o2b-", "a", "o3c", "f",
                                                         "a",     "g",    "f", "e",   "f"};

struct BallAt {
    int x = 0, y = 0;
};

// Modes 1-9: the balls in the order they appear, and where the big digit goes.
struct BallPicture {
    int count = 0;
    std::array<BallAt, 9> balls{};
    BallAt digit{};
};

constexpr std::array<BallPicture, 10> kBallPictures = {{
    {},
    {1, {{{220, 60}}}, {90, 60}},
    {2, {{{120, 100}, {200, 100}}}, {160, 40}},
    {3, {{{80, 100}, {150, 100}, {220, 100}}}, {150, 40}},
    {4, {{{160, 50}, {230, 50}, {160, 110}, {230, 110}}}, {60, 78}},
    {5, {{{160, 20}, {230, 20}, {195, 70}, {160, 120}, {230, 120}}}, {60, 70}},
    {6, {{{130, 40}, {200, 40}, {270, 40}, {130, 110}, {200, 110}, {270, 110}}}, {50, 77}},
    {7, {{{130, 20}, {200, 20}, {270, 20}, {200, 70}, {130, 120}, {200, 120}, {270, 120}}}, {50, 70}},
    {8, {{{130, 20}, {200, 20}, {270, 20}, {175, 70}, {235, 70}, {130, 120}, {200, 120}, {270, 120}}}, {50, 70}},
    {9,
     {{{130, 20}, {200, 20}, {270, 20}, {130, 70}, {200, 70}, {270, 70}, {130, 120}, {200, 120}, {270, 120}}},
     {50, 70}},
}};

// Counting to ten: nine balls, then the tenth with a small 10 inside.
constexpr std::array<BallAt, 10> kCountingBalls = {{
    {130, 20}, {200, 20}, {270, 20}, {130, 70}, {200, 70}, {270, 70}, {60, 120}, {130, 120}, {200, 120}, {270, 120},
}};

// One picture being drawn: the zone frame and what it needs of the canvas.
// A zone registered at the pen covers x from penX - xo to penX - xo + w and
// y from penY to penY + h, with code k.
class NumberPicture {
public:
    NumberPicture(Canvas canvas, int songsOn) : p_(canvas), screen_(canvas.screen), songsOn_(songsOn) {}

    int w = 44, h = 40, xo = 6, k = 0;

    void zoneAtPen() {
        const int x = screen_.penX() - xo;
        const int y = screen_.penY();
        addDigitZone(p_.zones, k, x, x + w, y, y + h);
    }

    void digit(int d) {
        if (d == 2) xo = 6;  // as the digit routine always did; only matters to a zone added after it
        drawDigit(screen_, d);
    }

    // Zone and digit d at the pen.
    void zonedDigit(int d) {
        k = d;
        zoneAtPen();
        digit(d);
    }

    // A big digit (scale 8, 32 pixels high) whose top-left corner is 16 pixels
    // left of and above (x, y).
    void bigDigitNear(BallAt at, int d) {
        drawString(screen_, "bm=,=", at.x, at.y);
        drawString(screen_, "s8;bl8;bu8");
        zonedDigit(d);
    }

    void note(int n) { playIfSongsOn(p_.tunes, kBallNotes[static_cast<std::size_t>(n - 1)], songsOn_); }

    // Ball n (1-10) centred at `at`: its note, the circle, its zone, and for
    // 1-9 the small digit inside.
    void ball(int n, BallAt at) {
        k = n;
        note(n);
        screen_.drawEllipse(tolimbo::at(at.x, at.y), 20, 3);
        drawString(screen_, "bm-6,-8");
        addDigitZone(p_.zones, n, at.x - 20, at.x + 20, at.y - 18, at.y + 18);
        if (n <= 9) digit(n);
    }

    void balls(int mode) {
        const BallPicture& pic = kBallPictures[static_cast<std::size_t>(mode)];
        for (int n = 1; n <= pic.count; ++n) ball(n, pic.balls[static_cast<std::size_t>(n - 1)]);
        if (mode == 1) w = 24;  // the 1 is narrow
        bigDigitNear(pic.digit, mode);
    }

    void countingToTen() {
        for (int n = 1; n <= 10; ++n) ball(n, kCountingBalls[static_cast<std::size_t>(n - 1)]);
        drawString(screen_, "bl8");
        digit(1);
        digit(0);
        drawString(screen_, "bm20,40");
        drawString(screen_, "s8;bl8;bu8");
        bigTen();
    }

    // 1 and 0 in big digits from the pen, each its own zone.
    void bigTen() {
        k = 1;
        xo = 0;
        w = 20;
        zoneAtPen();
        digit(1);
        xo = 6;
        w = 40;
        k = 0;
        zoneAtPen();
        digit(0);
    }

    void numberRows() {
        drawString(screen_, "s8;bm10,0");
        for (int d = 1; d <= 9; ++d) {
            if (d == 6)
                drawString(screen_, "bm40,60");
            else if (d > 1)
                drawString(screen_, "br10");
            note(d);
            if (d == 1) {
                w = 20;
                xo = 0;
            } else {
                xo = 6;
                w = 40;
            }
            zonedDigit(d);
        }
        drawString(screen_, "bm120,110");
        note(10);
        bigTen();
    }

    void digitRow() {
        h = 18;
        w = 21;
        xo = 0;
        drawString(screen_, "s4;bm0,164");
        for (int d = 0; d <= 9; ++d) {
            zonedDigit(d);
            if (d == 1) drawString(screen_, "Br6");
            xo = 3;
            w = 24;
        }
    }

private:
    Canvas p_;
    Screen& screen_;
    int songsOn_;
};

}  // namespace

void drawDigit(Screen& screen, int d) {
    if (d < 0 || d > 9) return;  // not a digit: nothing to draw
    for (std::string_view s : kDigitStrings[static_cast<std::size_t>(d)])
        if (!s.empty()) drawString(screen, s);
}

void showNumberPicture(Canvas canvas, int mode, int value, int songsOn) {
    Screen& screen = canvas.screen;
    screen.setGraphicsColours(-1, 0);
    NumberPicture pic(canvas, songsOn);
    switch (mode) {
    case 0:
        pic.w = 56;
        pic.h = 54;
        drawString(screen, "bm130,60;s12");
        pic.zonedDigit(0);
        break;
    case 1: case 2: case 3: case 4: case 5: case 6: case 7: case 8: case 9:
        pic.balls(mode);
        break;
    case kCountingToTen:
        pic.countingToTen();
        break;
    case kNumberRows:
        pic.numberRows();
        break;
    case kWriteDigit:
        pic.w = value == 1 ? 16 : 40;
        pic.zonedDigit(value);
        break;
    case kDigitRow:
        pic.digitRow();
        break;
    case kWriteSmallDigit:
        pic.w = value == 1 ? 8 : 20;
        pic.zonedDigit(value);
        break;
    default:
        break;
    }
    drawString(screen, "c3");
}

}  // namespace tolimbo
