#pragma once
// The speaker on an SDL audio device. The audio callback runs the attached
// tune player and plays its tones. The device is open only while there is
// something to play and for a quiet spell after (kSpeakerQuietSeconds): an
// open device's thread wakes at every buffer, even paused, so a program
// waiting for a key with it closed wakes no audio thread at all. Without a
// device the player is still run in real time, silently, from the program
// thread's waits, so tunes keep their length and a program waiting for a tune
// to end is not stuck.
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
    // Program thread, at its waits: opens the device when the player has
    // something to play and closes it after a quiet spell; runs the ticks
    // that are due when there is no sound.
    void keepInTime();

private:
    static void callback(void* self, Uint8* stream, int length);
    bool open();
    void close();
    void startSilentTicks();

    bool sound_ = false;  // the audio system works: a device can be opened
    SDL_AudioDeviceID device_ = 0;
    ToneSynth synth_;
    ToneSource* source_ = nullptr;  // changed by the program thread only, under the device lock when open
    std::chrono::steady_clock::time_point lastBusy_;
    // Without sound.
    std::chrono::steady_clock::time_point silentStart_;
    std::int64_t silentTicks_ = 0;
};

}  // namespace tolimbo
