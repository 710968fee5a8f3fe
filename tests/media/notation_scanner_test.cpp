#include "media/notation_scanner.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "media/fatal.h"

namespace tolimbo {
namespace {

// What one read gives: the number (or "none"), and the next character left, or the fatal message.
struct Outcome {
    std::string value;
    char nextChar = '\0';
};

Outcome scan(std::string_view text, std::vector<RefValue> refs,
             const std::function<std::optional<int>(NotationScanner&)>& read) {
    NotationScanner scanner(text, refs, "test");
    try {
        const std::optional<int> v = read(scanner);
        return {v ? std::to_string(*v) : "none", scanner.peek()};
    } catch (const ProgramExit& e) {
        return {e.message, '\0'};
    }
}

struct Case {
    const char* text;
    std::vector<RefValue> refs;
    const char* value;
    char nextChar;
};

TEST(NotationScanner, OptionalNumberFollowsTheLexicalRules) {
    const Case cases[] = {
        {"", {}, "none", '\0'},
        {"r4", {}, "none", 'R'},          // a letter: the number is left out
        {";r", {}, "none", 'R'},          // a `;` in place of the number is taken
        {"4d3", {}, "4", 'D'},            // the number ends at the letter
        {"12;r", {}, "12", 'R'},          // `;` after the digits is taken
        {"12 ;r", {}, "12", 'R'},         // ... blanks before it skipped
        {"12,5", {}, "12", ','},          // a comma is left for the command
        {" \t-  5", {}, "-5", '\0'},      // blanks skipped between sign and digits
        {"+++7", {}, "7", '\0'},
        {"--3", {}, "3", '\0'},
        {"-+4", {}, "-4", '\0'},
        {"+-4", {}, "-4", '\0'},
        {"-r", {}, "0", 'R'},             // a sign without digits is an empty number
        {"1 2", {}, "1", '2'},            // a blank ends the number
        {"1234r", {}, "1234", 'R'},
        {"12345", {}, "12345", '\0'},     // a fifth digit as the last character
        {"12345r", {}, "Illegal function call", '\0'},
        {"12345 ", {}, "Illegal function call", '\0'},
        {"123456", {}, "Illegal function call", '\0'},
        {"40000", {}, "-25536", '\0'},    // 16-bit arithmetic
        {"-", {}, "Illegal function call", '\0'},  // the text ends inside a number
        {"=", {RefValue(-5)}, "-5", '\0'},
        {"-=;r", {RefValue(7)}, "-7", 'R'},
        {"-=", {RefValue(-32768)}, "-32768", '\0'},  // 16-bit negation wraps
        {"=,=", {RefValue(3), RefValue(4)}, "3", ','},
        {"=", {RefValue(2.5f)}, "2", '\0'},    // reals round half to even
        {"=", {RefValue(3.5f)}, "4", '\0'},
        {"=", {RefValue(-2.5)}, "-2", '\0'},
        {"=", {RefValue(32767.4f)}, "32767", '\0'},
        {"=", {RefValue(32767.5)}, "Overflow", '\0'},
        {"=", {RefValue(40000)}, "Overflow", '\0'},
        {"=", {RefValue(-32769)}, "Overflow", '\0'},
        {"=", {}, "Illegal function call", '\0'},  // more references than values
    };
    for (const Case& c : cases) {
        const Outcome got = scan(c.text, c.refs, [](NotationScanner& s) { return s.optionalNumber(); });
        EXPECT_EQ(got.value, c.value) << '"' << c.text << '"';
        EXPECT_EQ(got.nextChar, c.nextChar) << '"' << c.text << '"';
    }
}

TEST(NotationScanner, NumberReadByTheCommandCountsEmptyAsZeroButNeedsText) {
    const Case cases[] = {
        {",5", {}, "0", ','},
        {";", {}, "0", '\0'},
        {"r", {}, "0", 'R'},
        {"  ", {}, "Illegal function call", '\0'},
        {"", {}, "Illegal function call", '\0'},
        {"-30", {}, "-30", '\0'},
    };
    for (const Case& c : cases) {
        const Outcome got = scan(c.text, c.refs, [](NotationScanner& s) { return s.number(); });
        EXPECT_EQ(got.value, c.value) << '"' << c.text << '"';
        EXPECT_EQ(got.nextChar, c.nextChar) << '"' << c.text << '"';
    }
}

TEST(NotationScanner, RequiredNumberMissingIsAnError) {
    for (const char* text : {"", ";", "r", "  "}) {
        const Outcome got = scan(text, {}, [](NotationScanner& s) { return s.requiredNumber(); });
        EXPECT_EQ(got.value, "Illegal function call") << '"' << text << '"';
    }
}

TEST(NotationScanner, DigitsTakeNoSignOrReference) {
    const Case cases[] = {
        {"8.", {}, "8", '.'},
        {"16;c", {}, "16", 'C'},
        {";c", {}, "none", 'C'},
        {"-4", {}, "none", '-'},
        {"=", {RefValue(4)}, "none", '='},
        {"65535", {}, "65535", '\0'},  // a length's digits as written, not wrapped negative
    };
    for (const Case& c : cases) {
        const Outcome got = scan(c.text, c.refs, [](NotationScanner& s) { return s.digits(); });
        EXPECT_EQ(got.value, c.value) << '"' << c.text << '"';
        EXPECT_EQ(got.nextChar, c.nextChar) << '"' << c.text << '"';
    }
}

TEST(NotationScanner, AnyNumberOfSignsIsReadWithoutDeepeningTheStack) {
    // Each sign used to be a nested call: a million of them overflowed the stack.
    const std::string even = std::string(1'000'000, '-') + "5";
    const std::string mixed = "+-" + std::string(999'999, '-') + "+5;r";
    EXPECT_EQ(scan(even, {}, [](NotationScanner& s) { return s.optionalNumber(); }).value, "5");
    const Outcome got = scan(mixed, {}, [](NotationScanner& s) { return s.optionalNumber(); });
    EXPECT_EQ(got.value, "5");
    EXPECT_EQ(got.nextChar, 'R');
}

TEST(NotationScanner, CommandLettersAreUpperCasedAndBlanksSkipped) {
    NotationScanner s(" b\tm x", {}, "test");
    EXPECT_EQ(s.next(), 'B');
    EXPECT_TRUE(s.accept('m'));
    EXPECT_FALSE(s.accept('a'));
    EXPECT_EQ(s.next(), 'X');
    EXPECT_TRUE(s.atEnd());
    EXPECT_EQ(s.next(), '\0');
}

}  // namespace
}  // namespace tolimbo
