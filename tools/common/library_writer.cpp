/*
 * Builds a picture library in memory. The header and the whole directory are sized and zeroed
 * first, then each member's checked name, offset, length and DOS stamp go into its directory
 * entry. All member data follows in the same order, so each recorded offset matches where that
 * data lands. dosStamp packs a file time into the DOS words the members carry.
 */
#include "tools/common/library_writer.h"

#include <chrono>
#include <ctime>
#include <set>

#include "media/picture_library.h"

namespace tolimbo {

namespace {

// Little-endian, low byte first; only the low 16 bits of value are kept.
void putWord(std::string& out, std::size_t at, std::uint32_t value) {
    out[at] = static_cast<char>(value & 0xFF);
    out[at + 1] = static_cast<char>((value >> 8) & 0xFF);
}

// Low word at at, high word at at + 2, so 0x12345678 becomes the bytes 78 56 34 12.
void putLong(std::string& out, std::size_t at, std::uint32_t value) {
    putWord(out, at, value & 0xFFFF);
    putWord(out, at + 2, value >> 16);
}

bool nameCharacter(char c) {
    return c > ' ' && c < 127 && c != '.' && c != '*' && c != '?' && c != '/' && c != '\\';
}

// Splits at the first period, so in "a.b.c" the extension "b.c" still holds a period and fails. A
// name with no period, or ending in one, has an empty extension, which passes.
bool validMemberName(const std::string& name) {
    const std::size_t period = name.find('.');
    const std::string base = name.substr(0, period);
    const std::string extension = period == std::string::npos ? "" : name.substr(period + 1);
    if (base.empty() || base.size() > 8 || extension.size() > 3) return false;
    for (char c : base + extension)
        if (!nameCharacter(c)) return false;
    return true;
}

}  // namespace

std::optional<std::string> buildPictureLibrary(const std::vector<LibraryMemberFile>& members, std::string& error) {
    if (members.size() > 0xFFFF) {
        error = "more than 65535 members";
        return std::nullopt;
    }
    std::set<std::string> seen;
    // Member data starts right after the header and the whole directory.
    std::uint64_t offset = kLibraryHeaderSize + kDirectoryEntrySize * members.size();
    std::string out(static_cast<std::size_t>(offset), '\0');
    out[0] = static_cast<char>(kLibraryMagic[0]);
    out[1] = static_cast<char>(kLibraryMagic[1]);
    putWord(out, kLibraryCountOffset, static_cast<std::uint32_t>(members.size()));
    for (std::size_t i = 0; i < members.size(); ++i) {
        const LibraryMemberFile& member = members[i];
        if (!validMemberName(member.name)) {
            error = "not an 8.3 name: " + member.name;
            return std::nullopt;
        }
        const MemberName form = memberNameForm(member.name);
        // Duplicates are found on the stored form, so two names that memberNameForm maps to the
        // same bytes clash even when spelt differently.
        if (!seen.insert(std::string(form.begin(), form.end())).second) {
            error = "two members named " + memberFileName(form);
            return std::nullopt;
        }
        // Offsets and lengths are stored in 32 bits, so a member whose end would pass 0xFFFFFFFF
        // fails the whole build.
        if (offset + member.data.size() > 0xFFFFFFFFu) {
            error = "larger than 4 GB";
            return std::nullopt;
        }
        const std::size_t at = kLibraryHeaderSize + i * kDirectoryEntrySize;
        std::copy(form.begin(), form.end(), out.begin() + static_cast<std::ptrdiff_t>(at + 1));
        putLong(out, at + 14, static_cast<std::uint32_t>(offset));
        putLong(out, at + 18, static_cast<std::uint32_t>(member.data.size()));
        putWord(out, at + 22, member.date);
        putWord(out, at + 24, member.time);
        offset += member.data.size();
    }
    for (const LibraryMemberFile& member : members) out += member.data;
    return out;
}

DosStamp dosStamp(std::filesystem::file_time_type when) {
    const auto system = std::chrono::file_clock::to_sys(when);
    const std::time_t seconds = std::chrono::system_clock::to_time_t(
        std::chrono::time_point_cast<std::chrono::system_clock::duration>(system));
    std::tm local{};
    localtime_r(&seconds, &local);
    const int year = local.tm_year + 1900;
    if (year < 1980) return {static_cast<std::uint16_t>((1 << 5) | 1), 0};
    const int y = year > 2107 ? 127 : year - 1980;
    // For 15 March 2000 at 13:45:30, y is 20, the date is (20 << 9) | (3 << 5) | 15 = 10351 and
    // the time is (13 << 11) | (45 << 5) | 15 = 28079. A year after 2107 keeps its month and day,
    // with year 127.
    return {static_cast<std::uint16_t>((y << 9) | ((local.tm_mon + 1) << 5) | local.tm_mday),
            static_cast<std::uint16_t>((local.tm_hour << 11) | (local.tm_min << 5) | (local.tm_sec / 2))};
}

}  // namespace tolimbo
