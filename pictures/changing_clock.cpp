// The clock: a face with its twelve hours and two hands at the time of day.
#include <cmath>

#include "media/draw_string.h"
#include "pictures/changing.h"

namespace tolimbo {

namespace {

// The face's digits, each drawn at scale 2 from its top-left corner.
constexpr std::string_view kClockDigits[10] = {
    "br10;r2;m+5,2;m+1,4;d4;m-1,4;m-5,2;l4;m-5,-2;m-1,-4;u4;m+1,-4;m+5,-2;r2",               // 0
    "br2;br8;nm-2,4;d16;l2;r4",                                                               // 1
    "br2;r16;d8;l16;d8;r16",                                                                  // 2
    "br2;r16;d8;nl8;d8;l16",                                                                  // 3
    "br2;d8;r16;nu8;d8",                                                                      // 4
    "br2;nr16;d8;r16;d8;l16",                                                                 // 5
    "br2;nr16;d16;r16;u8;l16",                                                                // 6
    "br2;r16;m-8,16",                                                                         // 7
    "br2;br16;bd2;m-5,-2;l6;m-5,2;d4;m+5,2;r6;m+5,-2;nu4;bd4;m-5,-2;l6;m-5,+2;d4;m+5,2;r6;m+5,-2;u4",  // 8
    "br2;br16;bd2;m-5,-2;l6;m-5,2;d4;m+5,2;r6;m+5,-2;nu4;m-4,10",                            // 9
};

constexpr std::string_view kHourHand = "s4;l3;u24;l4;m+7,-14;m+7,14;l4;d24;l3;bu1;p15,15;bd1";
constexpr std::string_view kMinuteHand = "s4;l1;u40;l2;m+3,-6;m+3,6;l2;nd40;l1;nd40;l1;nd40;bu1;p15,15;bd41";

}  // namespace

ClockTime clockTimeAt(float seconds) {
    // A half second rounds up, so the last half second before midnight is hour 24.
    const long t = static_cast<long>(std::floor(static_cast<double>(seconds) + 0.5));
    int hours = static_cast<int>(t / 3600);
    const int minutes = static_cast<int>(t % 3600 / 60);
    if (hours > 11) hours -= 12;
    return {hours, minutes};
}

void picClock(Canvas c) {
    Screen& s = c.screen;
    s.drawEllipse(at(159, 70), 80, 3);
    drawString(s, "s2");
    for (int a = -30; a >= -360; a -= 30) {
        const int h = a / -30;
        // 55 pixels out from the middle in the direction of hour h.
        drawString(s, "bm153,65;ta=;bu110;ta0", a);
        if (h <= 9) {
            drawString(s, kClockDigits[h]);
        } else {
            drawString(s, "bm-6,0");
            drawString(s, kClockDigits[1]);
            drawString(s, "bm+8,-16");
            drawString(s, kClockDigits[h - 10]);
        }
        drawString(s, "bm150,65");
    }

    const ClockTime time = clockTimeAt(s.secondsSinceMidnight());
    // Single precision, as the angles were always worked out; the references round them.
    const float hourAngle = -30.0f * static_cast<float>(time.hours) - 0.5f * static_cast<float>(time.minutes);
    const float minuteAngle = -360.0f * static_cast<float>(time.minutes) / 60.0f;
    drawString(s, "ta=;bm159,70", hourAngle);
    drawString(s, kHourHand);
    drawString(s, "ta=;bm159,70", minuteAngle);
    drawString(s, kMinuteHand);
    drawString(s, "ta0");
}

}  // namespace tolimbo
