#pragma once
// The host as the program thread sees it: keyboard, mouse driver, clock and
// drawing pace. Every wait of the program passes through here, so this is
// where frames are offered to the screen, drawing is slowed to a watchable
// pace, a silent speaker is kept in time and a request to end is acted on.
#include <atomic>
#include <chrono>
#include <functional>

#include "platform/clock.h"
#include "platform/host/window_pace.h"
#include "platform/input.h"
#include "platform/sdl/frame_exchange.h"
#include "platform/sdl/key_buffer.h"
#include "platform/sdl/mouse_state.h"
#include "platform/sdl/sdl_speaker.h"
#include "platform/sdl/wake_signal.h"

namespace tolimbo {

// Set by the event pump, read by the program thread.
struct EndRequest {
    std::atomic<bool> now{false};  // end at the program's next wait
    std::atomic<bool> closed{false};
    std::atomic<std::int64_t> closedAtMs{0};  // steady clock; the grace period runs from here
};

class ProgramSide : public Keyboard, public Mouse, public Clock, public Pacer {
public:
    // endProgram is called on the program thread when the person has asked the
    // host to end the program; it is expected not to return (it unwinds the
    // program to its entry point). wakePresenter tells the presenting thread
    // that there is something new to show.
    // wake is notified by the event pump whenever input arrives or the
    // program is asked to end.
    ProgramSide(VideoMemory& video, FrameExchange& frames, KeyBuffer& keys, MouseState& mouse,
                SdlSpeaker& speaker, EndRequest& end, WakeSignal& wake, std::function<void()> endProgram,
                std::function<void()> wakePresenter);

    // Keyboard
    std::optional<KeyEntry> readKey() override;
    void flush() override { keys_.clear(); }
    void waitingForInput() override { waitingForPerson_ = true; }
    // Mouse
    bool reset() override;
    void showPointer() override;
    void hidePointer() override;
    MousePosition position() override { return {mouse_.x.load(), mouse_.y.load()}; }
    int takePresses(MouseButton button) override;
    // Clock
    TimeOfDay now() override;
    void idle() override;
    bool waitPause(double pauseSeconds) override;
    // Pacer
    void plotted(int pixels) override { rest(window_.plotted(pixels, seconds())); }
    void copied(int left, int width, int rows) override { rest(window_.copied(left, width, rows, seconds())); }
    void painted(int pixels, int paintedBefore) override {
        rest(window_.painted(pixels, paintedBefore, seconds()));
    }
    void quickStrokes(bool on) override { window_.quickStrokes(on); }
    // A picture's counted busy loop lasts what it lasted on the old machine.
    void countedLoop(int passes) override { rest(window_.countedLoop(passes)); }
    void motionStep() override;
    void motionEnded() override;

    // Offers the video memory as it stands (also when the program ends).
    void offerFrame();

private:
    void between(bool rest);
    void rest(double seconds);
    void checkEnd();
    double seconds() const;

    VideoMemory& video_;
    FrameExchange& frames_;
    KeyBuffer& keys_;
    MouseState& mouse_;
    SdlSpeaker& speaker_;
    EndRequest& end_;
    WakeSignal& wake_;
    std::function<void()> endProgram_;
    std::function<void()> wakePresenter_;
    WindowPace window_;
    std::chrono::steady_clock::time_point start_;
    double lastEmptyPoll_ = -1;
    bool endCalled_ = false;
    bool waitingForPerson_ = false;  // the next idle() waits for a person, not for time
};

}  // namespace tolimbo
