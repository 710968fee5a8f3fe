// The note queue and the player: counts, background and foreground, a full
// queue, and the tones the host records from the timer ticks.
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/tune_test_support.h"

namespace tolimbo {
namespace {

TEST(TuneQueue, BackgroundTuneReturnsAtOnceAndCountFallsAsEachNoteStarts) {
    TuneFixture f;
    f.player.playTune("mbo2ggo3ddeed2");
    EXPECT_EQ(f.host.elapsedMs(), 0);
    EXPECT_EQ(f.player.queuedNoteCount(), 7);
    EXPECT_EQ(f.player.queuedEntryCount(), 14);  // each note with its gap
    f.host.advanceMs(kTickMs * 0.9);             // before the first tick
    EXPECT_EQ(f.player.queuedNoteCount(), 7);
    f.host.advanceMs(kTickMs * 0.2);             // the first G starts
    EXPECT_EQ(f.player.queuedNoteCount(), 6);
    // It stays 6 while the G and its gap sound (200 units), and drops as the second G starts.
    f.host.advanceMs(kTickMs * (unitTicks(175) + unitTicks(25) - 1));
    EXPECT_EQ(f.player.queuedNoteCount(), 6);
    f.host.advanceMs(kTickMs);
    EXPECT_EQ(f.player.queuedNoteCount(), 5);
    ASSERT_EQ(f.host.tones().size(), 2u);
    EXPECT_EQ(f.host.tones()[0].frequency, 392);
}

TEST(TuneQueue, ForegroundWaitEndsWhenTheLastToneHasUnderTwoTicksLeft) {
    TuneFixture f;
    f.host.idleStepMs = 0.1;  // poll finely so the moment the wait ends is seen
    f.player.playTune("mbo2ggo3ddeed2");
    f.player.playTune("mf");
    ASSERT_EQ(f.host.tones().size(), 7u);
    EXPECT_EQ(f.player.queuedNoteCount(), 0);
    // The last D is 350 units from its start: the wait ended one tick before its last.
    const RecordedTone& last = f.host.tones().back();
    const double end = last.startMs + kTickMs * unitTicks(350);
    EXPECT_GE(f.host.elapsedMs(), end - 2 * kTickMs);
    EXPECT_LT(f.host.elapsedMs(), end - kTickMs);
}

TEST(TuneQueue, ForegroundTuneWaitsForItsOwnNotes) {
    TuneFixture f;
    f.player.playTune("o2aa");
    ASSERT_EQ(f.host.tones().size(), 2u);
    EXPECT_EQ(f.player.queuedNoteCount(), 0);
    EXPECT_GE(f.host.elapsedMs(), f.host.tones()[1].startMs + kTickMs * (unitTicks(175) - 2));
}

TEST(TuneQueue, FullQueueWaitsForRoomAndLosesNothing) {
    TuneFixture f;
    std::string tune = "mbo2";
    for (int i = 0; i < 20; ++i) tune += "c";  // 40 entries for 38 places
    f.player.playTune(tune);
    // The player was started while the string was read; returning needed the
    // first note and its gap to leave the queue.
    EXPECT_GT(f.host.elapsedMs(), kTickMs * unitTicks(175));
    EXPECT_EQ(f.player.queuedEntryCount(), 38);
    EXPECT_EQ(f.player.queuedNoteCount(), 19);
    while (f.player.busy()) f.host.idle();
    const auto& tones = f.host.tones();
    ASSERT_EQ(tones.size(), 20u);
    for (std::size_t i = 1; i < tones.size(); ++i)
        EXPECT_EQ(inTicks(tones[i].startMs - tones[i - 1].startMs), unitTicks(175) + unitTicks(25)) << i;
}

TEST(TuneQueue, LegatoNotesOfOneFrequencyAreSeparateTonesBackToBack) {
    TuneFixture f;
    f.player.playTune("mlo2aa8");
    const auto& tones = f.host.tones();
    ASSERT_EQ(tones.size(), 2u);
    EXPECT_EQ(inTicks(tones[0].durationMs), unitTicks(200));
    EXPECT_DOUBLE_EQ(tones[1].startMs, tones[0].startMs + tones[0].durationMs);
    EXPECT_EQ(inTicks(tones[1].durationMs), unitTicks(100));
}

TEST(TuneQueue, ToneStartsOnTheFirstTimerTickAfterItIsQueued) {
    TuneFixture f;
    f.host.advanceMs(100);  // ticks up to 58 (99.56 ms) have run
    f.player.playTune("mbo2a");
    while (f.player.busy()) f.host.idle();
    ASSERT_EQ(f.host.tones().size(), 1u);
    EXPECT_DOUBLE_EQ(f.host.tones()[0].startMs, 59 * kTickMs);
}

TEST(TuneQueue, PlayerStopsWhenTheQueueRunsEmptyAndRestartsWithTheNextTune) {
    TuneFixture f;
    f.player.playTune("mbo2a");
    f.host.advanceMs(1000);
    EXPECT_FALSE(f.player.busy());
    f.player.playTune("o3c");
    f.host.advanceMs(1000);
    ASSERT_EQ(f.host.tones().size(), 2u);
    EXPECT_EQ(f.host.tones()[1].frequency, 523);
    EXPECT_NEAR(f.host.tones()[1].startMs, 1000, kTickMs);
}

TEST(TuneQueue, DestroyedPlayerLeavesTheSpeaker) {
    HeadlessHost host;
    {
        TunePlayer player(host.platform());
        EXPECT_TRUE(host.toneSourceAttached());
    }
    EXPECT_FALSE(host.toneSourceAttached());
    host.advanceMs(100);  // ticks after the player is gone touch nothing
}

// The timer on its own thread, as the audio callback is: every entry arrives
// once and in order through a queue much smaller than the tune.
class ThreadedHost : public Clock, public Speaker {
public:
    explicit ThreadedHost(HeadlessHost& headless)
        : platform_{headless.video, headless, headless, *this, headless, *this, headless.platform().files} {}
    Platform& platform() { return platform_; }
    TimeOfDay now() override { return {}; }
    void idle() override { std::this_thread::yield(); }
    void attach(ToneSource* source) override { source_.store(source); }
    ToneSource* source() { return source_.load(); }

private:
    Platform platform_;
    std::atomic<ToneSource*> source_{nullptr};
};

TEST(TuneQueue, TimerOnAnotherThreadPlaysEveryEntryInOrder) {
    HeadlessHost headless;
    ThreadedHost host(headless);
    TunePlayer player(host.platform());
    std::atomic<bool> done{false};
    std::vector<int> heard;  // the frequency of each entry as it starts
    std::thread timer([&] {
        std::uint32_t lastEntry = 0;
        while (!done.load()) {
            ToneTick t = player.tick();
            if (t.entry != lastEntry && t.frequency > 0) heard.push_back(t.frequency);
            lastEntry = t.entry;
        }
    });
    std::vector<int> expected;
    std::string tune = "mbmlt255l64";
    for (int round = 0; round < 30; ++round) {
        for (const char* n : {"o0c", "o2a", "o3c", "o6b"}) tune += n;
    }
    for (int round = 0; round < 30; ++round)
        for (int f : {65, 440, 523, 7902}) expected.push_back(f);
    player.playTune(tune);
    player.playTune("mf");
    done.store(true);
    timer.join();
    EXPECT_EQ(heard, expected);
    EXPECT_EQ(player.queuedNoteCount(), 0);
}

}  // namespace
}  // namespace tolimbo
