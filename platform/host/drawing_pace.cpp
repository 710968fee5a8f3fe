/*
 * Cost formulas for each kind of screen work, and a budget that turns the seconds charged into
 * rests.
 */
#include "platform/host/drawing_pace.h"

#include <algorithm>

namespace tolimbo {

double plottedSeconds(const PaceModel& model, int pixels) { return pixels / model.plottedPixelsPerSecond; }

double copiedSeconds(const PaceModel& model, int left, int width, int rows) {
    if (width <= 0 || rows <= 0) return 0;
    // Bytes touched at four pixels a byte: left 3 with width 2 spans bytes 0 and 1, so it costs 2
    // bytes for 2 pixels.
    const int bytesPerRow = (left + width - 1) / 4 - left / 4 + 1;
    return static_cast<double>(bytesPerRow) * rows / model.copiedBytesPerSecond;
}

double paintedSeconds(const PaceModel& model, int pixels, int paintedBefore) {
    // Only the pixels still within the fill's first paintFullPixels cost full time; the rest cost
    // paintFarShare of it.
    const double full = std::clamp(model.paintFullPixels - paintedBefore, 0.0, static_cast<double>(pixels));
    return (full + (pixels - full) * model.paintFarShare) / model.plottedPixelsPerSecond;
}

DrawingPace::DrawingPace(const PaceModel& model) : model_(model), budget_(model.burstSeconds) {}

double DrawingPace::charge(double seconds, double now) {
    // The budget refills one second per second since the last charge, up to burstSeconds. A
    // negative budget is the rest owed.
    if (started_) budget_ = std::min(model_.burstSeconds, budget_ + (now - last_));
    started_ = true;
    last_ = now;
    budget_ -= seconds;
    return budget_ < 0 ? -budget_ : 0.0;
}

}  // namespace tolimbo
