#pragma once
// What a picture draws with: the screen (with its pen, colours and random
// numbers), the tune player, the state the pictures share, the click zones of
// the letters and digits they write, and the three image buffers. A Canvas
// holds references only and is passed by value, like a span; the play code
// makes one from the program with canvasOf. The few pictures that read more
// of the run (personal entries, level, songs) take PictureInputs as well, and
// say so in their signature.
#include <array>

#include "media/screen.h"
#include "media/tune_player.h"
#include "state/click_zones.h"
#include "state/options.h"
#include "state/personal_words.h"
#include "state/play_state.h"

namespace tolimbo {

struct Program;

struct Canvas {
    Screen& screen;
    TunePlayer& tunes;
    PictureState& state;
    ClickZoneTable& zones;
    std::array<ImageBuffer, 3>& imageBuffers;
    const std::array<int, 30>& upperWidths;
    const std::array<int, 30>& lowerWidths;
    int caseMode;  // how the word display cases letters: 0 upper, 1 mixed, 2 lower
};

// Read-only values of the run that some pictures need.
struct PictureInputs {
    const Options& options;
    const PersonalEntries& personal;
};

Canvas canvasOf(Program& program);
PictureInputs inputsOf(const Program& program);

}  // namespace tolimbo
