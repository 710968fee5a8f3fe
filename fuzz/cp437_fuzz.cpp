// UTF-8 typed text to code page 437: never more bytes out than in, and plain
// printable ASCII passes unchanged.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/host/cp437.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::string out = tolimbo::cp437FromUtf8(text);
    if (out.size() > size) __builtin_trap();
    bool printableAscii = true;
    for (char c : text) printableAscii = printableAscii && c >= 0x20 && c < 0x7F;
    if (printableAscii && out != text) __builtin_trap();
    return 0;
}
