#include "tools/common/window_frames.h"

#include <algorithm>

#include "platform/host/pc_clock.h"
#include "platform/sdl/tuning.h"

namespace tolimbo {

namespace {

bool sameScreen(const VideoMemory& a, const VideoMemory& b) {
    if (a.kind != b.kind || a.palette != b.palette || a.background != b.background) return false;
    if (a.kind == ScreenKind::graphics) return a.pixels == b.pixels;
    return a.textWidth == b.textWidth && a.cursorRow == b.cursorRow && a.cursorColumn == b.cursorColumn &&
           a.cursorVisible == b.cursorVisible &&
           std::equal(a.cells.begin(), a.cells.end(), b.cells.begin(),
                      [](const TextCell& x, const TextCell& y) { return x.ch == y.ch && x.attr == y.attr; });
}

}  // namespace

WindowFrames::WindowFrames(HeadlessHost& host, FrameSink frame)
    : host_(host),
      frame_(std::move(frame)),
      pace_(kOldMachinePace),
      savedIdleStep_(host.idleStepMs) {
    host_.pacer = this;
    host_.afterIdle = [this](HeadlessHost&) { atIdle(); };
    // The window's busy waits rest this long between clock reads.
    host_.idleStepMs = sdl_tuning::kIdleSleepMicroseconds / 1000.0;
}

WindowFrames::~WindowFrames() {
    host_.pacer = nullptr;
    host_.afterIdle = nullptr;
    host_.idleStepMs = savedIdleStep_;
}

void WindowFrames::offer() {
    lastOffer_ = seconds();
    if (offeredOnce_ && sameScreen(last_, host_.video)) return;
    last_ = host_.video;
    offeredOnce_ = true;
    if (frame_) frame_(last_, host_.elapsedMs());
}

void WindowFrames::atIdle() {
    if (!inMotion_ && seconds() - lastOffer_ >= sdl_tuning::kFrameSeconds) offer();
}

void WindowFrames::charge(double workSeconds) {
    const double rest = pace_.charge(workSeconds, seconds());
    if (rest < sdl_tuning::kShortestRestSeconds) return;
    if (!inMotion_) offer();
    host_.advanceMs(rest * 1000.0);
}

void WindowFrames::plotted(int pixels) { charge(strokeShare_ * plottedSeconds(kOldMachinePace, pixels)); }

void WindowFrames::copied(int left, int width, int rows) {
    charge(copiedSeconds(kOldMachinePace, left, width, rows));
}

void WindowFrames::painted(int pixels, int paintedBefore) {
    charge(paintedSeconds(kOldMachinePace, pixels, paintedBefore));
}

void WindowFrames::countedLoop(int passes) { host_.advanceMs(passes * sdl_tuning::kBusyLoopPassSeconds * 1000.0); }

void WindowFrames::motionStep() {
    inMotion_ = true;
    ++motionSteps_;
    const double wait = lastStep_ + sdl_tuning::kFrameSeconds - seconds();
    if (lastStep_ >= 0 && wait > 0) host_.advanceMs(wait * 1000.0);
    offer();
    lastStep_ = seconds();
}

void WindowFrames::motionEnded() {
    inMotion_ = false;
    lastStep_ = -1;
    offer();
}

}  // namespace tolimbo
