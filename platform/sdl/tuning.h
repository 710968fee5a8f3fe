#pragma once
// The SDL host's tunable figures, kept together so they are changed in one place.
namespace tolimbo::sdl_tuning {

// Drawing pace and when the screen is shown while drawing: the rule and
// figures every window host shares (platform/host/window_pace.h, on the old
// machine's pace of platform/host/drawing_pace.h; the times they give are in
// docs/DEVELOPING.md and printed by tolimbo-pace).

// A busy wait's idle(): a short sleep, so waiting costs next to no processor time.
constexpr int kIdleSleepMicroseconds = 2000;
// A pause sleeps in slices this long at most, so frames are offered and a
// request to end is heard while it lasts.
constexpr double kPauseSliceSeconds = 0.01;
// While the program waits for a key or a click it sleeps until input comes or
// the window asks it to end; it also wakes this often, to keep a silent
// speaker's timer current (one wake-up a second costs nothing measurable).
constexpr double kPersonWaitSeconds = 1.0;
// The presenting thread sleeps until an event, a new frame or the next blink
// of the text cursor; on a still screen it also wakes this often (a safety
// net: every change wakes it anyway).
constexpr int kStillScreenWaitMs = 1000;

// Text screen: the cursor line and blinking characters change phase together
// (as the colour adapter's character blink: 16 frames of 60 Hz).
constexpr double kCursorBlinkSeconds = 0.267;
constexpr double kTextBlinkSeconds = kCursorBlinkSeconds;

// Speaker: a band-limited square wave (platform/square_wave.h) at a soft
// level, about -18 dB of full scale.
constexpr int kSampleRate = 44100;
constexpr int kSpeakerAmplitude = 4000;  // of 32767
// The audio device is closed after this long with nothing to play, and opened
// again when a tune comes: a child pressing key after key keeps it open, and
// a program waiting for a key costs no audio wake-ups (an open device's
// thread wakes at every 12 ms buffer, even paused). A tone's end fades out
// well before.
constexpr double kSpeakerQuietSeconds = 3.0;

// Keys the type-ahead buffer holds, like the PC's; more are dropped.
constexpr int kTypeAheadKeys = 15;

// After the window's close button: how long the program has to end by itself
// on the Alt-Q it was sent before it is ended outright.
constexpr double kCloseGraceSeconds = 8.0;

// Window size when not full screen: the 320x200 screen at three times, 4:3.
constexpr int kWindowWidth = 960;
constexpr int kWindowHeight = 720;

}  // namespace tolimbo::sdl_tuning
