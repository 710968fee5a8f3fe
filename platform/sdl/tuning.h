#pragma once
// The SDL host's tunable figures, kept together so they are changed in one place.
namespace tolimbo::sdl_tuning {

// Drawing pace: the window draws at the old machine's pace, work by work, as
// platform/drawing_pace.h charges it (kOldMachinePace, with its reasons; the
// times it gives are in docs/DEVELOPING.md and printed by tolimbo-pace).

// Quick strokes: rain's 420 flickers (27,720 pixels plotted), the snow's 180
// flakes (21,664, and 2,795 painted for the snowman) and the grass's 300
// blades (28,754) would take 7, 6 and 7 seconds at the plotting pace; at
// this share of it they take 2.8, 2.9 and 2.9 (pixels counted as each
// picture charges them to the pacer on the headless host).
constexpr double kQuickStrokeShare = 0.4;

// Rests shorter than this are saved up rather than slept one by one.
constexpr double kShortestRestSeconds = 0.004;

// One pass of a counted busy loop (the airplane's take-off and landing runs):
// half a millisecond, so the take-off's 1,444 passes add 0.7 s and the
// landing's 4,144 add 2.1 s, the plane seen speeding up and slowing down.
constexpr double kBusyLoopPassSeconds = 0.0005;

// A busy wait's idle(): a short sleep, so waiting costs next to no processor time.
constexpr int kIdleSleepMicroseconds = 2000;
// While the program waits for a key or a click it sleeps until input comes or
// the window asks it to end; it also wakes this often, to keep a silent
// speaker's timer current (one wake-up a second costs nothing measurable).
constexpr double kPersonWaitSeconds = 1.0;
// The presenting thread sleeps until an event, a new frame or the next blink
// of the text cursor; on a still screen it also wakes this often (a safety
// net: every change wakes it anyway).
constexpr int kStillScreenWaitMs = 1000;
// Video memory is offered to the screen at most this often while the program runs.
constexpr double kFrameSeconds = 1.0 / 60;

// Text screen: the cursor line and blinking characters change phase together
// (as the colour adapter's character blink: 16 frames of 60 Hz).
constexpr double kCursorBlinkSeconds = 0.267;
constexpr double kTextBlinkSeconds = kCursorBlinkSeconds;

// Speaker: a band-limited square wave (platform/square_wave.h) at a soft
// level, about -18 dB of full scale.
constexpr int kSampleRate = 44100;
constexpr int kSpeakerAmplitude = 4000;  // of 32767

// Keys the type-ahead buffer holds, like the PC's; more are dropped.
constexpr int kTypeAheadKeys = 15;

// After the window's close button: how long the program has to end by itself
// on the Alt-Q it was sent before it is ended outright.
constexpr double kCloseGraceSeconds = 8.0;

// Window size when not full screen: the 320x200 screen at three times, 4:3.
constexpr int kWindowWidth = 960;
constexpr int kWindowHeight = 720;

}  // namespace tolimbo::sdl_tuning
