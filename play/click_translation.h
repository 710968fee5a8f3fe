#pragma once
// What a left click in play stands for.
#include "state/click_zones.h"
#include "state/options.h"
#include "state/input_event.h"
#include "state/play_state.h"

namespace tolimbo {

// The key a left click at screen pixel (x, y) stands for: kind 1 (ordinary) or
// kind 2 (extended). The panel's "ABC", "abc", "123" become F8, F9, F10; a letter
// follows the case mode; a click away from every zone repeats the last key, or
// at level 1 types the next letter of the alphabet. Code 0 means nothing to do.
InputEvent translateClick(const ClickZoneTable& zones, int x, int y, const Options& options,
                          const PlayState& play);

}  // namespace tolimbo
