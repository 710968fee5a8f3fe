/*
 * Turns drawing work into rests through DrawingPace, and spaces a motion's steps at least one
 * frame apart.
 */
#include "platform/host/window_pace.h"

#include <algorithm>

namespace tolimbo {

WindowPace::WindowPace(const WindowPaceFigures& figures, const PaceModel& model)
    : figures_(figures), model_(model), pace_(model) {}

double WindowPace::rest(double workSeconds, double now) {
    const double r = pace_.charge(workSeconds, now);
    // Any rest below shortestRestSeconds is reported as no rest.
    return r >= figures_.shortestRestSeconds ? r : 0.0;
}

double WindowPace::plotted(int pixels, double now) {
    // Plotting and painting are scaled by strokeShare_ (1, or quickStrokeShare while quick strokes
    // are on), but copying is not.
    return rest(strokeShare_ * plottedSeconds(model_, pixels), now);
}

double WindowPace::copied(int left, int width, int rows, double now) {
    return rest(copiedSeconds(model_, left, width, rows), now);
}

double WindowPace::painted(int pixels, int paintedBefore, double now) {
    return rest(strokeShare_ * paintedSeconds(model_, pixels, paintedBefore), now);
}

double WindowPace::countedLoop(int passes) const {
    return passes > 0 ? passes * figures_.busyLoopPassSeconds : 0.0;
}

double WindowPace::motionStep(double now) {
    inMotion_ = true;
    // If the step comes early it waits for its slot; if late, it waits 0 and the next slot is a
    // frame from now. E.g. nextStepAt_ 10.0 and now 9.99 give a wait of 0.01 and a next slot at
    // 10.0 + 1/60.
    const double wait = std::max(0.0, nextStepAt_ - now);
    nextStepAt_ = now + wait + figures_.frameSeconds;
    return wait;
}

void WindowPace::motionEnded() {
    inMotion_ = false;
    // A time far in the past, so the next motion's first step waits 0.
    nextStepAt_ = -1e9;
}

}  // namespace tolimbo
