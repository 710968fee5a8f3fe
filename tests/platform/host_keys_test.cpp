/*
 * Tests translateKeyDown, which turns a host key press into the entry a PC program reads, an
 * extended flag and a code byte, and also says whether the text event the host sends for the same
 * press should be swallowed. The second argument decides whether auto-repeated presses reach the
 * program. Presses are built from a key and a character with all modifier flags false, and the
 * helpers below set one flag each on a copy.
 */
#include <gtest/gtest.h>

#include "platform/host/host_keys.h"

namespace tolimbo {
namespace {

// Every flag starts false, and only printable presses carry a character.
HostKeyPress key(HostKey k) { return {k, 0, false, false, false, false}; }
HostKeyPress printable(char c) { return {HostKey::printable, c, false, false, false, false}; }
HostKeyPress alt(HostKeyPress p) { p.alt = true; return p; }
HostKeyPress ctrl(HostKeyPress p) { p.ctrl = true; return p; }
HostKeyPress shift(HostKeyPress p) { p.shift = true; return p; }
HostKeyPress repeated(HostKeyPress p) { p.repeat = true; return p; }

// extended and code together give the entry expected for the press.
struct Case {
    const char* name;
    HostKeyPress press;
    bool extended;
    int code;
};

// Extended codes follow the PC's scan codes: Alt with a letter gives that letter key's scan code,
// and Shift makes no difference under Alt. Non-extended codes are ASCII control codes, with Ctrl-A
// to Ctrl-Z giving 1 to 26. Every case swallows the text so that no character is typed as well.
TEST(HostKeys, KeysReachTheProgramAsThePcReportsThem) {
    const Case cases[] = {
        {"F1", key(HostKey::f1), true, 59},
        {"F8", key(HostKey::f8), true, 66},
        {"F10", key(HostKey::f10), true, 68},
        {"Alt-F1", alt(key(HostKey::f1)), true, 104},
        {"Shift-F1", shift(key(HostKey::f1)), true, 84},
        {"Up", key(HostKey::up), true, 72},
        {"Left", key(HostKey::left), true, 75},
        {"Right", key(HostKey::right), true, 77},
        {"Down", key(HostKey::down), true, 80},
        {"PgUp", key(HostKey::pageUp), true, 73},
        {"PgDn", key(HostKey::pageDown), true, 81},
        {"Home", key(HostKey::home), true, 71},
        {"End", key(HostKey::end), true, 79},
        {"Alt-Q", alt(printable('q')), true, 16},
        {"Alt-H", alt(printable('h')), true, 35},
        {"Alt-C", alt(printable('c')), true, 46},
        {"Alt-E", alt(printable('e')), true, 18},
        {"Alt-U", alt(printable('u')), true, 22},
        {"Alt-B", alt(printable('b')), true, 48},
        {"Alt-L", alt(printable('l')), true, 38},
        {"Alt-P", alt(printable('p')), true, 25},
        {"Alt-N", alt(printable('n')), true, 49},
        {"Alt-A", alt(printable('a')), true, 30},
        {"Alt-Z", alt(printable('z')), true, 44},
        {"Alt-M", alt(printable('m')), true, 50},
        {"Alt-Shift-Q", shift(alt(printable('q'))), true, 16},
        {"Alt-1", alt(printable('1')), true, 120},
        {"Alt-6", alt(printable('6')), true, 125},
        {"Alt-7", alt(printable('7')), true, 126},
        {"Alt-0", alt(printable('0')), true, 129},
        {"Alt-minus", alt(printable('-')), true, 130},
        {"Alt-equals", alt(printable('=')), true, 131},
        {"Enter", key(HostKey::enter), false, 13},
        {"Backspace", key(HostKey::backspace), false, 8},
        {"Esc", key(HostKey::escape), false, 27},
        {"Tab", key(HostKey::tab), false, 9},
        {"Ctrl-A", ctrl(printable('a')), false, 1},
        {"Ctrl-Z", ctrl(printable('z')), false, 26},
    };
    for (const Case& c : cases) {
        KeyDownOutcome out = translateKeyDown(c.press, false);
        EXPECT_TRUE(out.hasEntry) << c.name;
        EXPECT_EQ(out.entry, (KeyEntry{c.extended, static_cast<std::uint8_t>(c.code)})) << c.name;
        EXPECT_TRUE(out.swallowText) << c.name;
    }
}

// These presses give no entry and let their text through, so each character arrives once, by way
// of the text event.
TEST(HostKeys, TypingKeysAreLeftToTheTypedTextSoNoCharacterArrivesTwice) {
    for (HostKeyPress p : {printable('a'), shift(printable('a')), printable('1'), printable(' '), key(HostKey::other)}) {
        KeyDownOutcome out = translateKeyDown(p, true);
        EXPECT_FALSE(out.hasEntry) << p.character;
        EXPECT_FALSE(out.swallowText) << p.character;
    }
}

// Combinations with no meaning give no entry but still swallow their text, so nothing is typed.
TEST(HostKeys, AltAndCtrlCombinationsWithoutAMeaningTypeNothing) {
    for (HostKeyPress p : {alt(key(HostKey::other)), ctrl(key(HostKey::other)), alt(printable('!')),
                           ctrl(printable('1')), ctrl(alt(printable('q')))}) {
        KeyDownOutcome out = translateKeyDown(p, true);
        EXPECT_FALSE(out.hasEntry);
        EXPECT_TRUE(out.swallowText);
    }
}

// With false a repeated F8 gives no entry and still swallows its text; with true a repeated
// Backspace gets through and a repeated letter's text is let through.
TEST(HostKeys, AutoRepeatReachesTheProgramOnlyWhenWanted) {
    EXPECT_FALSE(translateKeyDown(repeated(key(HostKey::f8)), false).hasEntry);
    EXPECT_TRUE(translateKeyDown(repeated(key(HostKey::f8)), false).swallowText);
    // A held letter must not keep typing through its text either.
    EXPECT_TRUE(translateKeyDown(repeated(printable('a')), false).swallowText);
    EXPECT_TRUE(translateKeyDown(repeated(key(HostKey::backspace)), true).hasEntry);
    EXPECT_FALSE(translateKeyDown(repeated(printable('a')), true).swallowText);
}

}  // namespace
}  // namespace tolimbo
