// tolimbo-gallery --time: the clock's time of day as written on the command line.
#include <gtest/gtest.h>

#include "tools/common/gallery.h"

namespace tolimbo {
namespace {

TEST(GalleryTime, ReadsHoursMinutesAndSecondsAndRefusesAnythingElse) {
    // Each row gives the text, whether it must parse, and the fields expected when it does; the
    // fields of refused rows are never read.
    const struct {
        const char* text;
        bool valid;
        int h, m, s;
    } cases[] = {
        {"15:30:00", true, 15, 30, 0}, {"00:00:00", true, 0, 0, 0},  {"23:59:59", true, 23, 59, 59},
        {"24:00:00", false, 0, 0, 0},  {"12:60:00", false, 0, 0, 0}, {"12:00:60", false, 0, 0, 0},
        {"1:30:00", false, 0, 0, 0},   {"15:30", false, 0, 0, 0},    {"15-30-00", false, 0, 0, 0},
        {"15:3a:00", false, 0, 0, 0},  {"", false, 0, 0, 0},         {"15:30:00 ", false, 0, 0, 0},
        {"-1:30:00", false, 0, 0, 0},
    };
    for (const auto& c : cases) {
        const auto t = parseTimeOfDay(c.text);
        // A fatal assertion, so a wrongly accepted or refused text stops the test before t is
        // dereferenced.
        ASSERT_EQ(t.has_value(), c.valid) << '"' << c.text << '"';
        if (!c.valid) continue;
        EXPECT_EQ(t->hours, c.h) << c.text;
        EXPECT_EQ(t->minutes, c.m) << c.text;
        EXPECT_EQ(t->seconds, c.s) << c.text;
        // The text holds no hundredths, so they must come back as zero.
        EXPECT_EQ(t->hundredths, 0) << c.text;
    }
}

}  // namespace
}  // namespace tolimbo
