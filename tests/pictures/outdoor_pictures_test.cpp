// The still pictures of outdoors, animals, vehicles, signs and shapes: the
// palette, where they draw, which areas are filled with which colour, that no
// fill runs out of its outline onto the rest of the screen or the word at the
// bottom; the signs' letters, the shared wheel, the two eyes, the horse's tail.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "media/draw_string.h"
#include "media/glyphs.h"
#include "pictures/outdoors.h"
#include "pictures/pictures.h"
#include "platform/headless/headless_host.h"
#include "state/program.h"
#include "tests/support/still_picture_case.h"

namespace tolimbo {
namespace {

// Builds the table once in a function-local static, so the reference handed to ValuesIn stays
// valid for the whole run. Each row gives a name and the routine to draw, then the numbers that
// expectStaysInPlace and expectPaletteAndAreas check, ending in a list of three-number entries
// that may be empty, as Slide's is.
const std::vector<StillPictureCase>& pictureCases() {
    static const std::vector<StillPictureCase> cases = {
        {"Star", picStar, 1, 85, 16, 262, 125, 0, {3}, {{159, 80, 3}, {100, 40, 0}}},
        {"Stop", picStop, 0, 79, 0, 239, 140, 0, {0, 2, 3}, {{159, 120, 2}, {100, 60, 2}}},
        {"Slow", picSlow, 0, 86, 0, 232, 146, 0, {0, 3}, {{159, 120, 3}, {159, 135, 3}}},
        {"Love", picLove, 0, 99, 31, 219, 140, 0, {0, 2, 3}, {{159, 100, 2}, {159, 45, 0}}},
        {"Heart", picHeart, 0, 99, 31, 219, 140, 0, {2, 3}, {{159, 100, 2}, {205, 60, 2}, {159, 45, 0}}},
        {"Exit", picExit, 0, 75, 30, 245, 102, 0, {1, 3}, {{80, 40, 1}, {240, 100, 1}}},
        {"Flag", picFlag, 0, 60, 10, 285, 139, 0, {0, 2, 3},
         {{200, 135, 2}, {200, 125, 3}, {200, 15, 2}, {100, 40, 0}, {70, 16, 3}}},
        {"Sun", picSun, 0, 58, 11, 152, 89, 0, {3}, {{105, 50, 3}, {150, 50, 3}}},
        {"Moon", picMoon, 0, 109, 8, 160, 93, 0, {3}, {{115, 50, 3}, {150, 50, 0}}},
        {"Tree", picTree, 0, 79, 5, 239, 147, 0, {1, 3}, {{159, 60, 1}, {159, 130, 3}, {100, 130, 0}}},
        {"Leaf", picLeaf, 0, 119, 67, 197, 134, 0, {0, 1, 3}, {{165, 100, 1}, {149, 126, 0}}},
        {"Angles", picAngles, 1, 5, 10, 319, 140, 0, {1, 2, 3}, {{5, 50, 1}}},
        {"Axe", picAxe, 0, 150, 12, 238, 141, 0, {3}, {{170, 76, 3}}},
        {"Bike", picBike, 1, 80, 44, 245, 124, 0, {3},
         {{82, 99, 3}, {110, 99, 3}, {140, 47, 3}, {168, 112, 3}, {243, 99, 3}}},
        {"Boat", picBoat, 1, 60, 20, 238, 137, 0, {1, 2, 3}, {{150, 130, 3}, {170, 90, 2}, {210, 70, 1}}},
        {"Cat", picCat, 1, 74, 51, 238, 133, 1, {0, 1, 2, 3},
         {{140, 115, 3}, {127, 76, 1}, {130, 76, 0}, {118, 60, 2}, {140, 86, 2}, {220, 125, 3}}},
        {"Circles", picCircles, 1, 18, 0, 278, 137, 0, {1, 2, 3},
         {{30, 20, 1}, {220, 40, 2}, {160, 84, 3}, {60, 60, 0}}},
        {"Clown", picClown, 0, 95, 9, 223, 142, 0, {1, 2, 3},
         {{159, 40, 3}, {159, 13, 1}, {159, 111, 2}, {160, 128, 2}, {130, 120, 0}, {100, 101, 2}}},
        {"Dog", picDog, 1, 82, 46, 228, 132, 2, {0, 2, 3},
         {{150, 84, 3}, {188, 60, 2}, {204, 54, 0}, {226, 57, 0}, {100, 120, 0}}},
        {"Eyes", picEyes, 1, 38, 47, 267, 86, 0, {0, 1, 3},
         {{86, 60, 1}, {50, 70, 3}, {86, 70, 0}, {221, 60, 1}, {185, 70, 3}, {221, 70, 0}}},
        {"Fence", picFence, 1, 0, 56, 319, 117, 0, {3}, {{150, 72, 3}, {7, 60, 3}, {16, 85, 0}}},
        {"Fish", picFish, 0, 64, 47, 207, 126, 0, {0, 2, 3},
         {{159, 88, 3}, {80, 90, 2}, {148, 55, 2}, {138, 118, 2}, {177, 82, 0}}},
        {"Horse", picHorse, 1, 52, 18, 258, 140, 0, {0, 3}, {{170, 80, 3}, {252, 100, 3}, {92, 60, 0}}},
        {"Zebra", picZebra, 1, 52, 18, 250, 140, 0, {0, 3}, {{247, 93, 3}, {252, 100, 0}}},
        {"Igloo", picIgloo, 1, 0, 37, 319, 142, 0, {0, 3},
         {{140, 100, 3}, {140, 108, 0}, {179, 110, 0}, {50, 130, 3}}},
        {"Ladder", picLadder, 0, 90, 11, 242, 144, 0, {0, 3}, {{94, 140, 3}, {170, 130, 0}, {158, 13, 3}}},
        {"Open", picOpen, 1, 0, 0, 280, 130, 0, {1, 2, 3},
         {{70, 80, 1}, {110, 80, 2}, {255, 100, 2}, {20, 50, 0}, {200, 140, 0}}},
        {"Owl", picOwl, 1, 80, 44, 240, 116, 0, {0, 2, 3},
         {{155, 95, 2}, {131, 65, 3}, {139, 65, 0}, {100, 113, 3}}},
        {"Park", picPark, 1, 29, 7, 310, 140, 0, {3}, {{100, 40, 3}}},
        {"Queen", picQueen, 1, 105, 11, 213, 126, 0, {3}, {{159, 37, 3}, {159, 110, 0}}},
        {"Rock", picRock, 1, 124, 70, 195, 116, 0, {3}, {{150, 95, 3}}},
        {"Slide", picSlide, 1, 116, 27, 235, 140, 0, {3}, {}},
        {"Squares", picSquares, 1, 12, 10, 300, 139, 0, {1, 2, 3},
         {{20, 15, 1}, {30, 70, 2}, {170, 50, 3}, {60, 110, 1}, {150, 120, 2}, {100, 100, 0}}},
        {"Swings", picSwings, 1, 109, 32, 242, 132, 0, {3}, {{130, 32, 3}, {150, 97, 3}}},
        {"Train", picTrain, 1, 0, 77, 319, 144, 0, {1, 2, 3}, {{280, 110, 1}, {289, 135, 0}}},
        {"Triangles", picTriangles, 1, 5, 10, 319, 140, 0, {1, 2, 3}, {{10, 70, 1}, {150, 100, 2}, {250, 115, 3}}},
        {"Wagon", picWagon, 0, 115, 74, 249, 137, 0, {1, 2, 3}, {{200, 110, 2}, {174, 129, 1}, {234, 129, 1}}},
        {"Wheel", picWheel, 1, 108, 47, 210, 131, 0, {3}, {{159, 89, 3}, {111, 89, 3}}},
    };
    return cases;
}

// Parameterised fixture: each row of pictureCases becomes one instance of every TEST_P below.
class OutdoorPicture : public ::testing::TestWithParam<StillPictureCase> {};

// The rectangle and word checks live in expectStaysInPlace; this test only passes it the row.
TEST_P(OutdoorPicture, StaysInItsRectangleAndLeavesTheWordAlone) { expectStaysInPlace(GetParam()); }

TEST_P(OutdoorPicture, SelectsItsPaletteAndFillsItsAreas) {
    const StillPictureCase& c = GetParam();
    PictureScreen screen;
    // Only the Horse row is drawn with the word "horse"; every other row, Zebra included, gets
    // "zebra". picHorse draws the long tail only for exactly "horse" (see the tail test below), so
    // the Horse row's expectations describe the long tail and the Zebra row's describe the tuft.
    screen.program.play.currentWord = c.name == std::string("Horse") ? "horse" : "zebra";
    // Drawn on a fresh PictureScreen, so nothing left by an earlier row can show up in the palette
    // or area checks.
    screen.draw(c.routine);
    expectPaletteAndAreas(c, screen);
}

// Names each instance after its row, e.g.
// StillPictures/OutdoorPicture.SelectsItsPaletteAndFillsItsAreas/Star; gtest needs these names to
// be unique and made of letters, digits and underscores, so a new row must keep to that.
INSTANTIATE_TEST_SUITE_P(StillPictures, OutdoorPicture, ::testing::ValuesIn(pictureCases()),
                         [](const auto& info) { return std::string(info.param.name); });

// A sign's letter as its picture places it: the pen at (x, y) and the draw-string scale, then the glyph.
struct PlacedGlyph {
    // glyph, size and lowerCase go to drawGlyph unchanged; x, y and scale fill the three = marks
    // of the drawString command in glyphPixels, in that order.
    int x, y, scale, glyph, size, lowerCase;
};

// The pixels a glyph covers, drawn alone on a cleared screen.
std::vector<std::pair<int, int>> glyphPixels(const PlacedGlyph& g) {
    // A fresh screen per glyph, so the list holds only this glyph's ink.
    PictureScreen blank;
    drawString(blank.program.screen, "bm=,=;s=", g.x, g.y, g.scale);
    // Drawn in colour 1, so on the cleared screen any nonzero pixel belongs to the glyph; the
    // colour itself is never compared with the sign.
    drawGlyph(blank.program.screen, g.glyph, g.size, 1, g.lowerCase);
    std::vector<std::pair<int, int>> pixels;
    // The scan runs row by row, so the pixels come out ordered by y, then by x.
    for (int y = 0; y < kScreenHeight; ++y)
        for (int x = 0; x < kScreenWidth; ++x)
            if (blank.pixel(x, y) != 0) pixels.emplace_back(x, y);
    return pixels;
}

// For each of the three signs and each case mode from 0 to 2, every pixel its letters would cover
// must be black on the drawn sign. The whole screen must also match case mode 0 byte for byte, so
// the sign never follows the case setting.
TEST(OutdoorPictures, SignLettersAreBlackWithTheirOwnCaseInEveryCaseMode) {
    struct Sign {
        const char* name;
        PictureRoutine routine;
        std::vector<PlacedGlyph> letters;
    };
    const Sign signs[] = {
        {"stop",
         picStop,
         {{111, 60, 2, 18, 0, 0}, {139, 60, 2, 19, 0, 0}, {163, 44, 4, 14, 16, 1}, {192, 60, 2, 15, 16, 0}}},
        {"slow",
         picSlow,
         {{115, 62, 2, 18, 0, 0}, {140, 62, 2, 11, 0, 0}, {160, 46, 4, 14, 16, 1}, {184, 46, 4, 22, 0, 1}}},
        {"love",
         picLove,
         {{120, 60, 2, 11, 0, 0}, {140, 44, 4, 14, 16, 1}, {165, 44, 4, 21, 0, 1}, {188, 60, 2, 4, 0, 0}}},
    };
    for (const Sign& sign : signs) {
        // Filled by the case mode 0 pass and compared against in the later passes, so the loop
        // must start at 0.
        std::vector<std::uint8_t> first;
        for (int caseMode = 0; caseMode < 3; ++caseMode) {
            SCOPED_TRACE(std::string(sign.name) + " in case mode " + std::to_string(caseMode));
            PictureScreen screen(caseMode);
            screen.draw(sign.routine);
            for (const PlacedGlyph& letter : sign.letters) {
                const auto pixels = glyphPixels(letter);
                // An empty glyph would pass the next check with 0 black pixels out of 0, so an
                // empty list fails the test at once.
                ASSERT_FALSE(pixels.empty());
                int black = 0;
                // Each comparison adds 1 for a black pixel; the letter passes only if all of its
                // pixels are black.
                for (const auto& [x, y] : pixels) black += screen.pixel(x, y) == 0;
                EXPECT_EQ(black, static_cast<int>(pixels.size())) << "glyph " << letter.glyph;
            }
            const auto& pixels = screen.video().pixels;
            if (caseMode == 0) {
                first.assign(pixels.begin(), pixels.end());
            } else {
                EXPECT_TRUE(std::equal(pixels.begin(), pixels.end(), first.begin())) << "differs from case mode 0";
            }
        }
    }
}

TEST(OutdoorPictures, ExitIsWrittenInCapitalsInColour3InEveryCaseMode) {
    for (int caseMode = 0; caseMode < 3; ++caseMode) {
        SCOPED_TRACE("case mode " + std::to_string(caseMode));
        PictureScreen screen(caseMode);
        screen.draw(picExit);
        // Inside the green box: the four capitals in colour 3 from x 95, the rest green.
        PictureScreen letters;
        // The expected capitals are drawn on a separate screen side by side at y 50, starting from
        // x 95. Each one starts where the one before ended, so the second glyph starts at 95 plus
        // kUpperWidths[4].
        int x = 95;
        for (int glyph : {4, 23, 8, 19}) {
            drawString(letters.program.screen, "bm=,50", x);
            drawGlyph(letters.program.screen, glyph, 16, 3, 0);
            x += kUpperWidths[static_cast<std::size_t>(glyph)];
        }
        // In the window from (76, 31) to (244, 101), a pixel must be colour 3 exactly where the
        // reference letters are 3 and colour 1 everywhere else; any other value, a 0 included,
        // counts as wrong.
        int wrong = 0;
        for (int py = 31; py <= 101; ++py)
            for (int px = 76; px <= 244; ++px) wrong += screen.pixel(px, py) != (letters.pixel(px, py) == 3 ? 3 : 1);
        EXPECT_EQ(wrong, 0);
        // The picture also leaves the word it wrote, in capitals, as the current word.
        EXPECT_EQ(screen.program.play.currentWord, "EXIT");
        EXPECT_EQ(screen.program.play.upperColour, 1) << "the capitals' colour is set back";
    }
}

// Compares the left eye's box, x 40 to 132 and y 36 to 100, with the same box shifted 135 pixels
// right, x 175 to 267.
TEST(OutdoorPictures, TheRightEyeIsACopyOfTheLeft) {
    PictureScreen screen;
    screen.draw(picEyes);
    int inked = 0, differ = 0;
    for (int y = 36; y <= 100; ++y)
        for (int x = 40; x <= 132; ++x) {
            inked += screen.pixel(x, y) != 0;
            differ += screen.pixel(x, y) != screen.pixel(x + 135, y);
        }
    // The box holds 93 by 65 = 6045 pixels; requiring more than 2000 inked keeps two blank boxes
    // from passing the equality check.
    EXPECT_GT(inked, 2000);
    EXPECT_EQ(differ, 0);
}

// The zebra's tail ends in five short strokes with gaps between them; the long
// tail is solid there.
bool tufted(const VideoMemory& v) {
    // Looks along row 94: ink at x 244, black at 245 and at 249, then ink again at 250, which is a
    // gap between two strokes. A solid tail inks 245 and 249 and fails.
    return v.pixel(244, 94) != 0 && v.pixel(245, 94) == 0 && v.pixel(249, 94) == 0 && v.pixel(250, 94) != 0;
}

TEST(OutdoorPictures, OnlyTheWordHorseHasTheLongTail) {
    struct Case {
        PictureRoutine routine;
        const char* word;
        bool longTail;
    };
    // The comparison with "horse" is case sensitive: "Horse" gets the tuft, just as the zebra
    // does.
    const Case cases[] = {{picHorse, "horse", true}, {picHorse, "Horse", false}, {picZebra, "zebra", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.word);
        PictureScreen screen;
        screen.program.play.currentWord = c.word;
        screen.draw(c.routine);
        int tail = 0;
        for (int y = 95; y <= 130; ++y)
            for (int x = 250; x <= 260; ++x) tail += screen.pixel(x, y) != 0;
        // The long tail is expected exactly when the tuft is absent.
        EXPECT_EQ(tufted(screen.video()), !c.longTail) << "the tuft";
    }
}

// The spoked wheel shared by both pictures leaves its own size in glyphSize when it is done: 30
// after the bike and 50 after the wheel.
TEST(OutdoorPictures, TheSpokedWheelLeavesItsSizeInGlyphSize) {
    const struct {
        PictureRoutine routine;
        int size;
    } cases[] = {{picBike, 30}, {picWheel, 50}};
    for (const auto& c : cases) {
        PictureScreen screen;
        screen.draw(c.routine);
        EXPECT_EQ(screen.program.play.glyphSize, c.size);
    }
}

}  // namespace
}  // namespace tolimbo
