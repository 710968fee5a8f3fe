/*
 * Centres the largest 4:3 rectangle in an output of any size, and maps pointer positions in that
 * output back through it to the mouse driver's 640 by 200 steps.
 */
#include "platform/host/letterbox.h"

#include <algorithm>

#include "platform/video.h"

namespace tolimbo {

ScreenArea fitFourByThree(int outputWidth, int outputHeight) {
    if (outputWidth <= 0 || outputHeight <= 0) return {};
    ScreenArea area;
    // An output wider than 4:3 keeps its full height and gets bars left and right; e.g. 1920x1080
    // gives width 4321 / 3 = 1440 and x = 240.
    if (static_cast<long>(outputWidth) * 3 > static_cast<long>(outputHeight) * 4) {
        area.height = outputHeight;
        area.width = static_cast<int>((static_cast<long>(outputHeight) * 4 + 1) / 3);
    } else {
        area.width = outputWidth;
        area.height = static_cast<int>((static_cast<long>(outputWidth) * 3 + 2) / 4);
    }
    // Rounding up can overshoot the output by one pixel, so each side is clamped.
    area.width = std::min(area.width, outputWidth);
    area.height = std::min(area.height, outputHeight);
    area.x = (outputWidth - area.width) / 2;
    area.y = (outputHeight - area.height) / 2;
    return area;
}

MousePosition pointerToDriverSteps(int x, int y, const ScreenArea& area) {
    if (area.width <= 0 || area.height <= 0) return {};
    // Pixel of the screen under the pointer, by the same nearest-neighbour
    // rule the picture is scaled with.
    long px = (static_cast<long>(x) - area.x) * kScreenWidth;
    long py = (static_cast<long>(y) - area.y) * kScreenHeight;
    // A pointer left of or above the area counts as pixel 0. A pointer past the far edge is
    // clamped to the last pixel below.
    px = px < 0 ? 0 : px / area.width;
    py = py < 0 ? 0 : py / area.height;
    MousePosition p;
    // Each screen pixel is two driver steps wide, so x is always even.
    p.x = static_cast<int>(std::clamp(px, 0L, static_cast<long>(kScreenWidth - 1))) * 2;
    p.y = static_cast<int>(std::clamp(py, 0L, static_cast<long>(kScreenHeight - 1)));
    return p;
}

}  // namespace tolimbo
