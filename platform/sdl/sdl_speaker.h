#pragma once
// The speaker on an SDL audio device. The audio callback runs the attached
// tune player and plays its tones. Without a device the player is still run
// in real time, silently, from the program thread's waits, so tunes keep
// their length and a program waiting for a tune to end is not stuck.
#include <SDL.h>

#include <chrono>
#include <cstdint>

#include "platform/sound.h"
#include "platform/host/square_wave.h"

namespace tolimbo {

class SdlSpeaker : public Speaker {
public:
    SdlSpeaker();
    ~SdlSpeaker() override;
    SdlSpeaker(const SdlSpeaker&) = delete;
    SdlSpeaker& operator=(const SdlSpeaker&) = delete;

    void attach(ToneSource* source) override;
    // Program thread, at its waits: runs the ticks that are due when there is no device.
    void runSilentTicks();

private:
    static void callback(void* self, Uint8* stream, int length);

    SDL_AudioDeviceID device_ = 0;
    ToneSynth synth_;
    ToneSource* source_ = nullptr;  // guarded by the device lock
    // Without a device.
    std::chrono::steady_clock::time_point silentStart_;
    std::int64_t silentTicks_ = 0;
};

}  // namespace tolimbo
