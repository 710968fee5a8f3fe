#pragma once
// The lexical layer shared by the draw-string and tune-string interpreters:
// command letters, numbers with their signs and defaults, value references and
// the end of the text. The interpreters differ only in what each command does.
//
// Rules common to both notations:
// - letters are case-insensitive; spaces and tabs are skipped everywhere;
// - a number is any number of `+` (ignored) or a `-` (negates what follows,
//   which may be `+`, `-` or `=` again), then decimal digits or a value
//   reference `=`; the arithmetic is 16-bit;
// - at most four digits before the next character: a fifth digit only as the
//   very last character of the text, anything longer is an error;
// - a number ends at the first non-digit; a `;` there (blanks skipped) is
//   consumed with it, and a `;` may also stand in place of an omitted number;
// - each `=` takes the next RefValue handed in, in order, as one whole number:
//   reals round half to even, and a value outside 16 bits is an "Overflow".
// Malformed text ends the program with "Illegal function call" (media/fatal.h).
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace tolimbo {

// The value of one reference: a 16-bit integer or a single-precision real of the caller.
struct RefValue {
    double value = 0;
    bool real = false;
    RefValue(int v) : value(v) {}
    RefValue(short v) : value(v) {}
    RefValue(long v) : value(static_cast<double>(v)) {}
    RefValue(float v) : value(v), real(true) {}
    RefValue(double v) : value(v), real(true) {}
};

// The whole number a reference stands for: rounded half to even; "Overflow" outside 16 bits.
int referenceValue(const RefValue& ref);

class NotationScanner {
public:
    // `notation` names the notation in error details ("draw string", "tune").
    NotationScanner(std::string_view text, std::span<const RefValue> refs, std::string_view notation);

    // True when only blanks are left.
    bool atEnd();
    // The next non-blank character, upper-cased, or '\0' at the end; peek leaves it, next takes it.
    char peek();
    char next();
    // Takes the next non-blank character if it is `c` (compared upper-cased).
    bool accept(char c);

    // The number of a command whose number may be left out: nullopt when the
    // next character is a letter, the end, or a `;` (which is taken).
    std::optional<int> optionalNumber();
    // The same for a command that must have one: a missing number is an error.
    int requiredNumber();
    // A number the command reads itself (M, P, TA): an empty number counts as
    // 0, but the text must not end before it.
    int number();
    // Plain digits only (no sign, no reference), e.g. a note length: nullopt
    // when no digit follows (a `;` standing there is taken). The value is the
    // digits' own (up to 99,999), not wrapped to 16 bits, so that a range check
    // refuses a five-digit length instead of seeing it wrap negative.
    std::optional<int> digits();

    // Ends the program with "Illegal function call", naming the text and the place.
    [[noreturn]] void fail(std::string_view why) const;
    std::size_t position() const { return pos_; }

private:
    void skipBlanks();
    int signedNumber();
    int digitRun();
    void takeSemicolon();

    std::string_view text_;
    std::span<const RefValue> refs_;
    std::string_view notation_;
    std::size_t pos_ = 0;
    std::size_t nextRef_ = 0;
};

}  // namespace tolimbo
