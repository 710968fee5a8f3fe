/*
 * Reads the picture-library format described in its header, holding only a span over the library's
 * bytes. openPictureLibrary checks the magic and that the whole directory fits, and its result is
 * what findLibraryMember, libraryDirectory and memberData read. entryAt decodes each entry from
 * little-endian fields. Names are compared in a fixed padded 12-character form built by
 * memberNameForm, where question marks in the requested form match any stored character.
 */
#include "media/picture_library.h"

#include <algorithm>

namespace tolimbo {

namespace {

std::uint32_t readWord(std::span<const std::uint8_t> b, std::size_t at) {
    // The low byte comes first: the bytes 0x34, 0x12 read as 0x1234.
    return static_cast<std::uint32_t>(b[at] | (b[at + 1] << 8));
}

std::uint32_t readLong(std::span<const std::uint8_t> b, std::size_t at) {
    return readWord(b, at) | (readWord(b, at + 2) << 16);
}

// Copies one part of the requested name (base or extension) into its field.
void fillPart(std::string_view part, char* field, std::size_t width) {
    // Characters beyond the width are dropped: "abcdefghij" becomes "ABCDEFGH". Positions not
    // written keep the blanks the caller filled in.
    std::size_t i = 0;
    for (char c : part) {
        if (i == width) break;
        if (c == '*') {
            while (i < width) field[i++] = '?';
            break;
        }
        // Only a-z are upper-cased; any other character is copied as it is.
        field[i++] = (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
    }
}

LibraryEntry entryAt(std::span<const std::uint8_t> b, std::size_t at) {
    LibraryEntry e;
    // The name takes entry bytes 1-12; bytes 0 and 13 are skipped.
    std::copy_n(b.begin() + static_cast<std::ptrdiff_t>(at + 1), 12, e.name.begin());
    e.offset = readLong(b, at + 14);
    e.length = readLong(b, at + 18);
    e.date = static_cast<std::uint16_t>(readWord(b, at + 22));
    e.time = static_cast<std::uint16_t>(readWord(b, at + 24));
    return e;
}

}  // namespace

MemberName memberNameForm(std::string_view name) {
    MemberName form;
    form.fill(' ');
    form[8] = '.';
    const std::size_t period = name.find('.');
    fillPart(name.substr(0, period), form.data(), 8);
    // Only the first period splits the name, so "a.b.c" gets the extension "B.C".
    if (period != std::string_view::npos) fillPart(name.substr(period + 1), form.data() + 9, 3);
    return form;
}

bool memberNameMatches(const MemberName& stored, const MemberName& wanted) {
    for (std::size_t i = 0; i < stored.size(); ++i)
        if (wanted[i] != '?' && wanted[i] != stored[i]) return false;
    return true;
}

std::string memberFileName(const MemberName& name) {
    std::string base(name.begin(), name.begin() + 8);
    std::string extension(name.begin() + 9, name.end());
    // For an all-blank part, find_last_not_of gives npos, and npos + 1 wraps to 0, erasing the
    // whole part. An all-blank extension therefore yields the base alone.
    base.erase(base.find_last_not_of(' ') + 1);
    extension.erase(extension.find_last_not_of(' ') + 1);
    return extension.empty() ? base : base + "." + extension;
}

std::optional<PictureLibrary> openPictureLibrary(std::span<const std::uint8_t> bytes) {
    if (bytes.size() < kLibraryHeaderSize || bytes[0] != kLibraryMagic[0] || bytes[1] != kLibraryMagic[1])
        return std::nullopt;
    PictureLibrary library{bytes, static_cast<std::uint16_t>(readWord(bytes, kLibraryCountOffset))};
    // At most 65,535 entries of 26 bytes: no overflow in the size of the directory.
    if (kLibraryHeaderSize + kDirectoryEntrySize * library.memberCount > bytes.size()) return std::nullopt;
    return library;
}

std::optional<LibraryEntry> findLibraryMember(const PictureLibrary& library, std::string_view name,
                                              std::size_t blockEntries) {
    if (blockEntries == 0) return std::nullopt;
    const MemberName wanted = memberNameForm(name);
    std::vector<std::uint8_t> block(blockEntries * kDirectoryEntrySize);
    for (std::size_t first = 0; first < library.memberCount; first += blockEntries) {
        // The last block may be partial: 10 members read 4 at a time go as 4, 4 and 2.
        const std::size_t count = std::min<std::size_t>(blockEntries, library.memberCount - first);
        const auto from = library.bytes.begin() + static_cast<std::ptrdiff_t>(kLibraryHeaderSize + first * kDirectoryEntrySize);
        std::copy_n(from, count * kDirectoryEntrySize, block.begin());
        for (std::size_t i = 0; i < count; ++i) {
            LibraryEntry entry = entryAt(block, i * kDirectoryEntrySize);
            if (memberNameMatches(entry.name, wanted)) return entry;
        }
    }
    return std::nullopt;
}

std::vector<LibraryEntry> libraryDirectory(const PictureLibrary& library) {
    std::vector<LibraryEntry> entries;
    for (std::size_t i = 0; i < library.memberCount; ++i)
        entries.push_back(entryAt(library.bytes, kLibraryHeaderSize + i * kDirectoryEntrySize));
    return entries;
}

std::span<const std::uint8_t> memberData(const PictureLibrary& library, const LibraryEntry& entry) {
    // The sum is taken in 64 bits so it cannot wrap: an offset of 0xFFFFFFF0 with a length of 0x20
    // would wrap to 0x10 in 32 bits and pass the check.
    const std::uint64_t end = std::uint64_t{entry.offset} + entry.length;
    if (end > library.bytes.size()) return {};
    return library.bytes.subspan(entry.offset, entry.length);
}

}  // namespace tolimbo
