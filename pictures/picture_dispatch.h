#pragma once
// Which picture each word gets, and what happens around every picture.
#include <array>
#include <span>
#include <string_view>

#include "pictures/pictures.h"
#include "state/program.h"

namespace tolimbo {

// One row of the table: a word, the name of its picture routine and the
// routine, which takes the canvas alone or the canvas and the run's inputs.
struct PictureEntry {
    constexpr PictureEntry(std::string_view word, std::string_view name, PictureRoutine routine)
        : word(word), name(name), routine(routine) {}
    constexpr PictureEntry(std::string_view word, std::string_view name, PictureRoutineWithInputs routine)
        : word(word), name(name), routineWithInputs(routine) {}
    constexpr PictureEntry(std::string_view word, std::string_view name, std::nullptr_t)
        : word(word), name(name) {}
    // A number word: number picture `numberMode` (0-11).
    constexpr PictureEntry(std::string_view word, std::string_view name, std::nullptr_t, int numberMode)
        : word(word), name(name), numberMode(numberMode) {}

    bool drawn() const { return routine || routineWithInputs || numberMode >= 0; }
    void draw(Canvas canvas, const PictureInputs& inputs) const;

    std::string_view word;
    std::string_view name;                           // the picture routine's name
    PictureRoutine routine = nullptr;                // nullptr: not drawn yet (its batch has not landed)
    PictureRoutineWithInputs routineWithInputs = nullptr;
    int numberMode = -1;                             // number words: the number picture to show, 0-11
};

// For each letter (0 = a ... 25 = z) the pictures of its words, entry k - 1 for
// word k. x has the four words box, axe, exit, six.
extern const std::array<std::span<const PictureEntry>, 26> pictureTable;

struct PersonalPicture {
    int entry;                                // personal entry number 1-22
    std::string_view name;
    PictureRoutine routine = nullptr;         // nullptr (and no routineWithInputs): not drawn yet
    PictureRoutineWithInputs routineWithInputs = nullptr;
};

// The built-in picture of a personal entry; entries without one write the word again.
const PersonalPicture& personalPictureMap(int entry);

// Draws the picture of list word `wordIndex` of letter `letter` over the screen,
// from the pen at (159, 140) in drawColour, with the random numbers seeded from
// the clock. Nothing is drawn for a letter or index outside the table.
void showWordPicture(Program& program, int letter, int wordIndex);

// Draws the built-in picture of personal entry `entry` (1-22).
void showPersonalPicture(Program& program, int entry);

// Writes currentWord a second time, centred at y 50.
void picWordAgain(Canvas canvas);

}  // namespace tolimbo
