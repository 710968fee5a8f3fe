// The whole program on the headless host, its files in memory: fuzzed options,
// personal words and a picture file, then a few hundred keys, clicks, Alt and
// function keys, each given when the program waits for input.
//
// Input: three slices, each a 2-byte length and its bytes (NUMBLEVL.kbx,
// personal.kbx, ANN.p11), one byte whose low bit gives a mouse, then events of
// three bytes each: kind, and two bytes of argument.
#include <cstddef>
#include <cstdint>
#include <string>

#include "media/fatal.h"
#include "platform/headless/headless_host.h"
#include "play/run_program.h"
#include "tests/support/memory_files.h"

namespace {

// Thrown from the host when the events are used up: the run ends there.
struct EventsDone {};

constexpr int kMostEvents = 400;
// A program that has not waited for input for this long is stuck: a finding.
constexpr double kStuckMs = 600.0 * 1000.0;

std::string slice(const std::uint8_t*& data, std::size_t& size) {
    if (size < 2) return {};
    std::size_t n = data[0] | (data[1] << 8);
    data += 2;
    size -= 2;
    n = std::min(n, size);
    std::string s(reinterpret_cast<const char*>(data), n);
    data += n;
    size -= n;
    return s;
}

// Extended keys a child or a parent may press: F1-F10, arrows, PgUp/PgDn, the
// Alt letters and Alt-1 to Alt-6.
constexpr std::uint8_t kExtended[] = {59, 60, 61, 62, 63, 64, 65, 66, 67, 68, 72, 80, 75, 77, 73, 81,
                                      16, 18, 22, 25, 35, 38, 46, 48, 49, 104, 120, 121, 122, 123, 124, 125};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tolimbo;
    testing::MemoryFiles files;
    files.files["NUMBLEVL.kbx"] = slice(data, size);
    files.files["personal.kbx"] = slice(data, size);
    files.files["ANN.p11"] = slice(data, size);
    HeadlessHost host;
    Platform platform{host.video, host, host, host, host, host, files};
    if (size > 0) {
        host.setMousePresent(data[0] & 1);
        ++data;
        --size;
    }
    int given = 0;
    double lastWaitMs = 0;
    host.onWaitingForInput = [&](HeadlessHost& h) {
        lastWaitMs = h.elapsedMs();
        if (size < 3 || given == kMostEvents) throw EventsDone{};
        const std::uint8_t kind = data[0], a = data[1], b = data[2];
        data += 3;
        size -= 3;
        ++given;
        switch (kind % 8) {
            case 0:
            case 1:
            case 2: h.pushChar(static_cast<char>(a)); break;                 // any ordinary key
            case 3: h.pushChar(static_cast<char>('a' + a % 26)); break;      // a letter
            case 4: h.pushExtended(kExtended[a % sizeof kExtended]); break;  // F, Alt and arrow keys
            case 5: h.click(MouseButton::left, a * 320 / 256, b * 200 / 256); break;
            case 6: h.click(MouseButton::right, a * 320 / 256, b * 200 / 256); break;
            default: h.advanceMs(a * 100.0); break;                           // a pause
        }
    };
    host.onIdle = [&](HeadlessHost& h) {
        if (h.elapsedMs() - lastWaitMs > kStuckMs) __builtin_trap();
    };
    try {
        runProgram(platform);
    } catch (const ProgramExit&) {
        // The end of the program, or a fatal error such as a damaged file.
    } catch (const EventsDone&) {
    }
    return 0;
}
