/*
 * Finds the rectangle of the frame image that changed between two frames, and writes only that
 * part into a 32-bit surface with nearest-neighbour scaling. changedPart compares whole rows with
 * memcmp and narrows each differing row from both ends. scaleInto maps the part's source edges to
 * output edges with outputStart, so neighbouring parts meet without gaps or overlap. It builds one
 * output row for each source row and copies it to every output row that samples it, then returns
 * the surface rectangle for the caller to update.
 */
#include "platform/host/frame_scale.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace tolimbo {

namespace {

// First output position whose source position (out * size / span) is at
// least `source`: where source pixel `source` begins on the output.
int outputStart(int source, int size, int span) {
    // Ceiling division done in long long so source * span cannot overflow; e.g. source 1, size
    // 320, span 640 gives (640 + 319) / 320 = 2, and output 2 samples 2 * 320 / 640 = 1.
    return static_cast<int>((static_cast<long long>(source) * span + size - 1) / size);
}

}  // namespace

FrameRect changedPart(const FrameImage& before, const FrameImage& now) {
    // When the sizes differ no row can be compared, so the whole new image counts as changed.
    if (before.width != now.width || before.height != now.height || before.pixels.size() != now.pixels.size())
        return {0, 0, now.width, now.height};
    // The box starts inverted so that the first differing row sets it; bottom stays -1 when no row
    // differs.
    int top = now.height, bottom = -1, left = now.width, right = -1;
    for (int y = 0; y < now.height; ++y) {
        const std::uint32_t* a = before.pixels.data() + static_cast<std::size_t>(y) * now.width;
        const std::uint32_t* b = now.pixels.data() + static_cast<std::size_t>(y) * now.width;
        if (std::memcmp(a, b, sizeof(std::uint32_t) * static_cast<std::size_t>(now.width)) == 0) continue;
        top = std::min(top, y);
        bottom = y;
        // memcmp found a difference in this row, so both scans stop inside it before running off
        // either end.
        int l = 0;
        while (a[l] == b[l]) ++l;
        int r = now.width - 1;
        while (a[r] == b[r]) --r;
        left = std::min(left, l);
        right = std::max(right, r);
    }
    // Nothing differed: an empty all-zero rectangle.
    if (bottom < 0) return {};
    return {left, top, right - left + 1, bottom - top + 1};
}

FrameRect scaleInto(const FrameImage& image, const FrameRect& part, const ScreenArea& area, std::uint32_t orMask,
                    std::uint8_t* surface, int pitch) {
    // An empty part, or an image or area of zero size, writes nothing.
    if (part.empty() || image.width <= 0 || image.height <= 0 || area.width <= 0 || area.height <= 0) return {};
    const int x0 = outputStart(part.x, image.width, area.width);
    const int x1 = outputStart(part.x + part.width, image.width, area.width);
    const int y0 = outputStart(part.y, image.height, area.height);
    const int y1 = outputStart(part.y + part.height, image.height, area.height);
    // When scaling down, a part narrower than one output pixel can map to no output column or row.
    if (x1 <= x0 || y1 <= y0) return {};
    std::vector<std::uint32_t> row(static_cast<std::size_t>(x1 - x0));
    // -1 matches no source row, so the first output row is always built.
    int builtFor = -1;
    for (int oy = y0; oy < y1; ++oy) {
        // Source row sampled by output row oy; e.g. an image 200 high in an area 600 high maps
        // output rows 3, 4 and 5 to source row 1.
        const int sy = static_cast<int>(static_cast<long long>(oy) * image.height / area.height);
        // Output rows of one source row are the same: build it once, copy it on.
        if (sy != builtFor) {
            const std::uint32_t* src = image.pixels.data() + static_cast<std::size_t>(sy) * image.width;
            for (int ox = x0; ox < x1; ++ox)
                row[static_cast<std::size_t>(ox - x0)] =
                    src[static_cast<long long>(ox) * image.width / area.width] | orMask;
            builtFor = sy;
        }
        // The byte offset is the area origin plus the part's output start, at 4 bytes a pixel;
        // pitch can exceed the row's width in bytes.
        std::memcpy(surface + static_cast<std::size_t>(area.y + oy) * pitch +
                        static_cast<std::size_t>(area.x + x0) * sizeof(std::uint32_t),
                    row.data(), row.size() * sizeof(std::uint32_t));
    }
    return {area.x + x0, area.y + y0, x1 - x0, y1 - y0};
}

}  // namespace tolimbo
