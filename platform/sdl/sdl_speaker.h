#pragma once
// The speaker on an SDL audio device. The audio callback runs the attached
// tune player and plays its tones. The device runs only while the player has
// something to play (and a moment after, so a tone's end is not cut): a
// program waiting for a key wakes no audio thread. Without a device the
// player is still run in real time, silently, from the program thread's
// waits, so tunes keep their length and a program waiting for a tune to end
// is not stuck.
#include <SDL.h>

#include <atomic>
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
    // Program thread, at its waits: starts the device when the player has
    // something to play and stops it once it has been silent a while; runs
    // the ticks that are due when there is no device.
    void keepInTime();

private:
    static void callback(void* self, Uint8* stream, int length);

    SDL_AudioDeviceID device_ = 0;
    bool playing_ = false;  // the device is running (program thread)
    std::atomic<int> silentCallbacks_{0};  // in a row, since the player was last busy
    ToneSynth synth_;
    ToneSource* source_ = nullptr;  // guarded by the device lock
    // Without a device.
    std::chrono::steady_clock::time_point silentStart_;
    std::int64_t silentTicks_ = 0;
};

}  // namespace tolimbo
