#include "media/tune_player.h"

namespace tolimbo {

TunePlayer::TunePlayer(Platform& platform) : platform_(platform) { platform_.speaker.attach(this); }

TunePlayer::~TunePlayer() { platform_.speaker.attach(nullptr); }

int TunePlayer::queuedEntryCount() const {
    int head = head_.load(std::memory_order_acquire);
    int tail = tail_.load(std::memory_order_acquire);
    return (tail - head + kSlots) % kSlots;
}

bool TunePlayer::busy() const {
    // The player sets ticksLeft_ before it frees the slot: an empty queue seen
    // here means the last entry's ticks are already visible.
    return queuedEntryCount() > 0 || ticksLeft_.load(std::memory_order_acquire) > 0;
}

void TunePlayer::enqueue(const QueuedTone& entry) {
    for (;;) {
        int tail = tail_.load(std::memory_order_relaxed);
        int next = (tail + 1) % kSlots;
        if (next != head_.load(std::memory_order_acquire)) {
            queue_[tail] = entry;
            // Counted before it is published, so the player never counts below zero.
            if (entry.note) waitingNotes_.fetch_add(1, std::memory_order_relaxed);
            tail_.store(next, std::memory_order_release);
            return;
        }
        // Full: let the player make room.
        start();
        platform_.clock.idle();
    }
}

void TunePlayer::waitForEnd() {
    while (waitingNotes_.load(std::memory_order_acquire) > 0 || ticksLeft_.load(std::memory_order_acquire) >= 2)
        platform_.clock.idle();
}

ToneTick TunePlayer::tick() {
    std::uint32_t left = ticksLeft_.load(std::memory_order_relaxed);
    if (left > 0) {
        ticksLeft_.store(left - 1, std::memory_order_release);
        return {frequency_, entry_};
    }
    // Read before looking at the queue: an entry added after the queue is seen
    // empty comes with a later start request, which wakes the player again.
    std::uint32_t requests = startRequests_.load(std::memory_order_acquire);
    if (!running_) {
        if (requests == stoppedAt_) return {0, entry_};
        running_ = true;
    }
    int head = head_.load(std::memory_order_relaxed);
    if (head == tail_.load(std::memory_order_acquire)) {
        running_ = false;
        stoppedAt_ = requests;
        if (frequency_ != 0) {
            frequency_ = 0;
            ++entry_;
        }
        return {0, entry_};
    }
    QueuedTone e = queue_[head];
    frequency_ = e.frequency;
    ++entry_;
    // This tick is the entry's first; the ticks left are published before the
    // note leaves the count, which is what the foreground wait reads.
    ticksLeft_.store(unitsToTicks(e.units) - 1, std::memory_order_release);
    if (e.note) waitingNotes_.fetch_sub(1, std::memory_order_release);
    head_.store((head + 1) % kSlots, std::memory_order_release);
    return {frequency_, entry_};
}

void playIfSongsOn(TunePlayer& player, std::string_view tune, int songsOn) {
    if (songsOn == 1) player.playTune(tune);
}

}  // namespace tolimbo
