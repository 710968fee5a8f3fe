#pragma once
// Hands video memory from the program thread to the thread that shows it.
// The program keeps writing its own VideoMemory; at its pacing points it
// offers a copy, and the presenter takes the newest copy when it draws.
#include <cstdint>
#include <mutex>

#include "platform/video.h"

namespace tolimbo {

class FrameExchange {
public:
    // Program thread. Copies the video memory when it differs from the last
    // offer; true when it did.
    bool offer(const VideoMemory& video);
    // Presenting thread. Copies the newest frame into `into` when it is newer
    // than `serial` (updated); false when there is nothing new.
    bool takeNewer(VideoMemory& into, std::uint64_t& serial);

private:
    VideoMemory lastOffered_;  // program thread only
    bool offeredOnce_ = false;
    std::mutex mutex_;
    VideoMemory frame_;
    std::uint64_t serial_ = 0;
};

bool sameFrame(const VideoMemory& a, const VideoMemory& b);

}  // namespace tolimbo
