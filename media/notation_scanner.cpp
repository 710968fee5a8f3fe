#include "media/notation_scanner.h"

#include <cmath>
#include <cstdint>

#include "media/fatal.h"

namespace tolimbo {

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
char upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }
// Numbers wrap as the 16-bit words they are.
int wrap16(int v) { return static_cast<std::int16_t>(static_cast<std::uint16_t>(v)); }

}  // namespace

int referenceValue(const RefValue& ref) {
    // nearbyint rounds half to even under the default rounding mode.
    const double v = ref.real ? std::nearbyint(ref.value) : ref.value;
    if (!(v >= -32768.0 && v <= 32767.0)) fatalError("Overflow");
    return static_cast<int>(v);
}

NotationScanner::NotationScanner(std::string_view text, std::span<const RefValue> refs, std::string_view notation)
    : text_(text), refs_(refs), notation_(notation) {}

void NotationScanner::skipBlanks() {
    while (pos_ < text_.size() && isBlank(text_[pos_])) ++pos_;
}

bool NotationScanner::atEnd() {
    skipBlanks();
    return pos_ >= text_.size();
}

char NotationScanner::peek() {
    skipBlanks();
    return pos_ < text_.size() ? upper(text_[pos_]) : '\0';
}

char NotationScanner::next() {
    const char c = peek();
    if (c != '\0') ++pos_;
    return c;
}

bool NotationScanner::accept(char c) {
    if (atEnd() || peek() != upper(c)) return false;
    ++pos_;
    return true;
}

void NotationScanner::takeSemicolon() {
    if (!atEnd() && text_[pos_] == ';') ++pos_;
}

// The digits as written (at most five, so at most 99,999): a caller that
// checks a range sees a long number as the large number it is.
int NotationScanner::digitRun() {
    int value = 0;
    int count = 0;
    while (pos_ < text_.size() && isDigit(text_[pos_])) {
        // A fifth digit only as the last character of the text.
        if (count == 4 && pos_ + 1 < text_.size()) fail("too many digits");
        value = value * 10 + (text_[pos_] - '0');
        ++count;
        ++pos_;
    }
    return value;
}

int NotationScanner::signedNumber() {
    // The signs are counted, not recursed into: a text may hold any number of them.
    bool negative = false;
    for (;;) {
        if (atEnd()) fail("number missing at the end");
        const char c = text_[pos_];
        if (c == '+') {
            ++pos_;
        } else if (c == '-') {
            ++pos_;
            negative = !negative;
        } else {
            break;
        }
    }
    int v = 0;
    if (text_[pos_] == '=') {
        ++pos_;
        if (nextRef_ >= refs_.size()) fail("no value for a reference");
        v = referenceValue(refs_[nextRef_++]);
    } else {
        v = wrap16(digitRun());  // no digit at all: an empty number, 0
    }
    takeSemicolon();
    // Each sign negates in 16 bits, so two of them give the number back, -32768 included.
    return negative ? wrap16(-v) : v;
}

int NotationScanner::number() { return signedNumber(); }

std::optional<int> NotationScanner::optionalNumber() {
    if (atEnd() || isLetter(text_[pos_])) return std::nullopt;
    if (text_[pos_] == ';') {
        ++pos_;
        return std::nullopt;
    }
    return signedNumber();
}

int NotationScanner::requiredNumber() {
    const std::optional<int> n = optionalNumber();
    if (!n) fail("number missing");
    return *n;
}

std::optional<int> NotationScanner::digits() {
    if (atEnd()) return std::nullopt;
    if (text_[pos_] == ';') {
        ++pos_;
        return std::nullopt;
    }
    if (!isDigit(text_[pos_])) return std::nullopt;
    const int v = digitRun();
    takeSemicolon();
    return v;
}

void NotationScanner::fail(std::string_view why) const {
    std::string detail(notation_);
    detail += " \"";
    detail += text_;
    detail += "\" at ";
    detail += std::to_string(pos_ + 1);
    detail += ": ";
    detail += why;
    illegalFunctionCall(detail);
}

}  // namespace tolimbo
