#pragma once
// The recorded tones as text, one tone a line: start (ms of program time),
// frequency (Hz), duration (ms).
#include <ostream>
#include <vector>

#include "platform/headless/headless_host.h"

namespace tolimbo {

void writeToneLog(std::ostream& out, const std::vector<RecordedTone>& tones);

}  // namespace tolimbo
