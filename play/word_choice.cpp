#include "play/word_choice.h"

#include <algorithm>
#include <cctype>

#include "pictures/picture_dispatch.h"
#include "play/picture_files.h"
#include "pictures/word_display.h"
#include "play/word_lists.h"

namespace tolimbo {

namespace {

// Word `index` (1-based) of the letter's list, or of the x words; empty when there is none.
std::string listWord(const WordTable& words, int letter, int index) {
    if (letter == kLetterX) return index >= 1 && index <= static_cast<int>(kXWords.size())
                                       ? std::string(kXWords[static_cast<std::size_t>(index - 1)])
                                       : std::string();
    if (letter < 0 || letter > 25) return {};
    const std::size_t L = static_cast<std::size_t>(letter);
    if (index < 1 || index > words.wordCount[L]) return {};
    return words.wordList[static_cast<std::size_t>(words.wordStart[L] + index - 1)];
}

}  // namespace

void chooseListWord(Program& program, int letter) {
    PlayState& play = program.play;
    Options& options = program.options;
    const WordTable& words = program.words;
    const std::size_t L = static_cast<std::size_t>(letter);

    int k = letter == kLetterX ? static_cast<int>(kXWords.size()) : words.wordCount[L];
    if (k == 0) {
        offerPersonalWord(program);
        return;
    }
    // wordsLimit is 2 or more whenever the options were read; 1 keeps a bad value harmless.
    int m = std::max(1, std::min(k, options.wordsLimit - 1));
    play.wordIndex = ((options.wordRotation - 2) % m) + 1;
    if (play.wordIndex == 1) {
        offerPersonalWord(program);
        if (play.personalCursor != 0) return;
    }

    play.currentWord = listWord(words, letter, play.wordIndex);
    if (letter == kLetterX) play.highlightLetter = kLetterX;
    drawWordCentred(canvasOf(program));

    if (++options.wordRotation > 999) options.wordRotation = 2;
    play.pendingLetter = letter;
    play.pendingPicture = 1;
    play.pendingPersonal = 0;
    if (options.picturesOn == option::off) return;
    showWordPicture(program, letter, play.wordIndex);
    play.pendingPicture = 0;
}

void offerPersonalWord(Program& program) {
    PlayState& play = program.play;
    const PersonalEntries& personal = program.personal;
    const std::string& initials = personal.personalInitials;

    char key = play.keyText.empty() ? '\0' : static_cast<char>(std::toupper(static_cast<unsigned char>(play.keyText[0])));
    // After the last entry was offered the search starts over next time, so the
    // list word gets its turn in between.
    if (play.personalCursor == static_cast<int>(initials.size())) {
        play.personalCursor = 0;
        return;
    }
    std::size_t found = initials.find(key, static_cast<std::size_t>(play.personalCursor));
    play.personalCursor = found == std::string::npos ? 0 : static_cast<int>(found) + 1;
    if (play.personalCursor == 0) return;

    play.currentWord = personal.personalWords[static_cast<std::size_t>(play.personalCursor - 1)];
    play.pendingPersonal = 1;
    play.pendingPicture = 1;
    if (program.options.picturesOn == option::off) {
        drawWordCentred(canvasOf(program));
        return;
    }
    showPersonalWordPicture(program);
}

void showPersonalWordPicture(Program& program) {
    PlayState& play = program.play;
    play.pendingPicture = 0;
    int fileShown = showPictureFile(program);
    drawWordCentred(canvasOf(program));
    if (fileShown == 0) showPersonalPicture(program, play.personalCursor);
}

void showPendingPicture(Program& program) {
    PlayState& play = program.play;
    if (play.pendingPersonal == 1) {
        // Another word may have been written since (a greeting writes the
        // child's name, a digit its number word): the picture goes with the
        // personal word that was left without it.
        if (play.personalCursor >= 1)
            play.currentWord = program.personal.personalWords[static_cast<std::size_t>(play.personalCursor - 1)];
        showPersonalWordPicture(program);
        return;
    }
    // Pictures that write their word again (no, please, ...) take it from currentWord.
    if (std::string word = listWord(program.words, play.pendingLetter, play.wordIndex); !word.empty())
        play.currentWord = word;
    showWordPicture(program, play.pendingLetter, play.wordIndex);
    play.pendingPicture = 0;
}

}  // namespace tolimbo
