// Line entry: prompt, "? ", an echoed line with Backspace, and the one value it holds.
#include <optional>
#include <string>
#include <vector>

#include "media/screen.h"

namespace tolimbo {

namespace {

constexpr std::uint8_t kEnter = 13;
constexpr std::uint8_t kBackspace = 8;
constexpr std::uint8_t kTab = 9;
// Keys past this length are dropped without an echo, so the stored line never exceeds 255
// characters.
constexpr std::size_t kMaxLine = 255;

bool onlyBlanks(std::string_view s) { return s.find_first_not_of(' ') == std::string_view::npos; }

// The value of a typed line, or nothing when more than one value follows.
std::optional<std::string> lineValue(std::string_view line) {
    const std::size_t first = line.find_first_not_of(" \t");
    // A line of only blanks is one empty value and is accepted.
    if (first == std::string_view::npos) return std::string{};
    line.remove_prefix(first);
    if (line.front() == '"') {
        const std::size_t close = line.find('"', 1);
        // With no closing quote, the rest of the line is the value, spaces included.
        if (close == std::string_view::npos) return std::string(line.substr(1));
        // Anything but spaces after the closing quote counts as a second value, so the person must
        // retype the line.
        if (!onlyBlanks(line.substr(close + 1))) return std::nullopt;
        return std::string(line.substr(1, close - 1));
    }
    const std::size_t comma = line.find(',');
    if (comma != std::string_view::npos) return std::nullopt;  // a second value
    const std::size_t last = line.find_last_not_of(' ');
    // Trailing spaces are trimmed, but tabs are not: "12  " gives "12".
    return std::string(line.substr(0, last + 1));
}

}  // namespace

std::string Screen::readLine(std::string_view prompt) {
    VideoMemory& v = platform_.video;
    for (;;) {
        printText(prompt, Ending::none);
        printText("? ", Ending::none);
        std::string line;
        // Where each echoed character went, and how far the screen had scrolled then.
        struct Echo {
            int row, column;
            unsigned scrolls;
        };
        std::vector<Echo> echoes;
        for (;;) {
            v.cursorRow = row_;
            v.cursorColumn = column_;
            v.cursorVisible = true;
            std::optional<KeyEntry> key = platform_.keyboard.readKey();
            // Before idling, the keyboard is told that input is awaited and is asked once more.
            if (!key) {
                platform_.keyboard.waitingForInput();  // the person is being waited for, not time
                key = platform_.keyboard.readKey();
            }
            if (!key) {
                platform_.clock.idle();
                continue;
            }
            if (key->extended) continue;
            if (key->code == kEnter) break;
            if (key->code == kBackspace) {
                if (line.empty()) continue;
                const Echo e = echoes.back();
                echoes.pop_back();
                line.pop_back();
                // Each echo records the scroll count, so its row can be traced after scrolling. An
                // echo at row 10 made at scroll count 3 is at row 8 when the count is 5. Below row
                // 1 it has scrolled away: the character leaves the line, but nothing is erased.
                const int row = e.row - static_cast<int>(scrolls_ - e.scrolls);
                if (row >= 1) {
                    drawCell(row, e.column, ' ');
                    row_ = row;
                    column_ = e.column;
                    // Clearing pending_ makes the next echo reuse this cell rather than start a
                    // new line first.
                    pending_ = false;
                }
                continue;
            }
            const bool tab = key->code == kTab;
            if ((key->code < 32 && !tab) || line.size() >= kMaxLine) continue;
            if (pending_) newLine();
            echoes.push_back({row_, column_, scrolls_});
            // A Tab is echoed as a space but kept as a Tab in the line.
            putChar(tab ? ' ' : key->code);
            line.push_back(static_cast<char>(key->code));
        }
        v.cursorVisible = false;
        newLine();
        // When lineValue finds more than one value, the message is shown and the whole prompt
        // starts again.
        if (std::optional<std::string> value = lineValue(line)) return *value;
        printText("Redo from start", Ending::newline);
    }
}

}  // namespace tolimbo
