#include "tools/common/screen_animation.h"

#include <algorithm>
#include <cmath>

namespace tolimbo {

namespace {

// The sixteen CGA colours serve both graphics palettes and any background.
std::vector<std::uint32_t> cgaTable() { return {std::begin(kCgaColours), std::end(kCgaColours)}; }

std::uint8_t cgaIndex(std::uint32_t rgb) {
    const auto* found = std::find(std::begin(kCgaColours), std::end(kCgaColours), rgb);
    return static_cast<std::uint8_t>(found == std::end(kCgaColours) ? 0 : found - std::begin(kCgaColours));
}

}  // namespace

void ScreenAnimation::add(const VideoMemory& video, double ms) {
    if (video.kind != ScreenKind::graphics) return;
    std::uint8_t colourOf[4];
    for (std::uint8_t i = 0; i < 4; ++i) colourOf[i] = cgaIndex(graphicsRgb(video, i));
    GifFrame frame;
    frame.colours.resize(video.pixels.size());
    std::transform(video.pixels.begin(), video.pixels.end(), frame.colours.begin(),
                   [&](std::uint8_t p) { return colourOf[p & 3]; });
    frames_.push_back(std::move(frame));
    times_.push_back(ms);
}

bool ScreenAnimation::write(const std::string& path, double holdMs) const {
    if (frames_.empty()) return false;
    std::vector<GifFrame> out = frames_;
    // Delays from the rounded moments, so hundredths lost in one frame are
    // made up in the next and the whole keeps its length.
    auto hundredths = [](double ms) { return static_cast<long>(std::lround(ms / 10.0)); };
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double next = i + 1 < out.size() ? times_[i + 1] : times_[i] + holdMs;
        // Browsers show delays under 2 hundredths as 10: never ask for less.
        out[i].centiseconds = static_cast<int>(std::max(2L, hundredths(next) - hundredths(times_[i])));
    }
    return writeAnimatedGif(path, kScreenWidth, kScreenHeight, cgaTable(), out);
}

}  // namespace tolimbo
