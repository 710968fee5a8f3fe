#include "platform/web/web_host.h"

#include <emscripten.h>

#include <algorithm>
#include <ctime>

#include "platform/host/cp437.h"
#include "platform/host/pc_clock.h"
#include "platform/web/web_tuning.h"

namespace tolimbo {

namespace {

// The page's side, in platform/web/tolimbo_web.js.
EM_JS(void, web_show_frame, (const std::uint32_t* pixels, int width, int height), {
    Module.tolimboShowFrame(pixels, width, height);
});
EM_JS(void, web_show_pointer, (int shown), { Module.tolimboShowPointer(shown); });
EM_JS(void, web_sync_files, (), { Module.tolimboSyncFiles(); });
EM_JS(void, web_script_done, (), { Module.tolimboScriptDone(); });
EM_JS(double, web_now_ms, (), { return performance.now(); });
// Hands the thread back to the browser for at most ms milliseconds; a key or a
// click from the page ends the rest early when untilInput is set.
EM_ASYNC_JS(void, web_rest, (double ms, int untilInput), {
    await new Promise(resolve => {
        const timer = setTimeout(resolve, ms);
        if (untilInput) Module.tolimboWake = () => { clearTimeout(timer); resolve(); };
    });
    Module.tolimboWake = null;
});
EM_JS(void, web_wake, (), { if (Module.tolimboWake) Module.tolimboWake(); });

}  // namespace

bool WebFiles::writeAll(const std::string& name, const std::string& data) {
    if (!DirectoryFiles::writeAll(name, data)) return false;
    web_sync_files();  // the browser's storage follows the folder
    return true;
}

WebHost::WebHost(std::string dataDirectory, WebScript script)
    : files_(std::move(dataDirectory)),
      script_(std::move(script)) {}

std::optional<KeyEntry> WebHost::readKey() {
    if (keys_.empty()) return std::nullopt;
    KeyEntry key = keys_.front();
    keys_.pop_front();
    return key;
}

void WebHost::waitingForInput() {
    if (script_.active && keys_.empty()) {
        if (nextScripted_ < script_.events.size()) {
            keys_.push_back(script_.events[nextScripted_++]);
            return;
        }
        if (!scriptDone_) {
            scriptDone_ = true;
            present();
            web_script_done();
        }
    }
    waitingForPerson_ = true;
}

void WebHost::showPointer() {
    if (!pointerShown_) web_show_pointer(1);
    pointerShown_ = true;
}

void WebHost::hidePointer() {
    if (pointerShown_) web_show_pointer(0);
    pointerShown_ = false;
}

int WebHost::takePresses(MouseButton button) {
    int& count = presses_[static_cast<int>(button)];
    int n = count;
    count = 0;
    return n;
}

double WebHost::seconds() const { return script_.active ? virtualSeconds_ : web_now_ms() / 1000.0; }

TimeOfDay WebHost::now() {
    double sinceMidnight = 0;
    if (script_.active) {
        sinceMidnight = script_.startSeconds + virtualSeconds_;
    } else {
        std::time_t t = std::time(nullptr);
        std::tm local{};
        localtime_r(&t, &local);
        double fraction = web_now_ms() / 1000.0;
        fraction -= static_cast<double>(static_cast<long long>(fraction));
        sinceMidnight = local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec + fraction;
    }
    long long hundredths = static_cast<long long>(sinceMidnight * 100) % (24LL * 360000);
    return TimeOfDay{static_cast<int>(hundredths / 360000), static_cast<int>(hundredths / 6000 % 60),
                     static_cast<int>(hundredths / 100 % 60), static_cast<int>(hundredths % 100)};
}

// A pause lasts its stated time rounded up to whole ticks of the PC's clock,
// as in the desktop window (the test mode keeps the program's own reading).
bool WebHost::waitPause(double pauseSeconds) {
    if (script_.active) return false;
    const double until = seconds() + tickRoundedPause(pauseSeconds);
    for (double left = until - seconds(); left > 0; left = until - seconds()) {
        keepSilentSpeakerInTime();
        if (window_.showAtWait(seconds())) present();
        web_rest(std::min(left, web_tuning::kPauseSliceSeconds) * 1000.0, 0);
    }
    return true;
}

// Without the page's sound running (before the first key or click lets it
// start, or in the test mode) the tune player is still fed its timer ticks, so
// a tune takes its time and whatever waits for it goes on.
void WebHost::keepSilentSpeakerInTime() {
    if (synth_) return;
    const auto due = static_cast<std::int64_t>(seconds() * kTicksPerSecond);
    for (; silentTicks_ < due; ++silentTicks_)
        if (tones_) tones_->tick();
}

void WebHost::idle() {
    keepSilentSpeakerInTime();
    const bool untilInput = waitingForPerson_;
    waitingForPerson_ = false;
    if (script_.active && !scriptDone_) {
        // Virtual time: a wait passes at once, but the browser gets its turn now
        // and then so the page stays alive.
        virtualSeconds_ += web_tuning::kVirtualIdleSeconds;
        if (window_.showAtWait(seconds())) {
            present();
            web_rest(0, 0);
        }
        return;
    }
    if (window_.showAtWait(seconds()) || (untilInput && !window_.inMotion())) present();
    rest(untilInput ? web_tuning::kInputWaitSeconds : web_tuning::kIdleRestSeconds, untilInput);
}

void WebHost::rest(double seconds, bool untilInput) {
    if (untilInput && !keys_.empty()) return;
    web_rest(seconds * 1000.0, untilInput ? 1 : 0);
}

void WebHost::pace(double restSeconds) {
    if (script_.active) return;  // the test mode draws at once, as the headless host does
    if (restSeconds > 0) {
        if (window_.showBeforeRest()) present();
        web_rest(restSeconds * 1000.0, 0);
    } else if (window_.showAtWait(seconds())) {
        present();
        web_rest(0, 0);
    }
}

void WebHost::motionStep() {
    if (script_.active) return;
    // Shown from the next rest on, which is a frame away at most.
    const double wait = window_.motionStep(seconds());
    if (wait > 0) web_rest(wait * 1000.0, 0);
    present();
}

void WebHost::motionEnded() {
    window_.motionEnded();
    if (!script_.active) present();
}

void WebHost::present() {
    drawFrameImage(video, BlinkPhase{}, frame_);
    web_show_frame(frame_.pixels.data(), frame_.width, frame_.height);
    window_.shown(seconds());
}

void WebHost::keyDown(const HostKeyPress& press, const std::string& text) {
    const bool textScreen = video.kind == ScreenKind::text;
    KeyDownOutcome out = translateKeyDown(press, textScreen);
    if (out.hasEntry && keys_.size() < web_tuning::kTypeAheadKeys) keys_.push_back(out.entry);
    if (!out.swallowText)
        for (char c : cp437FromUtf8(text))
            if (keys_.size() < web_tuning::kTypeAheadKeys) keys_.push_back({false, static_cast<std::uint8_t>(c)});
    web_wake();
}

void WebHost::mouseMoved(int x, int y) {
    mouse_.x = std::clamp(x, 0, 639);
    mouse_.y = std::clamp(y, 0, 199);
}

void WebHost::mousePressed(int button, int x, int y) {
    mouseMoved(x, y);
    if (button >= 0 && button < 3) ++presses_[button];
    web_wake();
}

void WebHost::startSound(int sampleRate) {
    if (!synth_) synth_ = std::make_unique<ToneSynth>(sampleRate, web_tuning::kSpeakerAmplitude);
}

void WebHost::renderSound(std::int16_t* out, int count) {
    if (!synth_) {
        std::fill(out, out + count, 0);
        return;
    }
    synth_->render(tones_, std::span<std::int16_t>(out, static_cast<std::size_t>(count)));
}

}  // namespace tolimbo
