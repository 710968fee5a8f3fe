#include "platform/sdl/program_side.h"

#include <algorithm>
#include <ctime>
#include <thread>

#include "platform/host/pc_clock.h"
#include "platform/sdl/tuning.h"

namespace tolimbo {

namespace {

void sleepSeconds(double s) { std::this_thread::sleep_for(std::chrono::duration<double>(s)); }

}  // namespace

ProgramSide::ProgramSide(VideoMemory& video, FrameExchange& frames, KeyBuffer& keys, MouseState& mouse,
                         SdlSpeaker& speaker, EndRequest& end, WakeSignal& wake, std::function<void()> endProgram,
                         std::function<void()> wakePresenter)
    : video_(video),
      frames_(frames),
      keys_(keys),
      mouse_(mouse),
      speaker_(speaker),
      end_(end),
      wake_(wake),
      endProgram_(std::move(endProgram)),
      wakePresenter_(std::move(wakePresenter)),
      start_(std::chrono::steady_clock::now()) {}

double ProgramSide::seconds() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
}

void ProgramSide::offerFrame() {
    if (frames_.offer(video_)) wakePresenter_();
    window_.shown(seconds());
}

void ProgramSide::checkEnd() {
    bool endNow = end_.now.load();
    if (!endNow && end_.closed.load()) {
        auto nowMs = std::chrono::duration_cast<std::chrono::milliseconds>(
                         std::chrono::steady_clock::now().time_since_epoch())
                         .count();
        endNow = nowMs - end_.closedAtMs.load() > static_cast<std::int64_t>(sdl_tuning::kCloseGraceSeconds * 1000);
    }
    // Once only: the program may wait again while it unwinds.
    if (endNow && endProgram_ && !endCalled_) {
        endCalled_ = true;
        offerFrame();
        endProgram_();
    }
}

// The work common to every wait: keep the screen and the speaker up to
// date, then act on a request to end.
void ProgramSide::between(bool rest) {
    if (rest) std::this_thread::sleep_for(std::chrono::microseconds(sdl_tuning::kIdleSleepMicroseconds));
    if (window_.showAtWait(seconds())) offerFrame();
    speaker_.keepInTime();
    checkEnd();
}

std::optional<KeyEntry> ProgramSide::readKey() {
    std::optional<KeyEntry> key = keys_.pop();
    if (key) return key;
    // A program polling the keyboard in a tight loop is waiting for a key:
    // let it rest as a busy wait on the clock does (unless its next idle()
    // waits for the person anyway).
    double t = seconds();
    bool tight = t - lastEmptyPoll_ < 0.001;
    lastEmptyPoll_ = t;
    between(tight && !waitingForPerson_);
    return keys_.pop();
}

void ProgramSide::showPointer() {
    mouse_.pointerLevel.fetch_add(1);
    wakePresenter_();
}

void ProgramSide::hidePointer() {
    mouse_.pointerLevel.fetch_sub(1);
    wakePresenter_();
}

bool ProgramSide::reset() {
    mouse_.pointerLevel.store(-1);
    for (auto& p : mouse_.presses) p.store(0);
    wakePresenter_();
    return true;  // a desktop has a pointing device
}

int ProgramSide::takePresses(MouseButton button) {
    return mouse_.presses[static_cast<int>(button)].exchange(0);
}

TimeOfDay ProgramSide::now() {
    auto wall = std::chrono::system_clock::now();
    std::time_t t = std::chrono::system_clock::to_time_t(wall);
    std::tm local{};
    localtime_r(&t, &local);
    std::chrono::duration<double> sinceSecond = wall - std::chrono::system_clock::from_time_t(t);
    double seconds = (local.tm_hour * 60 + local.tm_min) * 60 + local.tm_sec + sinceSecond.count();
    return timeOfDayAtLastTick(std::clamp(seconds, 0.0, 86399.99));
}

// A pause lasts its stated time rounded up to whole ticks of the PC's clock:
// the old machine's rounding, with an even beat (see tickRoundedPause).
bool ProgramSide::waitPause(double pauseSeconds) {
    const double until = seconds() + tickRoundedPause(pauseSeconds);
    for (double left = until - seconds(); left > 0; left = until - seconds()) {
        sleepSeconds(std::min(left, sdl_tuning::kPauseSliceSeconds));
        between(false);
    }
    return true;
}

void ProgramSide::idle() {
    if (waitingForPerson_) {
        // Nothing to time while a person is awaited: sleep until input comes
        // (or the window asks to end), so a key is answered at once and a
        // waiting program costs no processor time.
        waitingForPerson_ = false;
        between(false);
        auto deadline = std::chrono::steady_clock::now() +
                        std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                            std::chrono::duration<double>(sdl_tuning::kPersonWaitSeconds));
        if (end_.closed.load()) {
            // The grace after the close button runs out even if nothing comes.
            auto graceEnd = std::chrono::steady_clock::time_point(std::chrono::milliseconds(
                end_.closedAtMs.load() + static_cast<std::int64_t>(sdl_tuning::kCloseGraceSeconds * 1000) + 1));
            deadline = std::min(deadline, graceEnd);
        }
        wake_.waitUntil(deadline);
        between(false);
        return;
    }
    between(true);
}

void ProgramSide::rest(double seconds) {
    if (seconds <= 0) return;
    if (window_.showBeforeRest()) offerFrame();
    sleepSeconds(seconds);
    speaker_.keepInTime();
    checkEnd();
}

void ProgramSide::motionStep() {
    sleepSeconds(window_.motionStep(seconds()));
    offerFrame();
    speaker_.keepInTime();
    checkEnd();
}

void ProgramSide::motionEnded() {
    window_.motionEnded();
    offerFrame();
}

}  // namespace tolimbo
