/*
 * Passes video memory between threads. offer drops unchanged frames on the program thread without
 * locking, then publishes the rest under the mutex with a new serial. takeNewer copies a frame
 * only when that serial has moved.
 */
#include "platform/sdl/frame_exchange.h"

#include <cstring>

namespace tolimbo {

bool sameFrame(const VideoMemory& a, const VideoMemory& b) {
    // Cells are compared byte by byte, so a 2-byte TextCell leaves no padding that could make
    // equal cells differ.
    static_assert(sizeof(TextCell) == 2, "cells are compared as bytes");
    return a.kind == b.kind && a.textWidth == b.textWidth && a.palette == b.palette &&
           a.background == b.background && a.cursorRow == b.cursorRow && a.cursorColumn == b.cursorColumn &&
           a.cursorVisible == b.cursorVisible && a.pixels == b.pixels &&
           std::memcmp(a.cells.data(), b.cells.data(), sizeof a.cells) == 0;
}

bool FrameExchange::offer(const VideoMemory& video) {
    // lastOffered_ and offeredOnce_ are used only here on the program thread, so they are read
    // before the lock is taken.
    if (offeredOnce_ && sameFrame(video, lastOffered_)) return false;
    lastOffered_ = video;
    offeredOnce_ = true;
    std::lock_guard lock(mutex_);
    frame_ = video;
    ++serial_;
    return true;
}

bool FrameExchange::takeNewer(VideoMemory& into, std::uint64_t& serial) {
    std::lock_guard lock(mutex_);
    // A caller whose serial starts at 0 matches the initial serial_, so nothing is taken before
    // the first offer.
    if (serial_ == serial) return false;
    into = frame_;
    serial = serial_;
    return true;
}

}  // namespace tolimbo
