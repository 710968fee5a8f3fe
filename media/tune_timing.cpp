#include "media/tune_timing.h"

#include <algorithm>

namespace tolimbo {

namespace {
// C, C#, D, D#, E, F, F#, G, G#, A, A#, B of octave 6; lower octaves halve them.
constexpr int kOctave6[12] = {4186, 4435, 4699, 4978, 5274, 5588, 5920, 6272, 6645, 7040, 7459, 7902};
}  // namespace

int noteFrequency(int octave, int semitone) {
    int f = kOctave6[semitone];
    int shift = 6 - octave;
    if (shift == 0) return f;
    // One division by 2^shift, halves rounded up: the last bit shifted out is added back.
    return (f >> shift) + ((f >> (shift - 1)) & 1);
}

int noteUnits(int tempo, int length) { return 96000 / (tempo * length); }

NoteSplit splitNote(int units, Articulation articulation) {
    switch (articulation) {
    case Articulation::legato:
        return {units, 0};
    case Articulation::staccato:
        return {std::max(1, units * 3 / 4), units / 4};
    case Articulation::normal:
        break;
    }
    return {std::max(1, units * 7 / 8), units / 8};
}

std::uint32_t unitsToTicks(int units) {
    return static_cast<std::uint32_t>(std::min(units + units / 2, 65535));
}

}  // namespace tolimbo
