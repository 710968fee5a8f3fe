#pragma once
// Typed text to the program's character set: code page 437.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tolimbo {

// The code page 437 code of a printable character, or nothing when the code
// page does not have it. Control characters have no printable code.
std::optional<std::uint8_t> cp437FromUnicode(char32_t character);

// UTF-8 text as code page 437 bytes; characters the code page lacks and
// malformed sequences are dropped.
std::string cp437FromUtf8(std::string_view utf8);

}  // namespace tolimbo
