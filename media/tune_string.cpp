// The tune-string notation: each command changes TuneState or queues notes.
#include <optional>

#include "media/notation_scanner.h"
#include "media/tune_player.h"
#include "media/tune_timing.h"

namespace tolimbo {

namespace {

// Semitone of each letter A-G above C.
constexpr int kLetterSemitone[7] = {9, 11, 0, 2, 4, 5, 7};

// A number that must be there and lie in [low, high]. A `>` or `<` right after
// the command is the next command, not the number.
int numberIn(NotationScanner& scan, int low, int high) {
    // A `>` or `<` here fails with "number missing" at once. Otherwise the scanner reads the
    // number, and both ends of the range are allowed: O6 sets octave 6, while O7 fails.
    char c = scan.peek();
    if (c == '>' || c == '<') scan.fail("number missing");
    int n = scan.requiredNumber();
    if (n < low || n > high) scan.fail("number out of range");
    return n;
}

// Units of a note or rest of `length`, with the dots that follow it.
int unitsWithDots(NotationScanner& scan, const TuneState& state, int length) {
    // Each dot adds half of what the dot before it added. At tempo 120 and length 4, noteUnits
    // gives 96000 / 480 = 200; one dot adds 100 (300), a second adds 50 (350). When the half
    // reaches 0, as with a 1-unit note and one dot, the tune fails.
    int units = noteUnits(state.tempo, length);
    int added = units;
    while (scan.accept('.')) {
        added = dotUnits(added);
        if (added == 0) scan.fail("too many dots");
        units += added;
    }
    return units;
}

// Tempo, octave, length and modes are written straight into the player's TuneState, so they carry
// over to the next tune string. queued_ records whether anything reached the queue.
class TuneInterpreter {
public:
    TuneInterpreter(TunePlayer& player, TuneState& state, NotationScanner& scan)
        : player_(player), state_(state), scan_(scan) {}

    // Interprets the whole text; true when anything was queued.
    bool run() {
        while (!scan_.atEnd()) command(scan_.next());
        return queued_;
    }

private:
    void command(char c) {
        // The seven note letters share letterNote; everything else goes through the switch.
        if (c >= 'A' && c <= 'G') return letterNote(c);
        switch (c) {
        case 'N': {
            int n = numberIn(scan_, 0, 84);
            int units = unitsWithDots(scan_, state_, state_.defaultLength);
            // N0 is a rest. N1-84 counts semitones from C of octave 0: N37 gives octave 36 / 12 =
            // 3, semitone 0, C of octave 3. The length is always the default, with optional dots.
            if (n == 0) return rest(units);
            return note(noteFrequency((n - 1) / 12, (n - 1) % 12), units);
        }
        case 'O':
            state_.octave = numberIn(scan_, 0, 6);
            return;
        case '>':
            // Stepping past octave 6 or below 0 fails rather than clamping.
            if (state_.octave == 6) scan_.fail("octave above 6");
            ++state_.octave;
            return;
        case '<':
            if (state_.octave == 0) scan_.fail("octave below 0");
            --state_.octave;
            return;
        case 'L':
            state_.defaultLength = numberIn(scan_, 1, 64);
            return;
        case 'T':
            // The limits keep noteUnits positive: at T255 with L64 a note is 96000 / 16320 = 5
            // units.
            state_.tempo = numberIn(scan_, 32, 255);
            return;
        case 'P': {
            int length = numberIn(scan_, 1, 64);
            // P takes its own length, never the default length.
            return rest(unitsWithDots(scan_, state_, length));
        }
        case 'M':
            return mode(scan_.next());
        default:
            scan_.fail("unknown command");
        }
    }

    void letterNote(char letter) {
        int semitone = kLetterSemitone[letter - 'A'];
        // Both `#` and `+` mean sharp.
        if (scan_.accept('#') || scan_.accept('+')) {
            // Nothing wraps into the next octave, and E# is not F.
            if (letter == 'B' || letter == 'E') scan_.fail("no sharp of this note");
            ++semitone;
        } else if (scan_.accept('-')) {
            if (letter == 'C' || letter == 'F') scan_.fail("no flat of this note");
            --semitone;
        }
        // Missing digits and an explicit 0 both fall back to the default length. Only values above
        // 64 fail.
        int length = scan_.digits().value_or(0);
        if (length > 64) scan_.fail("note length above 64");
        if (length == 0) length = state_.defaultLength;
        note(noteFrequency(state_.octave, semitone), unitsWithDots(scan_, state_, length));
    }

    void note(int frequency, int units) {
        // Normal articulation splits a 200-unit note into a 175-unit tone and a 25-unit gap.
        // Legato queues no gap entry. The gap is marked as not a note, so queuedNoteCount and
        // waitForEnd do not count it.
        NoteSplit split = splitNote(units, state_.articulation);
        player_.enqueue({frequency, split.toneUnits, true});
        if (split.gapUnits > 0) player_.enqueue({0, split.gapUnits, false});
        queued_ = true;
    }

    void rest(int units) {
        // A rest is queued as a note of frequency 0, so it counts as a waiting note.
        player_.enqueue({0, units, true});
        queued_ = true;
    }

    void mode(char c) {
        switch (c) {
        case 'F': state_.background = false; return;
        case 'B': state_.background = true; return;
        case 'N': state_.articulation = Articulation::normal; return;
        case 'L': state_.articulation = Articulation::legato; return;
        case 'S': state_.articulation = Articulation::staccato; return;
        default: scan_.fail("unknown music mode");
        }
    }

    TunePlayer& player_;
    TuneState& state_;
    NotationScanner& scan_;
    bool queued_ = false;
};

}  // namespace

void TunePlayer::playTuneRefs(std::string_view text, std::span<const RefValue> refs) {
    NotationScanner scan(text, refs, "tune");
    // The player is only asked to start when something was queued.
    if (TuneInterpreter(*this, state_, scan).run()) start();
    // In foreground mode (MF) the call blocks until no note is waiting. With MB set it returns at
    // once and the tune plays behind the program.
    if (!state_.background) waitForEnd();
}

}  // namespace tolimbo
