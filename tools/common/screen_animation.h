#pragma once
// A run of screens as an animated GIF: the frames kept with their moments,
// each shown until the next, the last one held a while before it loops.
#include <string>
#include <vector>

#include "platform/video.h"
#include "tools/common/gif_writer.h"

namespace tolimbo {

class ScreenAnimation {
public:
    // A graphics screen shown from ms on; other screens are left out.
    void add(const VideoMemory& video, double ms);
    std::size_t frames() const { return frames_.size(); }
    // Writes the GIF; the last frame stays holdMs before the animation starts again.
    bool write(const std::string& path, double holdMs) const;

private:
    std::vector<GifFrame> frames_;
    std::vector<double> times_;
};

}  // namespace tolimbo
