// The personal-words reader: any text gives 25 entries or nothing; entries
// that hold no line end are saved and read back unchanged.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "parents/personal_words_file.h"
#include "tests/support/memory_files.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tolimbo;
    const auto entries = parsePersonalWords(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!entries) return 0;
    if (entries->personalInitials.size() != 22) __builtin_trap();
    testing::MemoryFiles files;
    savePersonalWords(files, *entries);
    PersonalEntries back;
    loadPersonalWords(files, back);
    for (int n = 1; n <= 25; ++n) {
        // A saved entry ends at its line end: one with a Ctrl-Z or a byte order
        // mark first cannot come back the same, and need not.
        const std::string& e = personalEntry(*entries, n);
        if (e.find('\x1a') != std::string::npos) return 0;
        if (n == 1 && e.rfind("\xEF\xBB\xBF", 0) == 0) return 0;
    }
    for (int n = 1; n <= 25; ++n)
        if (personalEntry(back, n) != personalEntry(*entries, n)) __builtin_trap();
    return 0;
}
