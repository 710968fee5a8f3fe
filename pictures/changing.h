#pragma once
// The pictures that show their word by a change in place: a traffic light, a
// lamp switched on and off, a clock at the time of day, a blinking hand, a
// glass filling and emptying, a tap filling a basin, rain, a night sky, snow on
// a snowman, grass, dots, lines and a birthday cake.
#include <string_view>

#include "media/quick_strokes.h"
#include "pictures/canvas.h"

namespace tolimbo {

void picGo(Canvas, const PictureInputs&);  // at level 6 the typing line is left clear
void picLight(Canvas);
void picOn(Canvas);
void picOff(Canvas);
void picClock(Canvas);
void picHand(Canvas);
void picLeft(Canvas);
void picRight(Canvas);
void picFull(Canvas);
void picEmpty(Canvas);
void picCan(Canvas);
void picWater(Canvas);
void picRain(Canvas);
void picNight(Canvas);
void picSnowman(Canvas);
void picGrass(Canvas);
void picDots(Canvas);
void picLines(Canvas);
void picCake(Canvas, const PictureInputs&);  // with the birthday tune when songs are on

// What the pictures above share.

// A whole number 0 to n - 1 from the program's generator: INT(r x n) in
// single precision, as every picture takes its random choices.
int randomBelow(Screen& screen, int n);

// The hours and minutes the clock shows at `seconds` since midnight: the
// time rounded to the whole second, hours 0-11, except 12 in the last half
// second before midnight (which rounds up to hour 24).
struct ClockTime {
    int hours;
    int minutes;
};
ClockTime clockTimeAt(float seconds);

// The hand's outline drawn from its wrist point, fingers up, thumb on the
// left; mirrored, the thumb is on the right. Ends with the pen inside the palm.
void drawOpenHand(Screen& screen, bool mirrored);

// The snowman without the snow.
void drawSnowman(Screen& screen);

}  // namespace tolimbo
