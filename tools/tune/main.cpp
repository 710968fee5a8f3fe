// tolimbo-tune [-o FILE.wav] TUNE ...
// Plays tune strings through the program's tune player on the headless host.
// With -o the sound is written as a WAV file (44.1 kHz, mono, 16-bit);
// without it the tones are listed: start ms, Hz, duration ms.
#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "media/fatal.h"
#include "media/tune_player.h"
#include "platform/headless/headless_host.h"
#include "platform/host/square_wave.h"
#include "tools/common/tone_log.h"
#include "tools/common/wav_writer.h"

namespace {

constexpr int kSampleRate = 44100;
constexpr double kTailMs = 100;  // silence kept after the last tone

// The ticks the headless clock ran, handed again to the synthesiser in order.
class TickReplay : public tolimbo::ToneSource {
public:
    explicit TickReplay(const std::vector<tolimbo::ToneTick>& ticks) : ticks_(ticks) {}
    tolimbo::ToneTick tick() override { return next_ < ticks_.size() ? ticks_[next_++] : tolimbo::ToneTick{}; }

private:
    const std::vector<tolimbo::ToneTick>& ticks_;
    std::size_t next_ = 0;
};

int usage() {
    std::fprintf(stderr, "usage: tolimbo-tune [-o FILE.wav] TUNE ...\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::string wavPath;
    std::vector<std::string> tunes;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "-o") {
            if (++i >= argc) return usage();
            wavPath = argv[i];
        } else if (a == "-h" || a == "--help") {
            usage();
            return 0;
        } else {
            tunes.push_back(a);
        }
    }
    if (tunes.empty()) return usage();

    tolimbo::HeadlessHost host;
    // Wait as closely as a real busy loop does, so that one foreground tune's
    // successor is queued before the last tick of its final entry.
    host.idleStepMs = 0.1;
    std::vector<tolimbo::ToneTick> ticks(static_cast<std::size_t>(host.ticksRun()));  // silent ticks before the player
    host.onTick = [&ticks](const tolimbo::ToneTick& t) { ticks.push_back(t); };
    try {
        tolimbo::TunePlayer player(host.platform());
        for (const std::string& tune : tunes) player.playTune(tune);
        while (player.busy()) host.idle();
    } catch (const tolimbo::ProgramExit& e) {
        std::fprintf(stderr, "tolimbo-tune: %s%s%s\n", e.message.c_str(), e.file.empty() ? "" : ": ",
                     e.file.c_str());
        return 1;
    }

    if (wavPath.empty()) {
        tolimbo::writeToneLog(std::cout, host.tones());
        return 0;
    }
    double endMs = host.tones().empty() ? 0 : host.tones().back().startMs + host.tones().back().durationMs;
    std::vector<std::int16_t> samples(static_cast<std::size_t>((endMs + kTailMs) * kSampleRate / 1000.0));
    TickReplay replay(ticks);
    tolimbo::ToneSynth synth(kSampleRate);
    synth.render(&replay, samples);
    if (!tolimbo::writeWav(wavPath, samples, kSampleRate)) {
        std::fprintf(stderr, "tolimbo-tune: cannot write %s\n", wavPath.c_str());
        return 1;
    }
    return 0;
}
