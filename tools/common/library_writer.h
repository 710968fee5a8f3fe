#pragma once
// Writes picture libraries (".GXL", the layout in media/picture_library.h):
// the hand pictures and the test fixtures are built, never hand-edited.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace tolimbo {

struct LibraryMemberFile {
    std::string name;  // an 8.3 file name; stored upper-cased and padded
    std::string data;
    std::uint16_t date = 0;  // DOS date and time
    std::uint16_t time = 0;
};

// The library's bytes, members in the given order, their data after the
// directory. Nothing, with the reason in error, when a name is no 8.3 name,
// two names are the same or the library would pass the format's limits.
std::optional<std::string> buildPictureLibrary(const std::vector<LibraryMemberFile>& members, std::string& error);

struct DosStamp {
    std::uint16_t date = 0;
    std::uint16_t time = 0;
};

// Local date and time as DOS keeps them (two-second steps, years 1980-2107;
// earlier times are taken as 1 January 1980).
DosStamp dosStamp(std::filesystem::file_time_type when);

}  // namespace tolimbo
