#pragma once
// What the readers of the two data files share.
#include <cstddef>
#include <string_view>

namespace tolimbo {

// Text saved by an editor that marks its files as UTF-8 starts with a byte
// order mark; it is no part of the first number or word.
inline std::string_view withoutByteOrderMark(std::string_view text) {
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    return text;
}

// The most of a data file that is read: far beyond anything its format holds
// (seven numbers; 25 entries that fit the screen in big letters), so a huge
// file is not read into memory to find what a few kilobytes hold.
constexpr std::size_t kOptionsFileLimit = 4 * 1024;
constexpr std::size_t kPersonalFileLimit = 64 * 1024;

}  // namespace tolimbo
