#include "media/glyphs.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "media/draw_string.h"
#include "platform/headless/headless_host.h"

namespace tolimbo {
namespace {

constexpr const char* kUpperNames = "ABCDEFGHIJKLMNOPQRSTUVWXYZ_-'.";
constexpr const char* kLowerNames = "abcdefghijklmnopqrstuvwxyz_-'.";

std::string glyphName(int index, int lowerCase) {
    return std::string(1, (lowerCase == 1 ? kLowerNames : kUpperNames)[index]);
}

class GlyphTest : public ::testing::Test {
protected:
    GlyphTest() { screen.selectScreen(ScreenKind::graphics); }

    void clear() {
        screen.clearScreen();
        drawString(screen, "s4");
    }
    void drawAt(int x, int y, int index, int lowerCase, int colour = 1, int size = 16) {
        drawString(screen, "bm=,=", x, y);
        drawGlyph(screen, index, size, colour, lowerCase);
    }
    int pixel(int x, int y) const { return host.video.pixel(x, y); }

    // Describes every set pixel outside the box, or "" when there is none.
    std::string pixelsOutside(int x1, int y1, int x2, int y2) const {
        int count = 0;
        std::string first;
        for (int y = 0; y < kScreenHeight; ++y)
            for (int x = 0; x < kScreenWidth; ++x)
                if (pixel(x, y) != 0 && (x < x1 || x > x2 || y < y1 || y > y2) && count++ == 0)
                    first = "(" + std::to_string(x) + "," + std::to_string(y) + ")";
        return count == 0 ? "" : std::to_string(count) + " pixels, first at " + first;
    }

