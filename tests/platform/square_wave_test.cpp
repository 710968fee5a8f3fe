#include "platform/host/square_wave.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

namespace tolimbo {
namespace {

// A tone source that plays a fixed list of frequencies, one per tick, then silence.
class TickList : public ToneSource {
public:
    explicit TickList(std::vector<int> frequencies) : frequencies_(std::move(frequencies)) {}
    ToneTick tick() override {
        ++calls;
        int f = next_ < frequencies_.size() ? frequencies_[next_] : 0;
        ++next_;
        return {f, 0};
    }
    int calls = 0;

private:
    std::vector<int> frequencies_;
    std::size_t next_ = 0;
};

std::vector<int> ticksOf(int frequency, int count) { return std::vector<int>(static_cast<std::size_t>(count), frequency); }

int signChanges(const std::vector<std::int16_t>& s, std::size_t from, std::size_t to) {
    int n = 0;
    for (std::size_t i = from + 1; i < to; ++i)
        if ((s[i - 1] < 0) != (s[i] < 0)) ++n;
    return n;
}

TEST(SquareWave, TicksFollowTheTimerWhateverTheBufferSizes) {
    TickList whole(ticksOf(440, 700)), chunked(ticksOf(440, 700));
    ToneSynth a(44100), b(44100);
    std::vector<std::int16_t> one(44100), pieces(44100);
    a.render(&whole, one);
    // An audio callback asks for odd amounts; the sound must not depend on them.
    for (std::size_t at = 0, n = 1; at < pieces.size(); at += n, n = n * 3 % 1021 + 1)
        b.render(&chunked, std::span<std::int16_t>(pieces).subspan(at, std::min(n, pieces.size() - at)));
    EXPECT_EQ(one, pieces);
    EXPECT_EQ(whole.calls, 583);  // 1,193,182 / 2048 = 582.6 ticks a second, the first at sample 0
}

TEST(SquareWave, SoundsTheFrequency) {
    ToneSynth synth(44100);
    TickList ticks(ticksOf(440, 583));
    std::vector<std::int16_t> s(44100);
    synth.render(&ticks, s);
    EXPECT_NEAR(signChanges(s, 4410, 44100 - 4410), 2 * 440 * 0.8, 4);
}

TEST(SquareWave, NoShortPulseWhereOneNoteFollowsAnother) {
    // Legato notes, some at the same frequency: the wave runs on, so no half
    // wave is ever shorter than one of the highest note.
    std::vector<int> notes;
    for (int f : {440, 440, 587, 880, 523, 880, 440})
        for (int i = 0; i < 37; ++i) notes.push_back(f);
    ToneSynth synth(44100);
    TickList ticks(notes);
    std::vector<std::int16_t> s(static_cast<std::size_t>(notes.size() * 44100 / 583));
    synth.render(&ticks, s);
    std::size_t last = 0;
    int shortest = 1 << 30;
    for (std::size_t i = 200; i < s.size() - 200; ++i) {
        if ((s[i - 1] < 0) != (s[i] < 0)) {
            if (last) shortest = std::min(shortest, static_cast<int>(i - last));
            last = i;
        }
    }
    EXPECT_GE(shortest, 44100 / 880 / 2 - 1);
}

TEST(SquareWave, SoundStartsAndStopsWithoutClicks) {
    SquareWave wave(44100);
    std::vector<std::int16_t> s;
    for (int i = 0; i < 2000; ++i) s.push_back(wave.sample(i < 1000 ? 0 : (i < 1500 ? 1000 : 0)));
    for (int i = 0; i < 1000; ++i) ASSERT_EQ(s[static_cast<std::size_t>(i)], 0);
    EXPECT_LT(std::abs(s[1000]), SquareWave::kDefaultAmplitude / 20);  // a fade in, not a jump
    EXPECT_GT(std::abs(s[1200]), SquareWave::kDefaultAmplitude / 2);
    // After the tone: a fade of about 2 ms, then silence.
    EXPECT_LT(std::abs(s[1500 + 80]), SquareWave::kDefaultAmplitude / 10);
    for (std::size_t i = 1500 + 89; i < s.size(); ++i) ASSERT_EQ(s[i], 0) << i;
}

}  // namespace
}  // namespace tolimbo
