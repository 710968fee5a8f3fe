#pragma once
// Everything one run of the program holds: the screen services, the tune
// player and the records of play, options and personal words. Routines take
// the parts they need, or the whole Program where they reach into many.
#include <array>
#include <string>

#include "media/screen.h"
#include "media/tune_player.h"
#include "state/click_zones.h"
#include "state/options.h"
#include "state/personal_words.h"
#include "platform/platform.h"
#include "state/play_state.h"
#include "state/spelling_state.h"
#include "state/word_table.h"

namespace tolimbo {

struct PictureFiles {
    std::array<std::string, 41> names;  // base names at 1-40, upper case
    int count = 0;
};

struct Program {
    explicit Program(Platform& platform) : platform(platform), screen(platform), tunes(platform) {
        for (auto& b : imageBuffers) b.assign(kImageBufferWords, 0);
    }
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    Platform& platform;
    Screen screen;
    TunePlayer tunes;
    PlayState play;
    SpellingState spelling;
    Options options;
    PersonalEntries personal;
    WordTable words;
    ClickZoneTable zones;
    std::array<ImageBuffer, 3> imageBuffers;
    PictureFiles pictureFiles;
    std::array<int, 30> upperWidths{};
    std::array<int, 30> lowerWidths{};
};

}  // namespace tolimbo
