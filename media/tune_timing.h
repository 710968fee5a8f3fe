#pragma once
// The arithmetic of the tune notation: note frequencies, note lengths in units,
// the sounding share of a note, and how long a unit lasts on the timer.
#include <cstdint>

namespace tolimbo {

enum class Articulation { normal, legato, staccato };

// Frequency in Hz of a semitone (0 = C ... 11 = B) in an octave 0-6.
int noteFrequency(int octave, int semitone);

// A note of the given length (1 whole, 4 quarter, ... 64) at the tempo (quarter
// notes per minute), in units of 1.5 timer ticks.
int noteUnits(int tempo, int length);

// The units a dot adds, given what the dot before added (the first dot is given
// the note's own units); 0 means the note cannot take another dot.
inline int dotUnits(int addedBefore) { return addedBefore / 2; }

// A note as queued: the tone, then a silent gap (0: no gap).
struct NoteSplit {
    int toneUnits = 0;
    int gapUnits = 0;
};
NoteSplit splitNote(int units, Articulation articulation);

// Timer ticks a queued duration lasts.
std::uint32_t unitsToTicks(int units);

}  // namespace tolimbo
