#include "play/word_lists.h"

#include <cctype>
#include <vector>

namespace tolimbo {

namespace {

// One comma-separated list per letter except x, in alphabetical order. Blanks
// around an item are not part of it; a blank inside one is. "zzzz" ends the data.
constexpr std::string_view kWordLists[] = {
    "apple, airplane, aunt, axe, alphabet, angles",
    "ball, bike, birthday, book, boy, bottle, boat, box, brother",
    "car, cake, cat, clock, cup, comb, can, candle, clown, chair, circles",
    "dog, down, desk, door, dots",
    "empty, exit, egg, eight, eyes",
    "family, flag, fork, fish, fence, fireworks, full, four, five",
    "grass, girl, go, glass, grandma, guitar",
    "house, hop, hand, horse, heart",
    "in, ice cream, igloo",
    "jump, juice, jar",
    "kick, kite, key, knife",
    "love, leaf, ladder, left, light, lines, little",
    "moon, milk, mail, money",
    "night, no, name, nine, numbers",
    "on, open, one, off, out, owl",
    "pear, pull, push, phone, plate, pot, park, pencils, please, plane",
    "queen, quarters, question",
    "run, rain, ring, right, rock, record",
    "stop, sun, shoe, slide, snowman, star, spoon, slow, swings, squares, sister, six, seven",
    "train, tree, table, truck, tie, two, triangles, three, ten, thank you",
    "up, under, uncle",
    "van, vase, very",
    "water, walk, windows, wagon, wheel, walk",
    "yo-yo, years old, yes, you",
    "zebra, zoo, zero, zzzz",
};

std::string_view trim(std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}

// The items of all lists in reading order.
std::vector<std::string_view> listItems() {
    std::vector<std::string_view> items;
    for (std::string_view list : kWordLists) {
        for (;;) {
            std::size_t comma = list.find(',');
            items.push_back(trim(list.substr(0, comma)));
            if (comma == std::string_view::npos) break;
            list.remove_prefix(comma + 1);
        }
    }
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
