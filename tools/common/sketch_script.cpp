/*
 * Runs sketch scripts, in which each line names a statement from sketchStatements() followed by
 * words that the statement reads through SketchArgs. SketchArgs hands out the words in order and
 * keeps only the first error. After that error it turns every further read into a default, so a
 * statement can read all its arguments and check once with finish(). runSketch stops at the first
 * failing line and returns its number with the error and the statement's usage.
 */
#include "tools/common/sketch_script.h"

#include <charconv>

#include "media/fatal.h"

namespace tolimbo {

namespace {

// Carriage return counts as blank, so lines ending in CR LF are trimmed like the others.
bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

template <class T>
std::optional<T> parseNumber(std::string_view word) {
    // A leading '+' is dropped because from_chars refuses it, and a lone "+" is then caught by the
    // empty check. The whole word must parse, so "3.5" is not an int.
    if (!word.empty() && word.front() == '+') word.remove_prefix(1);
    T value{};
    const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (ec != std::errc() || end != word.data() + word.size() || word.empty()) return std::nullopt;
    return value;
}

std::vector<std::string> splitWords(std::string_view text) {
    std::vector<std::string> words;
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && isBlank(text[i])) ++i;
        const std::size_t start = i;
        while (i < text.size() && !isBlank(text[i])) ++i;
        if (i > start) words.emplace_back(text.substr(start, i - start));
    }
    return words;
}

std::string lowerCase(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

}  // namespace

const std::string* SketchArgs::take(std::string_view what) {
    // After the first failure every take returns null, so later reads give defaults without
    // replacing the first message.
    if (!error_.empty()) return nullptr;
    if (next_ >= words_.size()) {
        fail(std::string(what) + " missing");
        return nullptr;
    }
    return &words_[next_++];
}

void SketchArgs::fail(std::string message) {
    // Only the first message is kept.
    if (error_.empty()) error_ = std::move(message);
}

int SketchArgs::integer(std::string_view what) {
    const std::string* word = take(what);
    // take has already recorded the missing word, so this returns 0.
    if (!word) return 0;
    const auto v = parseNumber<int>(*word);
    if (!v) fail(std::string(what) + " is not a whole number: " + *word);
    return v.value_or(0);
}

float SketchArgs::real(std::string_view what) {
    const std::string* word = take(what);
    if (!word) return 0;
    const auto v = parseNumber<float>(*word);
    if (!v) fail(std::string(what) + " is not a number: " + *word);
    return v.value_or(0);
}

// An argument is left out when the words have run out or the next word is "-", which is consumed.
// So "- 5" skips the first optional argument and gives 5 to the next.
bool SketchArgs::leftOut() {
    if (next_ >= words_.size()) return true;
    if (words_[next_] != "-") return false;
    ++next_;
    return true;
}

std::optional<int> SketchArgs::optionalInteger(std::string_view what) {
    if (leftOut()) return std::nullopt;
    return integer(what);
}

std::optional<float> SketchArgs::optionalReal(std::string_view what) {
    if (leftOut()) return std::nullopt;
    return real(what);
}

// Each coordinate is a whole number or @N, meaning relative to the pen. "@5 @-3" is returned as a
// relative point, while "@5 20" is resolved at once to (penX+5, 20).
Pt SketchArgs::point(const Screen& screen) {
    bool relative[2] = {false, false};
    int v[2] = {0, 0};
    for (int i = 0; i < 2; ++i) {
        const char* what = i == 0 ? "x" : "y";
        const std::string* word = take(what);
        // If a word is missing, take has recorded the error and a default point is returned.
        if (!word) return {};
        std::string_view text = *word;
        if (!text.empty() && text.front() == '@') {
            relative[i] = true;
            text.remove_prefix(1);
        }
        const auto n = parseNumber<int>(text);
        if (!n) fail(std::string(what) + " is not a whole number or @N: " + *word);
        v[i] = n.value_or(0);
    }
    // When both coordinates are absolute or both are relative, the point keeps one relative flag
    // for the statement to resolve.
    if (relative[0] == relative[1]) return {v[0], v[1], relative[0]};
    // One coordinate relative: resolve it against the pen now.
    return at(relative[0] ? screen.penX() + v[0] : v[0], relative[1] ? screen.penY() + v[1] : v[1]);
}

std::string SketchArgs::choice(std::string_view what, std::initializer_list<std::string_view> allowed) {
    const std::string* word = take(what);
    if (!word) return {};
    // The word is matched without case and returned in lower case.
    const std::string w = lowerCase(*word);
    for (std::string_view a : allowed)
        if (w == a) return w;
    std::string list;
    for (std::string_view a : allowed) {
        if (!list.empty()) list += '|';
        list += a;
    }
    // The error lists the allowed words joined by '|'; for example, allowed {"on","off"} gives
    // "on|off".
    fail(std::string(what) + " must be " + list + ": " + *word);
    return {};
}

std::string SketchArgs::finish() {
    // Leftover words are reported only when nothing failed earlier, so the first error stays the
    // one shown.
    if (error_.empty() && next_ < words_.size()) fail("unexpected word: " + words_[next_]);
    return error_;
}

// Every sketch starts on the graphics screen with colours 0 and 1 selected, and cleared.
void startSketchScreen(Screen& screen) {
    screen.selectScreen(ScreenKind::graphics);
    screen.setGraphicsColours(0, 1);
    screen.clearScreen();
}

SketchResult runSketch(SketchContext& context, std::string_view script) {
    int lineNumber = 0;
    while (!script.empty()) {
        ++lineNumber;
        const std::size_t end = script.find('\n');
        std::string_view line = script.substr(0, end);
        script = end == std::string_view::npos ? std::string_view{} : script.substr(end + 1);
        while (!line.empty() && isBlank(line.back())) line.remove_suffix(1);
        std::size_t i = 0;
        while (i < line.size() && isBlank(line[i])) ++i;
        // Line numbers count every line, blank and comment lines included, so errors point at the
        // right line of the script.
        if (i == line.size() || line[i] == '#') continue;

        std::size_t nameEnd = i;
        while (nameEnd < line.size() && !isBlank(line[nameEnd])) ++nameEnd;
        const std::string name = lowerCase(line.substr(i, nameEnd - i));
        std::string_view rest = line.substr(nameEnd);
        // Only one blank is dropped, and the raw rest is passed to SketchArgs beside the split
        // words.
        if (!rest.empty()) rest.remove_prefix(1);  // the one blank after the name

        const SketchStatement* statement = nullptr;
        for (const SketchStatement& s : sketchStatements())
            if (s.name == name) statement = &s;
        if (!statement) return {lineNumber, "unknown statement: " + name};

        SketchArgs args(splitWords(rest), std::string(rest));
        std::string error;
        try {
            error = statement->run(context, args);
        } catch (const ProgramExit& e) {
            error = e.message.empty() ? "the program ended" : e.message;
            if (!e.file.empty()) error += " (" + e.file + ")";
        }
        // The error and the statement's usage are returned as one message, and lines after it are
        // not run.
        if (!error.empty()) return {lineNumber, error + "; usage: " + std::string(statement->usage)};
    }
    return {};
}

}  // namespace tolimbo
