#pragma once
// Just enough drawing for the start-up demo, straight on video memory, until
// the program's screen services take over. Each call reports its pixels to the
// host's drawing pace.
#include <string_view>

#include "platform/platform.h"

namespace tolimbo::demo {

void enterGraphics(Platform& p);
void line(Platform& p, int x1, int y1, int x2, int y2, int colour);
void box(Platform& p, int x1, int y1, int x2, int y2, int colour, bool filled);
void circle(Platform& p, int cx, int cy, int r, int colour, bool filled);
// Text in the 40x25 character grid of the graphics screen (row, column from 1).
void print(Platform& p, int row, int column, std::string_view text, int colour);

}  // namespace tolimbo::demo
