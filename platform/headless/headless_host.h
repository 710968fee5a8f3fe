#pragma once
// The host for tests and tools: virtual time that waits advance at once,
// scripted keyboard and mouse, video memory open to inspection, tones recorded.
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "platform/host/directory_files.h"

namespace tolimbo {

struct RecordedTone {
    double startMs = 0;    // program time since the host started
    int frequency = 0;     // Hz
    double durationMs = 0;
};

class HeadlessHost : public Keyboard, public Mouse, public Clock, public Pacer, public Speaker {
public:
    explicit HeadlessHost(std::string directory = ".");

    Platform& platform() { return platform_; }
    VideoMemory video;

    // Time. The clock starts at 10:00:00 unless set; idle() lets idleStepMs pass.
    void setTimeOfDay(int hours, int minutes, int seconds, int hundredths = 0);
    void advanceMs(double ms);
    double elapsedMs() const { return static_cast<double>(elapsedUs_) / 1000.0; }
    double idleStepMs = 10.0;
    // Called at the start of every idle(): a script can feed input when the program waits.
    std::function<void(HeadlessHost&)> onIdle;
    // Called when the program waits for input (not for time) and found none.
    std::function<void(HeadlessHost&)> onWaitingForInput;
    // Called at the end of every idle(), once its time has passed.
    std::function<void(HeadlessHost&)> afterIdle;
    // Waits a pause when set (a tool playing the window's time); otherwise the
    // program reads the clock until the pause is over.
    std::function<bool(double seconds)> pauseHook;
    // The drawing work and the motion marks go here when set (a tool playing
    // the window's time); otherwise they cost nothing.
    Pacer* pacer = nullptr;

    // Input.
    void pushKey(KeyEntry key) { keys_.push_back(key); }
    void pushChar(char c) { pushKey({false, static_cast<std::uint8_t>(c)}); }
    void pushExtended(int scanCode) { pushKey({true, static_cast<std::uint8_t>(scanCode)}); }
    void pushText(const std::string& text);
    std::size_t pendingKeys() const { return keys_.size(); }
    void setMousePresent(bool present) { mousePresent_ = present; }
    // A press of the button with the pointer at screen pixel (x, y).
    void click(MouseButton button, int x, int y);
    bool pointerShown() const { return pointerLevel_ >= 0; }

    // Sound. Timer tick k falls at k x 2048/1,193,182 s and runs as soon as
    // virtual time reaches it; a tone starts at the tick that starts it.
    const std::vector<RecordedTone>& tones() const { return tones_; }
    bool toneSourceAttached() const { return source_ != nullptr; }
    std::int64_t ticksRun() const { return ticksRun_; }
    // Called with every tick's tone, in order (a tool synthesises sound from them).
    std::function<void(const ToneTick&)> onTick;

    // Keyboard
    std::optional<KeyEntry> readKey() override;
    void flush() override { keys_.clear(); }
    void waitingForInput() override {
        if (onWaitingForInput) onWaitingForInput(*this);
    }
    // Mouse
    bool reset() override;
    void showPointer() override { ++pointerLevel_; }
    void hidePointer() override { --pointerLevel_; }
    MousePosition position() override { return pointer_; }
    int takePresses(MouseButton button) override;
    // Clock
    TimeOfDay now() override;
    void idle() override;
    bool waitPause(double seconds) override { return pauseHook && pauseHook(seconds); }
    // Pacer
    void plotted(int pixels) override {
        if (pacer) pacer->plotted(pixels);
    }
    void copied(int left, int width, int rows) override {
        if (pacer) pacer->copied(left, width, rows);
    }
    void painted(int pixels, int paintedBefore) override {
        if (pacer) pacer->painted(pixels, paintedBefore);
    }
    void countedLoop(int passes) override {
        if (pacer) pacer->countedLoop(passes);
    }
    void quickStrokes(bool on) override {
        if (pacer) pacer->quickStrokes(on);
    }
    void motionStep() override {
        if (pacer) pacer->motionStep();
    }
    void motionEnded() override {
        if (pacer) pacer->motionEnded();
    }
    // Speaker
    void attach(ToneSource* source) override { source_ = source; }

private:
    void runTicks();

    DirectoryFiles files_;
    Platform platform_;
    std::deque<KeyEntry> keys_;
    bool mousePresent_ = false;
    MousePosition pointer_{};
    int presses_[3] = {0, 0, 0};
    int pointerLevel_ = -1;  // as the driver counts: shown when 0 or above
    std::int64_t startUs_ = 10LL * 3600 * 1000000;  // time of day at elapsed 0
    std::int64_t elapsedUs_ = 0;
    ToneSource* source_ = nullptr;
    std::int64_t ticksRun_ = 1;  // tick 0, at time 0, passed before anything was attached
    std::vector<RecordedTone> tones_;
    std::uint32_t lastEntry_ = 0;
    bool toneOpen_ = false;
};

}  // namespace tolimbo
