#pragma once
// Thins a stream of frames to at most one per interval, as a person looking at
// a sequence needs it: each frame kept is the one the screen showed at its
// moment, and the last frame is always kept.
#include <functional>

#include "platform/video.h"

namespace tolimbo {

class FrameSampler {
public:
    using Sink = std::function<void(const VideoMemory&, double ms)>;
    FrameSampler(double intervalMs, Sink sink) : intervalMs_(intervalMs), sink_(std::move(sink)) {}

    // A new frame, shown from ms on (times never go back).
    void add(const VideoMemory& video, double ms);
    // Hands on the frame still held back; call once the stream has ended.
    void finish();
    int kept() const { return kept_; }

private:
    double intervalMs_;
    Sink sink_;
    VideoMemory pending_;
    double pendingMs_ = 0;
    bool havePending_ = false;
    double lastKeptMs_ = 0;
    int kept_ = 0;
    void keep(double ms);
};

}  // namespace tolimbo
