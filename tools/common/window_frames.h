#pragma once
// The window's frames on the headless host, in the host's virtual time: the
// drawing pace makes the program rest as it does in the window (virtual time
// runs on by each rest), counted busy loops take their time, and a frame is
// taken wherever the window would offer one to the screen: at a rest, at a
// wait once a refresh has passed, and during a motion at its steps only, each
// at least a refresh after the last.
#include <functional>

#include "platform/headless/headless_host.h"
#include "platform/host/window_pace.h"

namespace tolimbo {

class WindowFrames : public Pacer {
public:
    // frame is called with the screen each time it differs from the last
    // frame offered, and the virtual time in milliseconds.
    using FrameSink = std::function<void(const VideoMemory&, double ms)>;
    WindowFrames(HeadlessHost& host, FrameSink frame);
    ~WindowFrames() override;
    WindowFrames(const WindowFrames&) = delete;
    WindowFrames& operator=(const WindowFrames&) = delete;

    void plotted(int pixels) override;
    void copied(int left, int width, int rows) override;
    void painted(int pixels, int paintedBefore) override;
    void countedLoop(int passes) override;
    void quickStrokes(bool on) override { window_.quickStrokes(on); }
    void motionStep() override;
    void motionEnded() override;

    // Offers the screen as it stands (the end of a recording).
    void offer();
    int motionSteps() const { return motionSteps_; }

private:
    void rest(double seconds);
    void atIdle();
    double seconds() const { return host_.elapsedMs() / 1000.0; }

    HeadlessHost& host_;
    FrameSink frame_;
    WindowPace window_;
    VideoMemory last_;
    bool offeredOnce_ = false;
    int motionSteps_ = 0;
    double savedIdleStep_;
};

}  // namespace tolimbo
