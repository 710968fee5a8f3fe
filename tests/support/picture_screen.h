#pragma once
// A program with its screen as the word levels leave it for a picture:
// graphics, cleared in palette 1, scale 4, the pen at (159, 140) in colour 3,
// the glyph widths known; with the word band filled so that anything reaching
// it shows, and the area check every picture's test makes.
#include <cstdint>
#include <string>

#include "media/draw_string.h"
#include "media/glyphs.h"
#include "pictures/canvas.h"
#include "pictures/pictures.h"
#include "platform/font8x8.h"
#include "platform/headless/headless_host.h"
#include "state/program.h"

namespace tolimbo {

// The word of the word levels (the typing line of level 6 is at y 159 on).
constexpr int kWordBandTop = 155;
constexpr int kWordBandBottom = 195;

struct PictureScreen {
    HeadlessHost host;
    Program program{host.platform()};

    explicit PictureScreen(int caseMode = 1) {
        Screen& s = program.screen;
        s.selectScreen(ScreenKind::graphics);
        s.setGraphicsColours(0, 1);
        s.clearScreen();
        drawString(s, "s4");
        program.upperWidths = kUpperWidths;
        program.lowerWidths = kLowerWidths;
        program.options.caseMode = caseMode;
    }
    VideoMemory& video() { return host.video; }
    int pixel(int x, int y) { return video().pixel(x, y); }
    Canvas canvas() { return canvasOf(program); }

    // Stands in for the word: every colour in every band row, so that any fill
    // reaching it, whatever its colours, changes something.
    void fillWordBand() {
        for (int y = kWordBandTop; y <= kWordBandBottom; ++y)
            for (int x = 0; x < kScreenWidth; ++x) video().pixel(x, y) = static_cast<std::uint8_t>((x + y) % 4);
    }
    void draw(PictureRoutine routine) {
        drawString(program.screen, "bm159,140;c3");
        routine(canvas());
    }

    // The character cell (rows and columns from 1) shows ch in colour 3 on black.
    bool cellShows(int row, int column, char ch) {
        const std::uint8_t* rows = fontGlyph(static_cast<std::uint8_t>(ch));
        for (int dy = 0; dy < 8; ++dy)
            for (int dx = 0; dx < 8; ++dx) {
                const int want = (rows[dy] >> (7 - dx)) & 1 ? 3 : 0;
                if (pixel(8 * (column - 1) + dx, 8 * (row - 1) + dy) != want) return false;
            }
        return true;
    }
    bool textAt(int row, int column, const std::string& text) {
        for (std::size_t i = 0; i < text.size(); ++i)
            if (!cellShows(row, column + static_cast<int>(i), text[i])) return false;
        return true;
    }
};

// What a picture did beyond its place: pixels lit outside the rectangle
// (x1, y1)-(x2, y2) above and below the word band, and pixels of the band
// changed from before.
struct Overreach {
    int outside = 0;
    int bandChanged = 0;
};

inline Overreach overreach(const VideoMemory& before, const VideoMemory& after, int x1, int y1, int x2, int y2) {
    Overreach o;
    for (int y = 0; y < kScreenHeight; ++y)
        for (int x = 0; x < kScreenWidth; ++x) {
            if (y >= kWordBandTop && y <= kWordBandBottom) {
                o.bandChanged += after.pixel(x, y) != before.pixel(x, y);
            } else if ((x < x1 || x > x2 || y < y1 || y > y2) && after.pixel(x, y) != 0) {
                ++o.outside;
            }
        }
    return o;
}

}  // namespace tolimbo
