#include "parents/options_file.h"

#include <cmath>
#include <cstdlib>
#include <optional>
#include <vector>

#include "media/fatal.h"
#include "parents/data_file_text.h"

namespace tolimbo {

namespace {

// Read and written under this name, or under the name the file has on disk
// whatever its case ("numblevl.kbx"): the same file either way.
constexpr const char* kFileName = "NUMBLEVL.kbx";
constexpr int kZone = 14;

// A number as the program writes it everywhere: sign blank or "-", digits, one blank.
std::string numberText(int value) {
    std::string digits = std::to_string(value < 0 ? -static_cast<long>(value) : static_cast<long>(value));
    return (value < 0 ? "-" : " ") + digits + " ";
}

bool separator(char c) { return c == ' ' || c == '\t' || c == ',' || c == '\r' || c == '\n'; }

// The numbers of the file in order, as far as they go. A token that is no
// number is kept as an empty value: it counts, and its field gets the default.
std::vector<std::optional<int>> readNumbers(std::string_view text, std::size_t wanted) {
    std::vector<std::optional<int>> numbers;
    std::size_t i = 0;
    while (numbers.size() < wanted) {
        while (i < text.size() && separator(text[i])) ++i;
        if (i >= text.size() || text[i] == '\x1a') break;  // end of file (Ctrl-Z ends a DOS text file)
        std::size_t start = i;
        while (i < text.size() && !separator(text[i]) && text[i] != '\x1a') ++i;
        std::string token(text.substr(start, i - start));
        char* end = nullptr;
        double value = std::strtod(token.c_str(), &end);
        bool whole = end == token.c_str() + token.size();
        // Integer fields: a written fraction rounds to the nearest, halves to even.
        double rounded = std::nearbyint(value);
        if (whole && std::isfinite(value) && rounded >= -32768 && rounded <= 32767)
            numbers.push_back(static_cast<int>(rounded));
        else
            numbers.push_back(std::nullopt);
    }
    return numbers;
}

bool oneOf(int value, std::initializer_list<int> allowed) {
    for (int a : allowed)
        if (value == a) return true;
    return false;
}

}  // namespace

Options shippedOptions() {
    Options o;
    o.caseMode = 1;       // both cases
    o.escapeMode = 2;     // Escape brings the child's menu, which also opens the program
    o.wordsLimit = 2;     // one word per letter, as level 2 sets it
    o.picturesOn = 1;
    o.fingerSpellOn = 0;
    o.level = 2;
    o.songsOn = 1;
    return o;
}

std::string optionsLine(const Options& options) {
    const int values[] = {options.caseMode,      options.escapeMode, options.wordsLimit, options.picturesOn,
                          options.fingerSpellOn, options.level,      options.songsOn};
    std::string line;
    for (int i = 0; i < 7; ++i) {
        line += numberText(values[i]);
        if (i < 6) line.append(static_cast<std::size_t>(kZone - static_cast<int>(line.size()) % kZone), ' ');
    }
    return line + "\r\n";
}

std::optional<Options> parseOptions(std::string_view text) {
    auto numbers = readNumbers(withoutByteOrderMark(text), 7);
    if (numbers.size() < 7) return std::nullopt;

    Options options;
    const Options shipped = shippedOptions();
    // A field outside its range (a hand-edited file) gets the shipped value:
    // the screens and play index their tables by these numbers.
    auto take = [&](std::size_t i, int& field, int fallback, auto valid) {
        field = numbers[i] && valid(*numbers[i]) ? *numbers[i] : fallback;
    };
    auto range = [](int lo, int hi) { return [lo, hi](int v) { return v >= lo && v <= hi; }; };
    take(0, options.caseMode, shipped.caseMode, range(0, 2));
    take(1, options.escapeMode, shipped.escapeMode, range(1, 2));
    take(2, options.wordsLimit, shipped.wordsLimit, [](int v) { return oneOf(v, {2, 4, 6, 99, 999}); });
    take(3, options.picturesOn, shipped.picturesOn, range(0, 1));
    take(4, options.fingerSpellOn, shipped.fingerSpellOn, range(0, 1));
    take(5, options.level, shipped.level, range(1, 6));
    take(6, options.songsOn, shipped.songsOn, range(0, 1));
    return options;
}

std::string optionsFileName(Files& files) { return files.lookup(kFileName).value_or(kFileName); }

void loadOptions(Files& files, Options& options) {
    const std::string name = optionsFileName(files);
    auto text = files.read(name, 0, kOptionsFileLimit);
    if (!text) fatalError(files.readFailure(), name);
    auto parsed = parseOptions(*text);
    if (!parsed) fatalError("Input past end of file", name);
    const int mouseFlag = options.mouseFlag;
    options = *parsed;
    options.mouseFlag = mouseFlag;
    options.wordRotation = 2;
}

void saveOptions(Files& files, const Options& options) {
    const std::string name = optionsFileName(files);
    if (!files.writeAll(name, optionsLine(options))) fatalError(files.writeFailure(), name);
}

}  // namespace tolimbo
