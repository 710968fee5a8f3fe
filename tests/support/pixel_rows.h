#pragma once
// Pixel regions as rows of digits (pixel indices), so that a test shows the
// shape it expects.
#include <string>
#include <vector>

#include "platform/video.h"

namespace tolimbo {

using Rows = std::vector<std::string>;

// The pixels of the w x h region at (x, y), one string of digits per row.
inline Rows pixelRows(const VideoMemory& video, int x, int y, int w, int h) {
    Rows rows;
    for (int j = 0; j < h; ++j) {
        std::string row;
        for (int i = 0; i < w; ++i) row += static_cast<char>('0' + video.pixel(x + i, y + j));
        rows.push_back(row);
    }
    return rows;
}

}  // namespace tolimbo
