#include <gtest/gtest.h>

#include "platform/host/cp437.h"

namespace tolimbo {
namespace {

TEST(Cp437, TypedTextKeepsAsciiAndTheLatinLettersTheCodePageHas) {
    EXPECT_EQ(cp437FromUtf8("Tom & Anna 1"), "Tom & Anna 1");
    // é ü ñ Ñ ß Ä Å ç
    EXPECT_EQ(cp437FromUtf8("\xC3\xA9\xC3\xBC\xC3\xB1\xC3\x91\xC3\x9F\xC3\x84\xC3\x85\xC3\xA7"),
              "\x82\x81\xA4\xA5\xE1\x8E\x8F\x87");
    // Box drawing and the light shade, three-byte forms.
    EXPECT_EQ(cp437FromUtf8("\xE2\x95\x94\xE2\x94\x80\xE2\x96\x91"), "\xC9\xC4\xB0");
}

TEST(Cp437, CharactersTheCodePageLacksAreDropped) {
    // Ø, the euro sign, an emoji, a control character.
    EXPECT_EQ(cp437FromUtf8("A\xC3\x98" "B\xE2\x82\xAC" "C\xF0\x9F\x98\x80" "D\x01" "E"), "ABCDE");
}

TEST(Cp437, MalformedUtf8IsSkippedWithoutSwallowingWhatFollows) {
    // A lone continuation byte, a truncated two-byte form, an overlong "/", a surrogate.
    EXPECT_EQ(cp437FromUtf8("a\x80" "b\xC3" "c\xC0\xAF" "d\xED\xA0\x80" "e"), "abcde");
    EXPECT_EQ(cp437FromUtf8("\xC3"), "");
}

}  // namespace
}  // namespace tolimbo
