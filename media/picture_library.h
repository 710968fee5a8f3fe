#pragma once
// Picture libraries (".GXL"): many PCX images kept in one file, found by an
// 8.3 name. The layout, all numbers little-endian:
//   0    2       magic 01 CA
//   94   2       N, the number of members
//   128  26 x N  the directory
// and each directory entry:
//   0    1       unused
//   1    12      name: base padded to 8, ".", extension padded to 3, upper case
//   13   1       0
//   14   4       offset of the member's data from the start of the library
//   18   4       length of the member's data
//   22   2, 24 2 DOS date and time of the member file
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tolimbo {

constexpr std::size_t kLibraryHeaderSize = 128;
constexpr std::size_t kLibraryCountOffset = 94;
constexpr std::size_t kDirectoryEntrySize = 26;
constexpr std::uint8_t kLibraryMagic[2] = {0x01, 0xCA};

using MemberName = std::array<char, 12>;  // "A       .PCC"

struct LibraryEntry {
    MemberName name{};
    std::uint32_t offset = 0;  // from the start of the library
    std::uint32_t length = 0;
    std::uint16_t date = 0;
    std::uint16_t time = 0;

    std::string nameText() const { return {name.begin(), name.end()}; }
};

// The 12-character form of a requested name: a-z upper-cased, up to 8
// characters before the period (or the end) padded with blanks, the period, up
// to 3 after it padded with blanks. An asterisk fills the rest of its part
// with question marks, which match any character.
MemberName memberNameForm(std::string_view name);
bool memberNameMatches(const MemberName& stored, const MemberName& wanted);

// "A       .PCC" -> "A.PCC": the blanks of the padding left out.
std::string memberFileName(const MemberName& name);

// A library's bytes, checked when opened: the magic, and a directory that lies
// wholly inside the file, so that no later step reads past its end.
struct PictureLibrary {
    std::span<const std::uint8_t> bytes;
    std::uint16_t memberCount = 0;
};

std::optional<PictureLibrary> openPictureLibrary(std::span<const std::uint8_t> bytes);

// The first member whose name matches, reading the directory in blocks of
// blockEntries entries as a caller's directory buffer holds them. A member
// whose data lies outside the file is found all the same; memberData then
// gives nothing for it.
std::optional<LibraryEntry> findLibraryMember(const PictureLibrary& library, std::string_view name,
                                              std::size_t blockEntries);

std::vector<LibraryEntry> libraryDirectory(const PictureLibrary& library);

// The member's bytes; empty when the entry points outside the file.
std::span<const std::uint8_t> memberData(const PictureLibrary& library, const LibraryEntry& entry);

}  // namespace tolimbo
