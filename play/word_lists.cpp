#include "play/word_lists.h"

#include <cctype>
#include <vector>

#include "pictures/picture_dispatch.h"

namespace tolimbo {

namespace {

// The lists are the picture table's words, letter by letter, skipping x (its
// words are the other letters' box, axe, exit and six): one table says both
// which words there are and what each draws. "zzzz" ends the data, as the
// lists were once read.
std::vector<std::string_view> listItems() {
    std::vector<std::string_view> items;
    for (int letter = 0; letter < 26; ++letter) {
        if (letter == kLetterX) continue;
        for (const PictureEntry& entry : pictureTable[static_cast<std::size_t>(letter)]) items.push_back(entry.word);
    }
    items.push_back("zzzz");
    return items;
}

}  // namespace

void buildWordTable(WordTable& table) {
    int previous = 0;
    int run = 0;
    std::vector<std::string_view> items = listItems();
    for (std::size_t i = 0; i < table.wordList.size() && i < items.size(); ++i) {
        std::string_view item = items[i];
        table.wordList[i] = std::string(item);
        if (item == "zzzz") break;
        if (item.empty()) continue;
        int letter = std::toupper(static_cast<unsigned char>(item.front())) - 'A';
        if (letter < 0 || letter > 25) continue;  // stored, but belongs to no letter
        if (letter != previous) {
            table.wordStart[static_cast<std::size_t>(letter)] = static_cast<int>(i);
            table.wordCount[static_cast<std::size_t>(previous)] = run;
            run = 0;
        }
        previous = letter;
        ++run;
    }
    table.wordCount[static_cast<std::size_t>(previous)] = run;
}

}  // namespace tolimbo