    HeadlessHost host;
    Screen screen{host.platform()};
};

// The whole screen as indices, to compare one drawing with another.
using Snapshot = std::vector<std::uint8_t>;

// Where the program puts glyphs: the level-1 cells; the alphabet song's grid;
// the greeting and the ending at y 40 and 90 and the words at y 155, from the
// left edge to the last cell that fits the screen; the typing line at y 159 and
// its hand cells, where punctuation is drawn again.
const std::vector<std::pair<int, int>> kProgramPositions = {
    {10, 0},    {140, 0},                                                                     //
    {5, 0},     {50, 0},    {95, 0},    {185, 0},   {230, 0},   {275, 0},                     //
    {5, 38},    {60, 38},   {95, 38},   {140, 38},  {185, 38},  {195, 38},  {230, 38},  {275, 38},  //
    {5, 76},    {50, 76},   {95, 76},   {140, 76},  {185, 76},  {230, 76},  {275, 76},            //
    {5, 114},   {50, 114},  {100, 114}, {145, 114}, {190, 114},                                 //
    {0, 40},    {121, 40},  {283, 40},  {1, 90},    {137, 90},  {283, 90},                        //
    {0, 155},   {3, 155},   {159, 155}, {283, 155},                                               //
    {0, 159},   {63, 159},  {246, 159}, {283, 159}, {0, 0},     {63, 0},    {126, 50},  {252, 100},
};

// Drawn on a cleared screen at any of those places, every glyph is the same
// picture shifted, and nothing outside its cell is touched: a fill that finds a
// gap in its outline floods the screen, and one clipped at an edge changes shape.
TEST_F(GlyphTest, NoGlyphLeaksOutOfItsCellAtAnyPositionTheProgramUses) {
    for (int lowerCase : {0, 1}) {
        for (int index = 0; index < 30; ++index) {
            SCOPED_TRACE("glyph " + glyphName(index, lowerCase));
            clear();
            const int refX = 100, refY = 80;
            drawAt(refX, refY, index, lowerCase);
            EXPECT_EQ(pixelsOutside(refX, refY, refX + 36, refY + 40), "");
            const Snapshot reference(host.video.pixels.begin(), host.video.pixels.end());
            for (auto [x, y] : kProgramPositions) {
                clear();
                drawAt(x, y, index, lowerCase);
                int differences = 0;
                for (int py = 0; py < kScreenHeight; ++py) {
                    for (int px = 0; px < kScreenWidth; ++px) {
                        const int rx = px - x + refX, ry = py - y + refY;
                        const bool inside = rx >= 0 && rx < kScreenWidth && ry >= 0 && ry < kScreenHeight;
                        const int expected = inside ? reference[static_cast<std::size_t>(ry * kScreenWidth + rx)] : 0;
                        differences += pixel(px, py) != expected;
                    }
                }
                EXPECT_EQ(differences, 0) << "at (" << x << "," << y << ")";
            }
        }
    }
}

// Only the counters of A, B, D, O, P, Q, R and a, b, d, e, g, o, p, q stay
// black inside a glyph; any other enclosed black pocket is a fill that stopped
// short (an outline pixel in the way, or a seed on the outline). Three glyphs
// have pockets by design: c and e are four concentric arcs, which leave specks
// between them (6 in c; 7 in e beside its counter), and the upper-case
// apostrophe is an outline whose one-pixel slit is five pockets that no single
// fill could reach (its seed is a corner of the outline).
TEST_F(GlyphTest, OnlyTheCountersOfALetterStayUnfilled) {
    const std::string upperHoles = "120100000000001111000000000050";
    const std::string lowerHoles = "116180100000001110000000000000";
    for (int lowerCase : {0, 1}) {
        for (int index = 0; index < 30; ++index) {
            SCOPED_TRACE("glyph " + glyphName(index, lowerCase));
            clear();
            const int x0 = 100, y0 = 80;
            drawAt(x0, y0, index, lowerCase);
            // Black regions (4-connected, as the fill spreads) of the cell with a
            // margin that do not reach the margin's edge are holes.
            const int x1 = x0 - 2, y1 = y0 - 2, x2 = x0 + 38, y2 = y0 + 42;
            std::vector<int> seen(kScreenWidth * kScreenHeight, 0);
            int holes = 0;
            for (int y = y1; y <= y2; ++y) {
                for (int x = x1; x <= x2; ++x) {
                    if (pixel(x, y) != 0 || seen[static_cast<std::size_t>(y * kScreenWidth + x)]) continue;
                    bool open = false;
                    std::vector<std::pair<int, int>> stack{{x, y}};
                    seen[static_cast<std::size_t>(y * kScreenWidth + x)] = 1;
                    while (!stack.empty()) {
                        auto [cx, cy] = stack.back();
                        stack.pop_back();
                        if (cx == x1 || cx == x2 || cy == y1 || cy == y2) open = true;
                        const std::pair<int, int> next[] = {{cx + 1, cy}, {cx - 1, cy}, {cx, cy + 1}, {cx, cy - 1}};
                        for (auto [nx, ny] : next) {
                            if (nx < x1 || nx > x2 || ny < y1 || ny > y2) continue;
                            auto& mark = seen[static_cast<std::size_t>(ny * kScreenWidth + nx)];
                            if (mark || pixel(nx, ny) != 0) continue;
                            mark = 1;
                            stack.emplace_back(nx, ny);
                        }
                    }
                    holes += open ? 0 : 1;
                }
            }
            const std::string& expected = lowerCase == 1 ? lowerHoles : upperHoles;
            EXPECT_EQ(holes, expected[static_cast<std::size_t>(index)] - '0');
        }
    }
}

// Neighbouring letters of a word must not overlap: a glyph's ink stays left of
// the next glyph's cell (the space only blacks out, and may touch it).
TEST_F(GlyphTest, InkStaysWithinTheAdvanceWidth) {
    for (int lowerCase : {0, 1}) {
        const auto& widths = lowerCase == 1 ? kLowerWidths : kUpperWidths;
        for (int index = 0; index < 30; ++index) {
            if (index == 26) continue;
            SCOPED_TRACE("glyph " + glyphName(index, lowerCase));
            clear();
            drawAt(100, 80, index, lowerCase);
            EXPECT_EQ(pixelsOutside(100, 80, 100 + widths[static_cast<std::size_t>(index)] - 1, 199), "");
        }
    }
}

// The pen ends where the glyph's fill started, inside its own ink.
TEST_F(GlyphTest, PenEndsOnTheGlyphsOwnInk) {
    for (int lowerCase : {0, 1}) {
        for (int index = 0; index < 30; ++index) {
            if (index == 26) continue;
            SCOPED_TRACE("glyph " + glyphName(index, lowerCase));
            clear();
            drawAt(100, 80, index, lowerCase, 2);
            EXPECT_EQ(pixel(screen.penX(), screen.penY()), 2);
            EXPECT_EQ(screen.drawingColour(), 2);
        }
    }
    clear();
    drawAt(100, 80, 0, 0);
    EXPECT_EQ(screen.penX(), 116);
    EXPECT_EQ(screen.penY(), 82);
}

TEST_F(GlyphTest, SpaceBlacksOutItsCellAndLeavesColourZero) {
    clear();
    screen.fillBox(at(40, 40), at(90, 90), 3);
    drawAt(50, 50, 26, 1);
    EXPECT_EQ(pixelsOutside(40, 40, 90, 90), "");
    for (int y = 40; y <= 90; ++y)
        for (int x = 40; x <= 90; ++x) {
            const bool inBox = x >= 50 && x <= 75 && y >= 50 && y <= 82;
            ASSERT_EQ(pixel(x, y), inBox ? 0 : 3) << x << "," << y;
        }
    EXPECT_EQ(screen.drawingColour(), 0);
}

// Exact shapes of the two smallest strokes, as rows of pixel indices.
TEST_F(GlyphTest, HyphenAndApostropheAreDrawnExactly) {
    struct Case {
        int index;
        int lowerCase;
        int x1, y1;
        std::vector<std::string> rows;
    };
    const std::vector<Case> cases = {
        {27, 0, 0, 16, {"111111111111111111111", "111111111111111111111", "111111111111111111111"}},
        // The upper-case apostrophe's fill seed is a corner of its own outline,
        // so it stays an outline with a one-pixel slit inside.
        {28, 0, 8, 0,
         {"111", "101", "0101", "0101", "0101", "0101", "00101", "00101", "00101", "00101", "0101", "0101",
          "0101", "0101", "101", "101", "111"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("glyph " + glyphName(c.index, c.lowerCase));
        clear();
        drawAt(100, 80, c.index, c.lowerCase);
        std::vector<std::string> got;
        for (int y = 0; y < static_cast<int>(c.rows.size()); ++y) {
            std::string row;
            for (int x = 0; x < 21; ++x) row += static_cast<char>('0' + pixel(100 + c.x1 + x, 80 + c.y1 + y));
            got.push_back(row.substr(0, row.find_last_not_of('0') + 1));
        }
        EXPECT_EQ(got, c.rows);
        const int height = static_cast<int>(c.rows.size());
        EXPECT_EQ(pixelsOutside(100 + c.x1, 80 + c.y1, 100 + c.x1 + 20, 80 + c.y1 + height - 1), "");
    }
}

TEST_F(GlyphTest, OnlyLowerCaseOneSelectsTheLowerSet) {
    auto drawn = [&](int lowerCase) {
        clear();
        drawAt(100, 80, 6, lowerCase);
        return Snapshot(host.video.pixels.begin(), host.video.pixels.end());
    };
    const Snapshot upper = drawn(0);
    EXPECT_EQ(drawn(2), upper);
    EXPECT_EQ(drawn(-1), upper);
    EXPECT_NE(drawn(1), upper);
}

// The sign lettering draws S, T and P at scale 2 (size 0 where the letter has
// no round part): half height, still closed; the round parts keep their size.
TEST_F(GlyphTest, StraightLettersHalveAtScaleTwoAndStayClosed) {
    for (int index : {4, 15, 18, 19}) {
        SCOPED_TRACE("glyph " + glyphName(index, 0));
        clear();
        drawString(screen, "s2");
        drawAt(100, 80, index, 0, 1, 0);
        EXPECT_EQ(pixelsOutside(100, 80, 114, 96), "");
        int ink = 0, bottom = 0;
        for (int y = 80; y <= 96; ++y)
            for (int x = 100; x <= 114; ++x)
                if (pixel(x, y) == 1) {
                    ++ink;
                    bottom = y;
                }
        EXPECT_GT(ink, 60);  // filled, not an outline
        EXPECT_EQ(bottom, 96) << "16 pixels high";
    }
    clear();
    drawString(screen, "s2");
    drawAt(100, 80, 14, 0);
    EXPECT_EQ(pixelsOutside(100, 80, 132, 112), "");
    EXPECT_EQ(pixel(116, 80), 1) << "the ring keeps its 16-pixel radius";
}

}  // namespace
}  // namespace tolimbo
