#include "platform/sdl/sdl_speaker.h"

#include <cstdio>

#include "platform/sdl/tuning.h"

namespace tolimbo {

SdlSpeaker::SdlSpeaker() : synth_(sdl_tuning::kSampleRate, sdl_tuning::kSpeakerAmplitude) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        std::fprintf(stderr, "tolimbo: no sound (%s)\n", SDL_GetError());
        return;
    }
    // Opened once now, so a machine without sound is known from the start
    // (and said once); closed at the first quiet spell.
    sound_ = true;
    lastBusy_ = std::chrono::steady_clock::now();
    if (!open()) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

SdlSpeaker::~SdlSpeaker() {
    if (!sound_) return;
    close();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlSpeaker::open() {
    SDL_AudioSpec want{};
    want.freq = sdl_tuning::kSampleRate;
    want.format = AUDIO_S16SYS;
    want.channels = 1;
    want.samples = 512;  // about 12 ms: tones start close to the drawing they go with
    want.callback = &SdlSpeaker::callback;
    want.userdata = this;
    SDL_AudioSpec have{};
    // SDL converts to whatever the device takes, so the callback always sees 16-bit mono at 44.1 kHz.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (device_ == 0) {
        std::fprintf(stderr, "tolimbo: no sound (%s)\n", SDL_GetError());
        sound_ = false;
        startSilentTicks();
        return false;
    }
    SDL_PauseAudioDevice(device_, 0);
    return true;
}

void SdlSpeaker::close() {
    if (device_ == 0) return;
    SDL_CloseAudioDevice(device_);  // waits for a running callback
    device_ = 0;
}

void SdlSpeaker::startSilentTicks() {
    silentStart_ = std::chrono::steady_clock::now();
    silentTicks_ = 0;
}

void SdlSpeaker::attach(ToneSource* source) {
    if (device_ == 0) {
        source_ = source;
        startSilentTicks();
        return;
    }
    // The callback runs under the device lock: once unlocked, it no longer
    // uses the source being replaced.
    SDL_LockAudioDevice(device_);
    source_ = source;
    SDL_UnlockAudioDevice(device_);
}

void SdlSpeaker::keepInTime() {
    if (sound_) {
        const auto now = std::chrono::steady_clock::now();
        // source_ is only changed on this thread: reading it here needs no lock.
        if (source_ != nullptr && source_->busy()) {
            lastBusy_ = now;
            if (device_ == 0) open();
        } else if (device_ != 0 && std::chrono::duration<double>(now - lastBusy_).count() >=
                                       sdl_tuning::kSpeakerQuietSeconds) {
            close();
        }
        if (sound_) return;
    }
    if (source_ == nullptr) return;
    std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - silentStart_;
    const auto due = static_cast<std::int64_t>(elapsed.count() * kTicksPerSecond);
    for (; silentTicks_ < due; ++silentTicks_) source_->tick();
}

void SdlSpeaker::callback(void* self, Uint8* stream, int length) {
    auto* speaker = static_cast<SdlSpeaker*>(self);
    speaker->synth_.render(speaker->source_, std::span<std::int16_t>(reinterpret_cast<std::int16_t*>(stream),
                                                                      static_cast<std::size_t>(length) / 2));
}

}  // namespace tolimbo
