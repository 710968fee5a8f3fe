#include "tools/common/frame_sampler.h"

#include <algorithm>

namespace tolimbo {

void FrameSampler::keep(double ms) {
    sink_(pending_, ms);
    lastKeptMs_ = ms;
    havePending_ = false;
    ++kept_;
}

void FrameSampler::add(const VideoMemory& video, double ms) {
    if (havePending_) {
        // The held frame is kept if the screen still showed it when its turn came.
        const double turn = kept_ == 0 ? pendingMs_ : std::max(pendingMs_, lastKeptMs_ + intervalMs_);
        if (turn < ms) keep(turn);
    }
    pending_ = video;
    pendingMs_ = ms;
    havePending_ = true;
}

void FrameSampler::finish() {
    if (havePending_) keep(kept_ == 0 ? pendingMs_ : std::max(pendingMs_, lastKeptMs_ + intervalMs_));
}

}  // namespace tolimbo
