#pragma once
// The SDL host's tunable figures, kept together so they are changed in one place.
namespace tolimbo::sdl_tuning {

// Drawing pace: pixels the screen services may plot per second, and how many
// may go at once after a rest. A word ("apple": 1,243 pixels of strokes and
// paint) takes about a quarter of a second; a still picture one to two ("apple"
// 4,379 pixels, "house" 7,492). Measured figures in docs/DEVELOPING.md.
constexpr double kPixelsPerSecond = 4000;
constexpr double kBurstPixels = 300;
// Blocks put back and characters printed on the graphics screen: the old
// machine copied them as whole bytes, far faster than it plotted. A whole
// screen's worth a second; a copy of the level-1 letter takes 20 ms.
constexpr double kCopiedPixelsPerSecond = 64000;
// A flood fill is charged in full for its first pixels, then at a fraction:
// the fills of most pictures keep their pace, while a wall or a sky of tens of
// thousands of pixels takes a few seconds instead of ten.
constexpr double kPaintFullPixels = 4000;
constexpr double kPaintFarShare = 0.1;
// Rests shorter than this are saved up rather than slept one by one.
constexpr double kShortestRestSeconds = 0.004;

// A busy wait's idle(): a short sleep, so waiting costs next to no processor time.
constexpr int kIdleSleepMicroseconds = 2000;
// While the program waits for a key or a click: the rest between polls (a
// person does not notice 15 ms).
constexpr int kInputPollMicroseconds = 15000;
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
