// Tune strings with value references, played on the headless host's virtual time.
// Input: one byte of reference count (low 2 bits), that many 2-byte values, the text.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

#include "media/fatal.h"
#include "media/tune_player.h"
#include "platform/headless/headless_host.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tolimbo;
    if (size < 1) return 0;
    const int count = data[0] & 3;
    ++data;
    --size;
    std::vector<RefValue> refs;
    for (int i = 0; i < count && size >= 2; ++i) {
        std::int16_t v;
        std::memcpy(&v, data, 2);
        refs.emplace_back(static_cast<int>(v));
        data += 2;
        size -= 2;
    }
    HeadlessHost host;
    TunePlayer player(host.platform());
    try {
        player.playTuneRefs(std::string_view(reinterpret_cast<const char*>(data), size), refs);
        player.playTune("mf");  // to the end of whatever was queued
    } catch (const ProgramExit& e) {
        if (e.message != "Illegal function call" && e.message != "Overflow") __builtin_trap();
    }
    for (const RecordedTone& t : host.tones())
        if (t.durationMs < 0 || t.frequency < 0) __builtin_trap();
    return 0;
}
