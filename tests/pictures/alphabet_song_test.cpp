// The alphabet song: letters drawn as their notes start, the song without a
// break, the grid at once with songs off, and the 26 letter zones.
#include "pictures/alphabet_song.h"

#include <gtest/gtest.h>

#include <array>

#include "tests/support/song_fixture.h"
#include "tests/support/tune_test_support.h"

namespace tolimbo {
namespace {

// Top-left corner of each letter of the grid (upper case).
constexpr std::array<std::array<int, 2>, 26> kGrid = {{
    {5, 0},   {50, 0},   {95, 0},   {140, 0},   {185, 0},   {230, 0},   {275, 0},  // A-G
    {5, 38},  {60, 38},  {95, 38},  {140, 38},  {185, 38},  {230, 38},  {275, 38},  // H-N
    {5, 76},  {50, 76},  {95, 76},  {140, 76},  {185, 76},  {230, 76},  {275, 76},  // O-U
    {5, 114}, {50, 114}, {100, 114}, {145, 114}, {190, 114},                         // V-Z
}};

// The song's 42 notes: frequency and length (4 quarter, 8 eighth, 2 half).
struct SongNote {
    int hz, length;
    // At tempo 120 a note of d units sounds 7d/8 and is silent d/8.
    int units() const { return 96000 / (120 * length); }
    long toneTicks() const { return unitTicks(units() * 7 / 8); }
    long gapTicks() const { return unitTicks(units() / 8); }
};
constexpr std::array<SongNote, 42> kSong = {{
    // "mbo2ggo3ddeed2"
    {392, 4}, {392, 4}, {587, 4}, {587, 4}, {659, 4}, {659, 4}, {587, 2},
    // "cco2bba8a8a8a8g2"
    {523, 4}, {523, 4}, {494, 4}, {494, 4}, {440, 8}, {440, 8}, {440, 8}, {440, 8}, {392, 2},
    // "o3ddc2o2bba2", twice
    {587, 4}, {587, 4}, {523, 2}, {494, 4}, {494, 4}, {440, 2},
    {587, 4}, {587, 4}, {523, 2}, {494, 4}, {494, 4}, {440, 2},
    // "ggo3ddeed2cco2bbaag2"
    {392, 4}, {392, 4}, {587, 4}, {587, 4}, {659, 4}, {659, 4}, {587, 2},
    {523, 4}, {523, 4}, {494, 4}, {494, 4}, {440, 4}, {440, 4}, {392, 2},
}};

// The note each letter is sung on: every syllable of the first three phrases,
// then W, X, Y, Z on the first, third, fourth and sixth notes of the fourth.
constexpr std::array<int, 26> kLetterNote = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12,
                                             13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 24, 25, 27};

TEST(AlphabetSong, EachLetterIsDrawnAsItsNoteStartsAndTheSongRunsWithoutABreak) {
    SongFixture f;
    f.logZones();
    // At every note start, only the letters of earlier notes may be on the screen.
    std::vector<int> lettersAtNoteStart;
    std::uint32_t lastEntry = 0;
    f.host.onTick = [&](const ToneTick& t) {
        if (t.entry != lastEntry && t.frequency != 0) lettersAtNoteStart.push_back(f.program.zones.count);
        lastEntry = t.entry;
    };
    alphabetSong(canvasOf(f.program), LetterCase::upper, 3, 1);
    f.closeZoneLog();
    const double returnedAt = f.host.elapsedMs();
    EXPECT_EQ(f.program.tunes.queuedNoteCount(), 0);
    while (f.program.tunes.busy()) f.host.idle();  // let the last note sound to its end

    const auto& tones = f.host.tones();
    ASSERT_EQ(tones.size(), kSong.size());
    for (std::size_t n = 0; n < kSong.size(); ++n) {
        EXPECT_EQ(tones[n].frequency, kSong[n].hz) << "note " << n;
        EXPECT_EQ(inTicks(tones[n].durationMs), kSong[n].toneTicks()) << "note " << n;
        if (n + 1 < kSong.size()) {  // each next note follows its gap at once, across phrases too
            EXPECT_EQ(inTicks(tones[n + 1].startMs - tones[n].startMs), kSong[n].toneTicks() + kSong[n].gapTicks())
                << "after note " << n;
        }
    }
    ASSERT_EQ(f.zoneSeenAt.size(), 26u);
    ASSERT_EQ(lettersAtNoteStart.size(), kSong.size());
    for (int i = 0; i < 26; ++i) {
        const std::size_t n = static_cast<std::size_t>(kLetterNote[static_cast<std::size_t>(i)]);
        EXPECT_LE(lettersAtNoteStart[n], i) << char('A' + i) << " drawn before its note";
        EXPECT_GE(f.zoneSeenAt[static_cast<std::size_t>(i)], tones[n].startMs) << char('A' + i);
        EXPECT_LE(f.zoneSeenAt[static_cast<std::size_t>(i)], tones[n].startMs + f.host.idleStepMs + kTickMs)
            << char('A' + i) << " drawn late";
    }
    // Returns as the last note starts, while it still sounds.
    EXPECT_GE(returnedAt, tones.back().startMs);
    EXPECT_LT(returnedAt, tones.back().startMs + f.host.idleStepMs + kTickMs);
}

TEST(AlphabetSong, SongsOffDrawsTheWholeGridAtOnceInCyclingColoursUnderPalette0) {
    for (int lowerCase : {0, 1}) {
        SongFixture f;
        alphabetSong(canvasOf(f.program), lowerCase ? LetterCase::lower : LetterCase::upper, 3, 0);
        EXPECT_EQ(f.host.elapsedMs(), 0) << lowerCase;
        EXPECT_TRUE(f.host.tones().empty());
        EXPECT_EQ(f.host.video.palette, 0);
        ASSERT_EQ(f.program.zones.count, 26);
        for (int i = 0; i < 26; ++i) {
            const auto [x, y] = kGrid[static_cast<std::size_t>(i)];
            const int colour = i % 3 + 1;  // A 1, B 2, C 3, D 1, ...
            const int lx = (i == 11 && lowerCase) ? 195 : x;
            EXPECT_GT(f.countColour(lx, y, lx + 30, y + 33, colour), 20) << char('A' + i) << " case " << lowerCase;
            const ClickZone& z = f.program.zones.zones[static_cast<std::size_t>(i)];
            EXPECT_EQ(z.code, 'A' + i);
            EXPECT_EQ(z.x1, lx - 4);
            EXPECT_EQ(z.x2, lx + 36);
            EXPECT_EQ(z.y1, y);
            EXPECT_EQ(z.y2, y + 36);
        }
    }
}

TEST(AlphabetSong, SongsOffStillFollowsTheNotesOfAnEarlierTune) {
    SongFixture f;
    f.logZones();
    f.program.tunes.playTune("mbo2cccc");  // four notes waiting
    alphabetSong(canvasOf(f.program), LetterCase::upper, 3, 0);
    f.closeZoneLog();
    ASSERT_EQ(f.zoneSeenAt.size(), 26u);
    const auto& tones = f.host.tones();
    ASSERT_EQ(tones.size(), 4u);
    // A, B and C allow 6, 5 and 4 notes waiting: at once. D allows 3: the first note starts it.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(f.zoneSeenAt[static_cast<std::size_t>(i)], 0) << char('A' + i);
    EXPECT_GE(f.zoneSeenAt[3], tones[0].startMs);
    EXPECT_LT(f.zoneSeenAt[3], tones[1].startMs);
    EXPECT_GE(f.zoneSeenAt[4], tones[1].startMs);  // E allows 2
    EXPECT_GE(f.zoneSeenAt[6], tones[3].startMs);  // G allows none
}

}  // namespace
}  // namespace tolimbo
