#pragma once
// The tune-string notation and the background player with its note queue.
#include <atomic>
#include <cstdint>
#include <span>
#include <string_view>

#include "media/draw_string.h"
#include "platform/platform.h"

namespace tolimbo {

struct TuneState {
    int octave = 4;
    int defaultLength = 4;
    int tempo = 120;
    enum class Articulation { normal, legato, staccato } articulation = Articulation::normal;
    bool background = false;
};

// One queued entry: a tone (frequency > 0) or a silence, a note or a gap.
struct QueuedTone {
    int frequency = 0;
    int units = 0;
    bool note = true;
};

class TunePlayer : public ToneSource {
public:
    // Attaches itself to the host's speaker; detaches when destroyed.
    explicit TunePlayer(Platform& platform);
    ~TunePlayer() override;
    TunePlayer(const TunePlayer&) = delete;
    TunePlayer& operator=(const TunePlayer&) = delete;

    void playTuneRefs(std::string_view text, std::span<const RefValue> refs);
    void playTune(std::string_view text) { playTuneRefs(text, {}); }
    int queuedNoteCount() const;
    TuneState& state() { return state_; }

    ToneTick tick() override;  // the host's timer

private:
    Platform& platform_;
    TuneState state_;
    static constexpr int kQueueSize = 38;
    QueuedTone queue_[kQueueSize + 1];
    std::atomic<int> head_{0}, tail_{0};
    std::atomic<int> waitingNotes_{0};
    std::atomic<bool> playing_{false};
    // Player side.
    int currentFrequency_ = 0;
    std::uint32_t ticksLeft_ = 0;
    std::uint32_t entry_ = 0;
    bool active_ = false;
};

void playIfSongsOn(TunePlayer& player, std::string_view tune, int songsOn);

}  // namespace tolimbo
