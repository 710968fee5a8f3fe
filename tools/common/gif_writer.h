#pragma once
// Animated GIFs of the screen, through giflib: a looping animation whose
// frames are images of indices into one small colour table. Every frame after
// the first stores only the rectangle that changed since the one before, so a
// ball crossing the screen costs a few kilobytes, not a screen a frame.
#include <cstdint>
#include <string>
#include <vector>

namespace tolimbo {

struct GifFrame {
    std::vector<std::uint8_t> colours;  // width x height indices into the colour table, row by row
    int centiseconds = 0;               // how long the frame stays (GIF delays are hundredths)
};

// colourTable: 0xRRGGBB, 2 to 256 entries. Frames of the wrong size, or
// indices past the table, make it fail; so does a file it cannot write.
bool writeAnimatedGif(const std::string& path, int width, int height, const std::vector<std::uint32_t>& colourTable,
                      const std::vector<GifFrame>& frames);

}  // namespace tolimbo
