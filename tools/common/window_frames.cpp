/*
 * Runs the headless host at the window's pace. The constructor installs the object on the host as
 * its pacer, its after-idle callback and its pause hook. WindowPace decides how long each drawing
 * step rests and when a frame is due, and rest advances the host's virtual clock by that time.
 * offer passes a copy of the video memory to the sink only when it differs from the last copy
 * offered. The destructor clears the three hooks and restores the idle step, so the host must
 * outlive this object.
 */
#include "tools/common/window_frames.h"

#include <algorithm>

#include "platform/host/pc_clock.h"
#include "platform/sdl/tuning.h"

namespace tolimbo {

namespace {

// Two screens match only when kind and colours agree; graphics screens then compare only pixels,
// and text screens compare the width, the cursor and each cell's character and attribute.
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
    : host_(host), frame_(std::move(frame)), savedIdleStep_(host.idleStepMs) {
    host_.pacer = this;
    host_.afterIdle = [this](HeadlessHost&) { atIdle(); };
    // The window's busy waits rest this long between clock reads.
    host_.idleStepMs = sdl_tuning::kIdleSleepMicroseconds / 1000.0;
    // Pauses as the window waits them: whole ticks, idling as it goes.
    host_.pauseHook = [this](double pause) {
        // The pause is rounded to whole ticks and then idled away in virtual time; every idle runs
        // atIdle, so frames can still be offered during the pause.
        const double until = host_.elapsedMs() + tickRoundedPause(pause) * 1000.0;
        while (host_.elapsedMs() < until) host_.idle();
        return true;
    };
}

WindowFrames::~WindowFrames() {
    host_.pacer = nullptr;
    host_.afterIdle = nullptr;
    host_.pauseHook = nullptr;
    host_.idleStepMs = savedIdleStep_;
}

void WindowFrames::offer() {
    window_.shown(seconds());
    // The first offer always reaches the sink; later ones are dropped while the screen is
    // unchanged, but window_.shown is still told in either case.
    if (offeredOnce_ && sameScreen(last_, host_.video)) return;
    last_ = host_.video;
    offeredOnce_ = true;
    if (frame_) frame_(last_, host_.elapsedMs());
}

void WindowFrames::atIdle() {
    if (window_.showAtWait(seconds())) offer();
}

void WindowFrames::rest(double seconds) {
    // A zero or negative rest neither offers a frame nor moves the clock.
    if (seconds <= 0) return;
    if (window_.showBeforeRest()) offer();
    host_.advanceMs(seconds * 1000.0);
}

void WindowFrames::plotted(int pixels) { rest(window_.plotted(pixels, seconds())); }

void WindowFrames::copied(int left, int width, int rows) { rest(window_.copied(left, width, rows, seconds())); }

void WindowFrames::painted(int pixels, int paintedBefore) {
    rest(window_.painted(pixels, paintedBefore, seconds()));
}

void WindowFrames::countedLoop(int passes) { rest(window_.countedLoop(passes)); }

void WindowFrames::motionStep() {
    ++motionSteps_;
    // Unlike rest, a motion step always advances the clock by its own time and then offers the
    // screen, with no check from showBeforeRest.
    host_.advanceMs(window_.motionStep(seconds()) * 1000.0);
    offer();
}

void WindowFrames::motionEnded() {
    window_.motionEnded();
    offer();
}

}  // namespace tolimbo
