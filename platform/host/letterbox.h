#pragma once
// Where the 4:3 picture of the screen sits in a window of any shape, and the
// mouse driver's view of a pointer in that window.
#include "platform/input.h"

namespace tolimbo {

struct ScreenArea {
    int x = 0, y = 0, width = 0, height = 0;
    friend bool operator==(const ScreenArea&, const ScreenArea&) = default;
};

// The largest 4:3 area centred in the output, black bars on the other sides.
ScreenArea fitFourByThree(int outputWidth, int outputHeight);

// A pointer at (x, y) of the output, in driver steps: x 0-639 (two steps to a
// pixel of the 320-wide screen), y 0-199; outside the area it sticks to the edge.
MousePosition pointerToDriverSteps(int x, int y, const ScreenArea& area);

}  // namespace tolimbo
