// The options reader: any text gives seven fields in their ranges, or nothing;
// what it gives is saved and read back unchanged.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "parents/options_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tolimbo;
    const auto options = parseOptions(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!options) return 0;
    const Options& o = *options;
    const bool inRange = o.caseMode >= 0 && o.caseMode <= 2 && (o.escapeMode == 1 || o.escapeMode == 2) &&
                         (o.wordsLimit == 2 || o.wordsLimit == 4 || o.wordsLimit == 6 || o.wordsLimit == 99 ||
                          o.wordsLimit == 999) &&
                         o.picturesOn >= 0 && o.picturesOn <= 1 && o.fingerSpellOn >= 0 && o.fingerSpellOn <= 1 &&
                         o.level >= 1 && o.level <= 6 && o.songsOn >= 0 && o.songsOn <= 1;
    if (!inRange) __builtin_trap();
    const auto again = parseOptions(optionsLine(o));
    if (!again || optionsLine(*again) != optionsLine(o)) __builtin_trap();
    return 0;
}
