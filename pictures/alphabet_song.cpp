#include "pictures/alphabet_song.h"

#include <array>
#include <string_view>

#include "media/draw_string.h"
#include "media/glyphs.h"
#include "state/click_zones.h"

namespace tolimbo {

namespace {

// A letter of the grid: where it stands, and how many notes of the song may
// still be waiting when it is drawn (so it appears as its syllable starts).
struct GridLetter {
    std::string_view move;
    int threshold = 0;
    std::string_view lowerMove = {};  // when the lower-case letter stands elsewhere
};

struct Phrase {
    std::string_view tune;
    int count = 0;
    std::array<GridLetter, 9> letters{};
};

// The first phrase switches the player to background; nothing switches it back.
constexpr std::array<Phrase, 4> kPhrases = {{
    {"mbo2ggo3ddeed2",
     7,
     {{{"bm5,0", 6}, {"bm50,0", 5}, {"bm95,0", 4}, {"bm140,0", 3}, {"bm185,0", 2}, {"bm230,0", 1},
       {"bm275,0", 0}}}},
    {"cco2bba8a8a8a8g2",
     9,
     {{{"bm5,38", 8}, {"bm60,38", 7}, {"bm95,38", 6}, {"bm140,38", 5}, {"bm185,38", 4, "bm195,38"},
       {"bm230,38", 3}, {"bm275,38", 2}, {"bm5,76", 1}, {"bm50,76", 0}}}},
    {"o3ddc2o2bba2",
     6,
     {{{"bm95,76", 5}, {"bm140,76", 4}, {"bm185,76", 3}, {"bm230,76", 2}, {"bm275,76", 1}, {"bm5,114", 0}}}},
    {"o3ddc2o2bba2", 4, {{{"bm50,114", 5}, {"bm100,114", 3}, {"bm145,114", 2}, {"bm190,114", 0}}}},
}};

constexpr std::string_view kLastPhrase = "ggo3ddeed2cco2bbaag2";

void waitForNotesAtMost(Canvas canvas, int waiting) {
    while (canvas.tunes.queuedNoteCount() > waiting) canvas.screen.platform().clock.idle();
}

}  // namespace

void alphabetSong(Canvas canvas, LetterCase letterCase, int colourCycle, int songsOn) {
    const bool lowerCase = letterCase == LetterCase::lower;
    Screen& screen = canvas.screen;
    screen.setGraphicsColours(-1, 0);
    int i = -1;
    for (const Phrase& phrase : kPhrases) {
        playIfSongsOn(canvas.tunes, phrase.tune, songsOn);
        for (int n = 0; n < phrase.count; ++n) {
            const GridLetter& letter = phrase.letters[static_cast<std::size_t>(n)];
            waitForNotesAtMost(canvas, letter.threshold);
            drawString(screen, lowerCase && !letter.lowerMove.empty() ? letter.lowerMove : letter.move);
            ++i;
            const int x = screen.penX();
            const int y = screen.penY();
            addLetterZone(canvas.zones, i, x - 4, x + 36, y, y + 36);
            drawGlyph(screen, i, 16, (i % colourCycle) + 1, lowerCase);
        }
    }
    playIfSongsOn(canvas.tunes, kLastPhrase, songsOn);
    waitForNotesAtMost(canvas, 0);
}

}  // namespace tolimbo
