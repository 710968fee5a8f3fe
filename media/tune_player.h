#pragma once
// The tune-string notation and the background player with its note queue.
//
// The program adds entries at the tail of the queue; the host's timer calls
// tick() (from the audio thread, or from the headless virtual clock), which takes
// them from the head. The queue is single-producer single-consumer and lock-free.
#include <atomic>
#include <cstdint>
#include <span>
#include <string_view>

#include "media/notation_scanner.h"
#include "media/tune_timing.h"
#include "platform/platform.h"

namespace tolimbo {

// Kept from one tune string to the next for the whole run.
struct TuneState {
    using Articulation = tolimbo::Articulation;
    int octave = 4;
    int defaultLength = 4;
    int tempo = 120;
    Articulation articulation = Articulation::normal;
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
    static constexpr int kQueueSize = 38;

    // Attaches itself to the host's speaker; detaches when destroyed.
    explicit TunePlayer(Platform& platform);
    ~TunePlayer() override;
    TunePlayer(const TunePlayer&) = delete;
    TunePlayer& operator=(const TunePlayer&) = delete;

    // Interprets one tune string; `=` in the text takes the next of refs.
    // Malformed text ends the program with "Illegal function call".
    void playTuneRefs(std::string_view text, std::span<const RefValue> refs);
    void playTune(std::string_view text) { playTuneRefs(text, {}); }
    // Notes and rests queued that have not started to sound (gaps not counted).
    int queuedNoteCount() const { return waitingNotes_.load(std::memory_order_acquire); }
    // Entries on the queue, the one sounding not included.
    int queuedEntryCount() const;
    // Something is still queued or sounding.
    bool busy() const override;
    TuneState& state() { return state_; }

    ToneTick tick() override;  // the host's timer

    // Program side, used by the notation: adds one entry, waiting for room.
    void enqueue(const QueuedTone& entry);
    // Lets the player work the queue (it stops itself when the queue runs empty).
    void start() { startRequests_.fetch_add(1, std::memory_order_release); }
    // Busy-waits until no note is waiting and the sounding entry has under two ticks left.
    void waitForEnd();

private:
    static constexpr int kSlots = kQueueSize + 1;  // one slot stays free: full is not empty

    Platform& platform_;
    TuneState state_;
    QueuedTone queue_[kSlots];
    std::atomic<int> head_{0};  // written by the player only
    std::atomic<int> tail_{0};  // written by the program only
    std::atomic<int> waitingNotes_{0};
    std::atomic<std::uint32_t> startRequests_{0};
    std::atomic<std::uint32_t> ticksLeft_{0};  // of the sounding entry, after the current tick
    // Player side only.
    bool running_ = false;
    std::uint32_t stoppedAt_ = 0;  // startRequests_ when the player last stopped
    int frequency_ = 0;
    std::uint32_t entry_ = 0;
};

// The gate every tune of the program passes: plays the tune when songsOn is 1.
void playIfSongsOn(TunePlayer& player, std::string_view tune, int songsOn);

}  // namespace tolimbo
