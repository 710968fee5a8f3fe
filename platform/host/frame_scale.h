#pragma once
// Nearest-neighbour scaling of the frame image into a 32-bit window surface,
// only the part that changed: a letter drawn costs the rows it touches, even on
// a 4K screen, and a still screen costs nothing.
#include <cstdint>

#include "platform/host/frame_image.h"
#include "platform/host/letterbox.h"

namespace tolimbo {

struct FrameRect {
    int x = 0, y = 0, width = 0, height = 0;
    bool empty() const { return width <= 0 || height <= 0; }
    friend bool operator==(const FrameRect&, const FrameRect&) = default;
};

// The smallest rectangle holding every pixel of `now` that differs from
// `before`: all of `now` when their sizes differ, empty when nothing changed.
FrameRect changedPart(const FrameImage& before, const FrameImage& now);

// Writes `part` of the image, scaled to `area` (nearest neighbour), into a
// surface of 32-bit pixels with `pitch` bytes a row; orMask is or-ed into
// every pixel (an opaque alpha). Returns the surface rectangle written.
FrameRect scaleInto(const FrameImage& image, const FrameRect& part, const ScreenArea& area, std::uint32_t orMask,
                    std::uint8_t* surface, int pitch);

}  // namespace tolimbo
