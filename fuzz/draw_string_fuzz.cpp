// Draw strings with value references, from any pen, scale and angle.
// Input: one byte of reference count (low 3 bits), then that many values of
// 4 bytes (an int, or a float when the count byte's bit 3 is set), four bytes
// of pen position, then the text.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

#include "media/draw_string.h"
#include "media/fatal.h"
#include "platform/headless/headless_host.h"

namespace {

template <class T>
T take(const std::uint8_t*& data, std::size_t& size) {
    T value{};
    if (size >= sizeof(T)) {
        std::memcpy(&value, data, sizeof(T));
        data += sizeof(T);
        size -= sizeof(T);
    }
    return value;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tolimbo;
    const std::uint8_t control = take<std::uint8_t>(data, size);
    std::vector<RefValue> refs;
    for (int i = 0; i < (control & 7); ++i) {
        if (control & 8)
            refs.emplace_back(take<float>(data, size));
        else
            refs.emplace_back(take<std::int32_t>(data, size));
    }
    const std::int16_t penX = take<std::int16_t>(data, size), penY = take<std::int16_t>(data, size);
    static HeadlessHost host;
    Screen screen(host.platform());
    screen.selectScreen(ScreenKind::graphics);
    screen.clearScreen();
    screen.setPen(penX, penY);
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        drawStringRefs(screen, text, refs);
        drawStringRefs(screen, text, refs);  // again, with the scale, angle and pen it left
    } catch (const ProgramExit& e) {
        if (e.message != "Illegal function call" && e.message != "Overflow") __builtin_trap();
    }
    for (std::uint8_t p : host.video.pixels)
        if (p > 3) __builtin_trap();
    return 0;
}
