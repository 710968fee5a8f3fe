#include "platform/host/square_wave.h"

#include <algorithm>
#include <cmath>

namespace tolimbo {

namespace {
// Polynomial correction of a unit step at phase 0, spread over one sample on
// either side: removes most of the aliasing of a naive square wave.
double stepCorrection(double t, double dt) {
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}
}  // namespace

SquareWave::SquareWave(int sampleRate, int amplitude)
    : sampleRate_(sampleRate), amplitude_(amplitude), fadeStep_(1.0 / std::max(1.0, kFadeSeconds * sampleRate)) {}

std::int16_t SquareWave::sample(int frequency) {
    if (frequency > 0) {
        lastFrequency_ = frequency;
        gain_ = std::min(1.0, gain_ + fadeStep_);
    } else {
        gain_ = std::max(0.0, gain_ - fadeStep_);
    }
    // While fading out, the last tone goes on underneath the fade.
    int f = frequency > 0 ? frequency : lastFrequency_;
    if (gain_ == 0.0 || f <= 0) return 0;
    double dt = f / sampleRate_;
    if (dt >= 0.5) return 0;  // above what the sample rate can carry
    double v = phase_ < 0.5 ? 1.0 : -1.0;
    v += stepCorrection(phase_, dt);
    v -= stepCorrection(std::fmod(phase_ + 0.5, 1.0), dt);
    phase_ += dt;
    if (phase_ >= 1.0) phase_ -= 1.0;
    double s = std::clamp(v * gain_ * amplitude_, -32767.0, 32767.0);
    return static_cast<std::int16_t>(std::lround(s));
}

ToneSynth::ToneSynth(int sampleRate, int amplitude) : sampleRate_(sampleRate), wave_(sampleRate, amplitude) {}

std::int64_t ToneSynth::tickStart(std::int64_t tick) const {
    // First sample at or after tick x 2048 / 1,193,182 s, in whole numbers.
    return (tick * sampleRate_ * 2048 + 1193181) / 1193182;
}

void ToneSynth::render(ToneSource* source, std::span<std::int16_t> out) {
    for (std::int16_t& s : out) {
        while (samples_ >= nextTickAt_) {
            frequency_ = source ? source->tick().frequency : 0;
            ++ticks_;
            nextTickAt_ = tickStart(ticks_);
        }
        s = wave_.sample(frequency_);
        ++samples_;
    }
}

}  // namespace tolimbo
