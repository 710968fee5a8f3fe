#include "app/program_exit.h"

#include <cstdio>
#include <string>

#include "media/fatal.h"

namespace tolimbo {

namespace {

constexpr int kMessageHundredths = 400;

int hundredthsOfDay(const TimeOfDay& t) {
    return ((t.hours * 60 + t.minutes) * 60 + t.seconds) * 100 + t.hundredths;
}

void showOnTextScreen(Platform& platform, const std::string& message) {
    VideoMemory& video = platform.video;
    video.kind = ScreenKind::text;
    video.textWidth = 80;
    video.cells.fill(TextCell{});
    video.cursorVisible = false;
    for (std::size_t i = 0; i < message.size() && i < static_cast<std::size_t>(kTextStride); ++i) {
        video.cell(1, static_cast<int>(i) + 1).ch = static_cast<std::uint8_t>(message[i]);
    }
    // A few seconds to read it; the clock's waits also show the screen.
    const int start = hundredthsOfDay(platform.clock.now());
    for (;;) {
        int elapsed = hundredthsOfDay(platform.clock.now()) - start;
        if (elapsed < 0) elapsed += 24 * 360000;  // past midnight
        if (elapsed >= kMessageHundredths) break;
        platform.clock.idle();
    }
}

}  // namespace

int runToExit(Platform& platform, const std::function<void(Platform&)>& program) {
    try {
        program(platform);
        return 0;
    } catch (const ProgramExit& exit) {
        if (exit.code == 0) return 0;
        std::fprintf(stderr, "tolimbo: %s%s%s\n", exit.message.c_str(), exit.file.empty() ? "" : ": ",
                     exit.file.c_str());
        try {
            showOnTextScreen(platform, exit.message);
        } catch (const ProgramExit&) {
            // Asked to end while the message shows: end now.
        }
        return exit.code;
    }
}

}  // namespace tolimbo
