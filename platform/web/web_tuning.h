#pragma once
// Every tunable figure of the web host, with its reason.
namespace tolimbo::web_tuning {

// Drawing pace and when the canvas is refreshed while drawing: the desktop
// window's rule and figures (platform/host/window_pace.h), so a child sees the
// same pace and the same motion in the browser.
// A busy wait on the clock (a pause) rests this long per poll: short enough
// that pauses keep their length to a few milliseconds.
constexpr double kIdleRestSeconds = 0.002;
// A pause rests in slices this long at most, so the canvas is refreshed and
// the speaker kept in time while it lasts.
constexpr double kPauseSliceSeconds = 0.01;
// A wait for the person rests until a key or click, or this long at most (the
// clock is looked at again, for the text cursor's blink and the tune player).
constexpr double kInputWaitSeconds = 0.25;

// The test mode's virtual clock: what one poll of a busy wait lets pass.
constexpr double kVirtualIdleSeconds = 0.01;

constexpr int kTypeAheadKeys = 15;       // as the PC's keyboard buffer
constexpr int kSpeakerAmplitude = 4000;  // of 32767, as the desktop window

}  // namespace tolimbo::web_tuning
