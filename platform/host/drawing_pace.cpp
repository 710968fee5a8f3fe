#include "platform/host/drawing_pace.h"

#include <algorithm>

namespace tolimbo {

double paintCharge(int pixels, int paintedBefore, double fullPixels, double farShare) {
    double full = std::clamp(fullPixels - paintedBefore, 0.0, static_cast<double>(pixels));
    return full + (pixels - full) * farShare;
}

DrawingPace::DrawingPace(double pixelsPerSecond, double burstPixels)
    : rate_(pixelsPerSecond), burst_(burstPixels), budget_(burstPixels) {}

double DrawingPace::charge(double pixels, double now) {
    if (started_) budget_ = std::min(burst_, budget_ + (now - last_) * rate_);
    started_ = true;
    last_ = now;
    budget_ -= pixels;
    return budget_ < 0 ? -budget_ / rate_ : 0.0;
}

}  // namespace tolimbo
