/*
 * Reads and writes the 25 personal entries as lines of text and derives the initials string from
 * them. personalEntry is the one mapping from entry numbers to fields, shared by parsing, saving
 * and the editor. Loading parses the whole text before assigning the record, so a short file ends
 * the program without changing the record.
 */
#include "parents/personal_words_file.h"

#include <cctype>
#include <string_view>

#include "media/fatal.h"
#include "parents/data_file_text.h"

namespace tolimbo {

namespace {

constexpr const char* kFileName = "personal.kbx";

// Indices 10, 11, 13 and 18 are entries 11, 12, 14 and 19, whose values are not words.
bool holdsNoWord(int index) { return index == 10 || index == 11 || index == 13 || index == 18; }

}  // namespace

std::string personalInitials(const PersonalEntries& entries) {
    std::string initials;
    for (int i = 0; i < 22; ++i) {
        const std::string& word = entries.personalWords[static_cast<std::size_t>(i)];
        initials += word.empty() || holdsNoWord(i)
                        ? ' '
                        : static_cast<char>(std::toupper(static_cast<unsigned char>(word[0])));
    }
    return initials;
}

std::string& personalEntry(PersonalEntries& entries, int n) {
    if (n == 23) return entries.childState;
    if (n == 24) return entries.birthMonth;
    if (n == 25) return entries.birthDate;
    // Entries 1-22 are personalWords[n - 1]. An n of 0 or less wraps the size_t index, so at()
    // throws std::out_of_range.
    return entries.personalWords.at(static_cast<std::size_t>(n - 1));
}

const std::string& personalEntry(const PersonalEntries& entries, int n) {
    return personalEntry(const_cast<PersonalEntries&>(entries), n);
}

std::optional<PersonalEntries> parsePersonalWords(std::string_view text) {
    std::string_view rest = withoutByteOrderMark(text);
    if (auto eof = rest.find('\x1a'); eof != std::string_view::npos) rest = rest.substr(0, eof);  // DOS end of file

    PersonalEntries loaded;
    for (int n = 1; n <= 25; ++n) {
        // Running out of text before entry 25 rejects the file: 24 lines followed by a final CR LF
        // leave rest empty here.
        if (rest.empty()) return std::nullopt;
        std::size_t end = rest.find_first_of("\r\n");
        std::string_view line = rest.substr(0, end);
        if (end == std::string_view::npos) {
            rest = {};
        } else {
            // CR LF ends a line; a lone LF or CR (a file edited elsewhere) does too.
            std::size_t next = end + 1;
            if (rest[end] == '\r' && next < rest.size() && rest[next] == '\n') ++next;
            rest.remove_prefix(next);
        }
        std::size_t first = line.find_first_not_of(' ');
        // Leading blanks are dropped and trailing ones kept; a blank line gives an empty entry.
        personalEntry(loaded, n) = first == std::string_view::npos ? std::string() : std::string(line.substr(first));
    }
    loaded.personalInitials = personalInitials(loaded);
    return loaded;
}

std::string personalWordsFileName(Files& files) { return files.lookup(kFileName).value_or(kFileName); }

void loadPersonalWords(Files& files, PersonalEntries& entries) {
    const std::string name = personalWordsFileName(files);
    auto text = files.read(name, 0, kPersonalFileLimit);
    if (!text) fatalError(files.readFailure(), name);
    auto loaded = parsePersonalWords(*text);
    if (!loaded) fatalError("Input past end of file", name);
    entries = std::move(*loaded);
}

void savePersonalWords(Files& files, const PersonalEntries& entries) {
    std::string text;
    // Every entry gets its own CR LF, so the file ends each of its 25 lines the way
    // parsePersonalWords reads them.
    for (int n = 1; n <= 25; ++n) text += personalEntry(entries, n) + "\r\n";
    const std::string name = personalWordsFileName(files);
    if (!files.writeAll(name, text)) fatalError(files.writeFailure(), name);
}

}  // namespace tolimbo
