#pragma once
// The recorded tones as text, one line per tone sounded: start (ms of program
// time), frequency (Hz), duration (ms), e.g. "1.716 440 449.702".
#include <ostream>
#include <vector>

#include "platform/headless/headless_host.h"

namespace tolimbo {

void writeToneLog(std::ostream& out, const std::vector<RecordedTone>& tones);

}  // namespace tolimbo
