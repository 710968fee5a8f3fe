// The notation: frequencies, lengths, articulation, state and malformed text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "media/fatal.h"
#include "tests/support/tune_test_support.h"

namespace tolimbo {
namespace {

struct FrequencyCase {
    const char* tune;
    int hz;
};

TEST(TuneNotation, NoteFrequenciesRoundHalvesUp) {
    const FrequencyCase cases[] = {
        {"o2a", 440},   {"o2b-", 466},  {"o3c", 523},   {"o3c#", 554},  // 554.375
        {"o3f", 699},   // 698.5: the half goes up
        {"o0c", 65},    {"o2c", 262},   {"o6b", 7902},  {"o6c", 4186},
        {"o3a-", 831},  // A- is G# of the same octave: 6645 / 8 = 830.625
        {"o4d-", 1109}, {"o1g", 196}, {"o1g+", 208},  {"O2A", 440},   // letters in either case
        {"n1", 65},     {"n84", 7902},  {"n34", 440},   // octave (n-1) div 12, letter (n-1) mod 12
        {"o1>>a", 880}, {"o3<a", 440},
    };
    for (const auto& c : cases) {
        TuneFixture f;
        f.player.playTune(c.tune);
        ASSERT_EQ(f.host.tones().size(), 1u) << c.tune;
        EXPECT_EQ(f.host.tones()[0].frequency, c.hz) << c.tune;
    }
}

TEST(TuneNotation, NoteNumberDoesNotChangeTheOctave) {
    TuneFixture f;
    f.player.playTune("o3n1a");
    ASSERT_EQ(f.host.tones().size(), 2u);
    EXPECT_EQ(f.host.tones()[1].frequency, 880);
    EXPECT_EQ(f.player.state().octave, 3);
}

// The first tone's sounding length and the silence until the next tone, in units.
struct LengthCase {
    const char* tune;  // ends with a marker note
    long soundingUnits;
    long silentTicks;
};

TEST(TuneNotation, NoteLengthsDotsAndArticulation) {
    const LengthCase cases[] = {
        {"a8c", 87, unitTicks(12)},            // tempo 120: 100 units, 7/8 sounding
        {"g2c", 350, unitTicks(50)},
        {"c6c", 116, unitTicks(16)},           // 133 units
        {"a4c", 175, unitTicks(25)},           // a quarter is 200 units
        {"a0c", 175, unitTicks(25)},           // length 0: the default length
        {"l8ac", 87, unitTicks(12)},
        {"t60a4c", 350, unitTicks(50)},
        {"a4.c", 262, unitTicks(37)},          // 200 + 100
        {"a4..c", 306, unitTicks(43)},         // 200 + 100 + 50
        {"a4;.c", 262, unitTicks(37)},         // `;` after the length
        {"msac", 150, unitTicks(50)},          // staccato: 3/4 sounding
        {"mlac", 200, 0},                      // legato: all of it, no gap
        {"t255l64ac", 4, 0},                   // 5 units: a gap of 0 is not queued
        {"mst255l64ac", 3, unitTicks(1)},
        {"t32l1ac", 2625, unitTicks(375)},     // the longest plain note, 3000 units
        {"ap4c", 175, unitTicks(25) + unitTicks(200)},   // a rest has no gap of its own
        {"ap4.c", 175, unitTicks(25) + unitTicks(300)},
        {"an0c", 175, unitTicks(25) + unitTicks(200)},
        {"an0.c", 175, unitTicks(25) + unitTicks(300)},
    };
    for (const auto& c : cases) {
        TuneFixture f;
        f.player.playTune(std::string("mb") + c.tune);
        while (f.player.busy()) f.host.idle();
        const auto& tones = f.host.tones();
        ASSERT_EQ(tones.size(), 2u) << c.tune;
        EXPECT_EQ(inTicks(tones[0].durationMs), unitTicks(c.soundingUnits)) << c.tune;
        EXPECT_EQ(inTicks(tones[1].startMs - tones[0].startMs - tones[0].durationMs), c.silentTicks) << c.tune;
    }
}

TEST(TuneNotation, StateIsKeptFromOneStringToTheNext) {
    TuneFixture f;
    f.player.playTune("o2 l8 t60 ms mb");
    EXPECT_TRUE(f.host.tones().empty());
    f.player.playTune("a");
    EXPECT_EQ(f.host.elapsedMs(), 0);  // still background: returned at once
    f.player.playTune("mf");
    while (f.player.busy()) f.host.idle();
    ASSERT_EQ(f.host.tones().size(), 1u);
    EXPECT_EQ(f.host.tones()[0].frequency, 440);
    EXPECT_EQ(inTicks(f.host.tones()[0].durationMs), unitTicks(150));  // 200 units at tempo 60, length 8
    const TuneState& s = f.player.state();
    EXPECT_EQ(s.octave, 2);
    EXPECT_EQ(s.defaultLength, 8);
    EXPECT_EQ(s.tempo, 60);
    EXPECT_EQ(s.articulation, Articulation::staccato);
    EXPECT_FALSE(s.background);
}

TEST(TuneNotation, NumbersMayBeValueReferencesOrSigned) {
    TuneFixture f;
    const std::vector<RefValue> refs = {2, 8.0f, 34};
    f.player.playTuneRefs("o=l=an=o+3a", refs);
    const auto& tones = f.host.tones();
    ASSERT_EQ(tones.size(), 3u);
    EXPECT_EQ(tones[0].frequency, 440);
    EXPECT_EQ(inTicks(tones[0].durationMs), unitTicks(87));
    EXPECT_EQ(tones[1].frequency, 440);
    EXPECT_EQ(tones[2].frequency, 880);
}

TEST(TuneNotation, MalformedTunesAreIllegalFunctionCalls) {
    const char* bad[] = {
        "b#", "e#", "e+", "c-", "f-",              // nothing wraps into the next octave
        "o7", "o-1", "o6>", "o0<", "o6>c",         // octave beyond 0-6
        "a........",                               // 8 dots: the 8th would add nothing to 200
        "t255l64a...",                             // 5 units: the third dot would add nothing
        "o", "o;", "oc", "o>", "l", "l c", "t", "n", "n;", "p", "p.",  // missing numbers
        "l0", "l65", "t31", "t256", "n85", "n-1", "p0", "p65", "a65", "a12345",
        "c65535", "a65536", "p65535", "l65535",    // five-digit numbers do not wrap into range
        "mlc65535",                                // (this one once queued a note without end)
        "x", "h", "1", ";", "#", "a;;", "m", "mx", "mfx",  // no such command
    };
    for (const char* tune : bad) {
        TuneFixture f;
        try {
            f.player.playTune(tune);
            ADD_FAILURE() << "accepted: " << tune;
        } catch (const ProgramExit& e) {
            EXPECT_EQ(e.code, 1) << tune;
            EXPECT_EQ(e.message, "Illegal function call") << tune;
        }
    }
}

TEST(TuneNotation, MostDotsTheLengthCanHoldAreAccepted) {
    TuneFixture f;
    f.player.playTune("mla.......c");  // 200 + 100 + 50 + 25 + 12 + 6 + 3 + 1
    ASSERT_EQ(f.host.tones().size(), 2u);
    EXPECT_EQ(inTicks(f.host.tones()[0].durationMs), unitTicks(397));
}

TEST(TuneNotation, PlayIfSongsOnPlaysOnlyWhenSongsAreOn) {
    TuneFixture f;
    playIfSongsOn(f.player, "o2a", 0);
    EXPECT_TRUE(f.host.tones().empty());
    EXPECT_EQ(f.host.elapsedMs(), 0);
    playIfSongsOn(f.player, "o2a", 1);
    ASSERT_EQ(f.host.tones().size(), 1u);
    EXPECT_EQ(f.host.tones()[0].frequency, 440);
}

}  // namespace
}  // namespace tolimbo
