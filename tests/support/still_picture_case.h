#pragma once
// What a still picture must show whatever its strokes become: its palette, the
// rectangle it keeps to, the colours it draws and the colour of points inside
// its filled areas; and the two checks made of every such case.
#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <vector>

#include "tests/support/picture_screen.h"

namespace tolimbo {

struct Sample {
    int x, y, colour;
};

struct StillPictureCase {
    const char* name;
    PictureRoutine routine;
    int palette;                 // after drawing
    int x1, y1, x2, y2;          // the rectangle the picture covers
    int slack;                   // pixels allowed beyond it where the size is only "about"
    std::set<int> colours;       // the colours drawn
    std::vector<Sample> inside;  // points of filled areas (and of holes left black)
};

inline void PrintTo(const StillPictureCase& c, std::ostream* os) { *os << c.name; }

// Drawn over a filled word band: nothing lit outside the rectangle, nothing of
// the band changed.
inline void expectStaysInPlace(const StillPictureCase& c) {
    PictureScreen screen;
    screen.fillWordBand();
    const VideoMemory before = screen.video();
    screen.draw(c.routine);
    const Overreach o =
        overreach(before, screen.video(), c.x1 - c.slack, c.y1 - c.slack, c.x2 + c.slack, c.y2 + c.slack);
    EXPECT_EQ(o.outside, 0) << "pixels drawn outside the picture's rectangle";
    EXPECT_EQ(o.bandChanged, 0) << "pixels of the word band changed";
}

// On a screen the picture has been drawn on: its palette, its colours and its areas.
inline void expectPaletteAndAreas(const StillPictureCase& c, PictureScreen& screen) {
    EXPECT_EQ(screen.video().palette, c.palette);
    std::set<int> present;
    for (int y = 0; y < kScreenHeight; ++y)
        for (int x = 0; x < kScreenWidth; ++x)
            if (screen.pixel(x, y) != 0) present.insert(screen.pixel(x, y));
    std::set<int> drawn = c.colours;
    drawn.erase(0);  // black strokes do not show on the cleared screen
    EXPECT_EQ(present, drawn);
    for (const Sample& s : c.inside)
        EXPECT_EQ(screen.pixel(s.x, s.y), s.colour) << "at (" << s.x << ", " << s.y << ")";
}

}  // namespace tolimbo
