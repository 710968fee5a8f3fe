#pragma once
// Numbers for the child: balls with their big digit, counting to ten with a
// note per ball, the numbers row of the panel, and single digits written at the
// caller's pen. Every digit and ball drawn is a digit click zone.
#include "pictures/canvas.h"

namespace tolimbo {

// Modes of showNumberPicture besides 0-9 (that many balls with the big digit).
constexpr int kCountingToTen = 10;    // ten balls, each with its note, and a big 10
constexpr int kNumberRows = 11;       // 1 to 10 in big digits, each with its note
constexpr int kWriteDigit = 12;       // one digit at the caller's pen and scale
constexpr int kDigitRow = 13;         // 0-9 small along the bottom
constexpr int kWriteSmallDigit = 14;  // as 12, with narrower zones

// Draws digit d (0-9) with its top-left corner at the pen at the draw-string
// scale in force, filled in its colour (even digits 1, odd digits 2), and moves
// the pen to where the next digit starts. Anything but 0-9 draws nothing.
void drawDigit(Screen& screen, int d);

// Draws number picture `mode` (0-14) under palette 0; `value` is the digit of
// modes 12 and 14. Modes other than 12 and 14 expect the scale to be 1:1.
// Leaves the drawing colour at 3.
void showNumberPicture(Canvas canvas, int mode, int value, int songsOn);

}  // namespace tolimbo
