#pragma once
// When a host that shows drawing as it happens (the desktop window, the
// browser page, the gallery's recorded frames) shows the screen, and how long
// the drawing rests: one rule for all of them, so a child sees the same pace
// and the same motion everywhere. Time is passed in (seconds, any steady
// origin), so the rule runs as well on a real clock as on a virtual one.
//
// The screen is shown
//   - before each rest the drawing pace calls for, so strokes appear as drawn;
//   - at a wait on the clock or for a person, once a display frame has passed
//     since it was last shown;
//   - while a moving picture's motion lasts, at the motion's steps only, each
//     a frame at least after the last: every step is seen, and no half-moved
//     copy (a block taken away and not yet put back) ever is, so an xor put
//     never flickers.
#include "platform/host/drawing_pace.h"

namespace tolimbo {

struct WindowPaceFigures {
    // The display's refresh: the screen is shown at most this often while
    // drawing, and a motion's steps are at least this far apart.
    double frameSeconds;
    // Rests shorter than this are saved up rather than taken one by one.
    double shortestRestSeconds;
    // Share of the plotting and painting pace charged while a picture
    // repeats a small stroke hundreds of times, or the key panel is drawn
    // (Pacer::quickStrokes).
    double quickStrokeShare;
    // One pass of a counted busy loop.
    double busyLoopPassSeconds;
};

// Quick strokes: rain's 420 flickers (27,720 pixels plotted), the snow's 180
// flakes (21,664, and 2,795 painted for the snowman) and the grass's 300
// blades (28,754) would take 7, 6 and 7 seconds at the plotting pace; at 0.4
// of it the pictures take 2.7, 3.0 and 2.8 s (tolimbo-gallery's times.txt).
// The key panel a click brings up (26 letters, about 1.4 s of work) shows in
// 0.7 s at level 5 and 0.8 s at level 6 with the typed word drawn again
// (tolimbo-pace).
// Busy loops: half a millisecond a pass, so the airplane's take-off (1,444
// passes) adds 0.7 s and its landing (4,144) 2.1 s, the plane seen speeding
// up and slowing down.
constexpr WindowPaceFigures kWindowPace{
    .frameSeconds = 1.0 / 60,
    .shortestRestSeconds = 0.004,
    .quickStrokeShare = 0.4,
    .busyLoopPassSeconds = 0.0005,
};

class WindowPace {
public:
    explicit WindowPace(const WindowPaceFigures& figures = kWindowPace, const PaceModel& model = kOldMachinePace);

    // Work of each kind done at time now: how long the drawing must rest, 0
    // when it need not (or the rest is too short to be worth taking yet).
    // Show the screen first when showBeforeRest().
    double plotted(int pixels, double now);
    double copied(int left, int width, int rows, double now);
    double painted(int pixels, int paintedBefore, double now);
    // A counted busy loop lasts its passes' time, shown or not.
    double countedLoop(int passes) const;
    void quickStrokes(bool on) { strokeShare_ = on ? figures_.quickStrokeShare : 1.0; }

    bool showBeforeRest() const { return !inMotion_; }
    // At a wait (on the clock, or for a person) at time now.
    bool showAtWait(double now) const { return !inMotion_ && now - lastShown_ >= figures_.frameSeconds; }
    // A step of a motion is whole at time now: how long to wait before
    // showing it, so the step before it stays a frame on the screen.
    double motionStep(double now);
    // The motion is over: show the screen, and from now on as it goes again.
    void motionEnded();
    bool inMotion() const { return inMotion_; }

    // The host showed the screen at time now.
    void shown(double now) { lastShown_ = now; }

    const WindowPaceFigures& figures() const { return figures_; }

private:
    double rest(double workSeconds, double now);

    WindowPaceFigures figures_;
    PaceModel model_;
    DrawingPace pace_;
    double strokeShare_ = 1.0;
    double lastShown_ = -1e9;
    double nextStepAt_ = -1e9;  // a motion's next step is shown no sooner
    bool inMotion_ = false;
};

}  // namespace tolimbo
