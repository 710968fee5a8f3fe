#pragma once
// The speaker's sound as samples: a square wave of the tone generator's
// frequency, band-limited so high notes do not alias, phase-continuous from one
// note to the next, with short fades where sound starts and stops so that
// neither clicks. Used by any host that turns timer ticks into audio.
#include <cstdint>
#include <span>

#include "platform/sound.h"

namespace tolimbo {

class SquareWave {
public:
    static constexpr int kDefaultAmplitude = 6000;  // of 32767: clear but not harsh
    static constexpr double kFadeSeconds = 0.002;

    explicit SquareWave(int sampleRate, int amplitude = kDefaultAmplitude);
    // The next sample while `frequency` sounds (0: silence).
    std::int16_t sample(int frequency);

private:
    double sampleRate_;
    double amplitude_;
    double fadeStep_;
    double phase_ = 0;  // 0..1, first half high
    double gain_ = 0;   // 0..1, follows sound on/off over the fade time
    int lastFrequency_ = 0;
};

// Samples from a tone source: calls tick() at each timer tick (1,193,182 / 2048
// per second) as the samples reach it, and sounds what the tick gives.
class ToneSynth {
public:
    explicit ToneSynth(int sampleRate, int amplitude = SquareWave::kDefaultAmplitude);
    // source may be null (nothing attached): silence, the ticks still counted.
    void render(ToneSource* source, std::span<std::int16_t> out);
    std::int64_t ticks() const { return ticks_; }

private:
    std::int64_t tickStart(std::int64_t tick) const;

    int sampleRate_;
    SquareWave wave_;
    std::int64_t samples_ = 0;    // samples rendered so far
    std::int64_t ticks_ = 0;      // ticks taken so far
    std::int64_t nextTickAt_ = 0; // sample at which the next tick starts
    int frequency_ = 0;
};

}  // namespace tolimbo
