#pragma once
// Drawings that several outdoor pictures share.
#include "pictures/canvas.h"

namespace tolimbo {

// A spoked wheel centred at the pen: tyre of radius `radius` (kept in
// glyphSize while it draws, and left there), hub of radius `hub`, 37 spokes.
void drawSpokedWheel(Canvas canvas, int radius, int hub);

// The swing set's frame and its two swings, from the foot of its left A-frame at (x, y).
void drawSwingFrame(Screen& screen, int x, int y);

// The slide with its ladder, from the foot of its ladder post at (x, y).
void drawSlide(Screen& screen, int x, int y);

// The outline of a horse standing with its head to the left, from (90, 44):
// the tail long and flowing when `longTail`, else short with a tuft; then its
// eye, mane and near ear. The pen ends inside the head, ready for its fill.
void drawHorseOutline(Screen& screen, bool longTail);

// After the fill: the near ear filled, and the edges of the ears in colour 0.
void drawHorseEarDetail(Screen& screen);

}  // namespace tolimbo
