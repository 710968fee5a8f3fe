/*
 * Writes each recorded tone as one text line: start and duration in milliseconds with three
 * decimals, and frequency as a whole number.
 */
#include "tools/common/tone_log.h"

#include <cstdio>

namespace tolimbo {

void writeToneLog(std::ostream& out, const std::vector<RecordedTone>& tones) {
    char line[80];
    for (const RecordedTone& t : tones) {
        std::snprintf(line, sizeof line, "%.3f %d %.3f\n", t.startMs, t.frequency, t.durationMs);
        out << line;
    }
}

}  // namespace tolimbo
