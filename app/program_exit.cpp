#include "app/program_exit.h"

#include <cstdio>
#include <string>
#include <vector>

#include "media/fatal.h"

namespace tolimbo {

namespace {

constexpr int kMessageHundredths = 400;

int hundredthsOfDay(const TimeOfDay& t) {
    return ((t.hours * 60 + t.minutes) * 60 + t.seconds) * 100 + t.hundredths;
}

// What went wrong and the file it concerns, as on stderr: a parent must know
// which file to put back or mend. A long message goes on between words.
std::vector<std::string> messageRows(const ProgramExit& exit) {
    constexpr std::size_t width = kTextStride;
    std::string text = exit.file.empty() ? exit.message : exit.message + ": " + exit.file;
    std::vector<std::string> rows;
    while (text.size() > width && rows.size() + 1 < static_cast<std::size_t>(kTextRows)) {
        std::size_t cut = text.rfind(' ', width);
        const bool atBlank = cut != std::string::npos && cut > 0;
        if (!atBlank) cut = width;
        rows.push_back(text.substr(0, cut));
        text.erase(0, atBlank ? cut + 1 : cut);
    }
    rows.push_back(text.substr(0, width));
    return rows;
}

void showOnTextScreen(Platform& platform, const ProgramExit& exit) {
    VideoMemory& video = platform.video;
    video.kind = ScreenKind::text;
    video.textWidth = 80;
    video.cells.fill(TextCell{});
    video.cursorVisible = false;
    const std::vector<std::string> rows = messageRows(exit);
    for (std::size_t r = 0; r < rows.size(); ++r) {
        for (std::size_t i = 0; i < rows[r].size(); ++i)
            video.cell(static_cast<int>(r) + 1, static_cast<int>(i) + 1).ch = static_cast<std::uint8_t>(rows[r][i]);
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
            showOnTextScreen(platform, exit);
        } catch (const ProgramExit&) {
            // Asked to end while the message shows: end now.
        }
        return exit.code;
    }
}

}  // namespace tolimbo
