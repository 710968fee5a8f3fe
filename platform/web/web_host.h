#pragma once
// The program in a web page: one thread, the browser's. Every wait of the
// program passes through idle(), which shows the screen on the page's canvas
// and hands control back to the browser until a key, a click or the wait's
// deadline (the build's Asyncify turns the blocking waits into yields). Keys
// and clicks arrive from the page's script through the web_* functions below.
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "platform/host/directory_files.h"
#include "platform/host/window_pace.h"
#include "platform/host/frame_image.h"
#include "platform/host/host_keys.h"
#include "platform/host/square_wave.h"
#include "platform/platform.h"

namespace tolimbo {

// A session the page plays by itself (its test mode): the events are given one
// to each wait for input, as the replay tool gives them; time is virtual from
// the given time of day and drawing is not slowed.
struct WebScript {
    bool active = false;
    std::vector<KeyEntry> events;
    int startSeconds = 0;  // time of day at the start, seconds since midnight
};

// The program's files in the browser's storage: a folder of the page's file
// system that the page keeps in IndexedDB, written back after every save.
class WebFiles : public DirectoryFiles {
public:
    using DirectoryFiles::DirectoryFiles;
    bool writeAll(const std::string& name, const std::string& data) override;
};

class WebHost : public Keyboard, public Mouse, public Clock, public Pacer, public Speaker {
public:
    WebHost(std::string dataDirectory, WebScript script);

    Platform platform() { return Platform{video, *this, *this, *this, *this, *this, files_}; }

    // Keyboard
    std::optional<KeyEntry> readKey() override;
    void flush() override { keys_.clear(); }
    void waitingForInput() override;
    // Mouse
    bool reset() override { return true; }
    void showPointer() override;
    void hidePointer() override;
    MousePosition position() override { return mouse_; }
    int takePresses(MouseButton button) override;
    // Clock
    TimeOfDay now() override;
    void idle() override;
    bool waitPause(double pauseSeconds) override;
    // Pacer
    void plotted(int pixels) override { pace(window_.plotted(pixels, seconds())); }
    void copied(int left, int width, int rows) override { pace(window_.copied(left, width, rows, seconds())); }
    void painted(int pixels, int paintedBefore) override {
        pace(window_.painted(pixels, paintedBefore, seconds()));
    }
    void quickStrokes(bool on) override { window_.quickStrokes(on); }
    void countedLoop(int passes) override { pace(window_.countedLoop(passes)); }
    void motionStep() override;
    void motionEnded() override;
    // Speaker
    void attach(ToneSource* source) override { tones_ = source; }

    // From the page.
    void keyDown(const HostKeyPress& press, const std::string& text);
    void mouseMoved(int x, int y);  // driver steps
    void mousePressed(int button, int x, int y);
    // Fills out with the next samples of the speaker (the page's audio asks).
    void renderSound(std::int16_t* out, int count);
    void startSound(int sampleRate);

    // Shows the screen now (also when the program ends).
    void present();

    VideoMemory video;

private:
    // Rests the drawing as the pace asks (not in the test mode, which draws at once).
    void pace(double restSeconds);
    void keepSilentSpeakerInTime();
    void rest(double seconds, bool untilInput);
    double seconds() const;

    WebFiles files_;
    WebScript script_;
    std::size_t nextScripted_ = 0;
    bool scriptDone_ = false;
    std::deque<KeyEntry> keys_;
    MousePosition mouse_{320, 100};
    int presses_[3] = {0, 0, 0};
    bool waitingForPerson_ = false;
    bool pointerShown_ = false;
    WindowPace window_;
    double virtualSeconds_ = 0;  // test mode: time passed since the start
    FrameImage frame_;
    ToneSource* tones_ = nullptr;
    std::unique_ptr<ToneSynth> synth_;
    std::int64_t silentTicks_ = 0;
};

}  // namespace tolimbo
