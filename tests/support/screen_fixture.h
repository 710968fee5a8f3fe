#pragma once
// A graphics screen on the headless host, and pixel regions as rows of digits.
#include <gtest/gtest.h>

#include <string>

#include "media/fatal.h"
#include "media/screen.h"
#include "platform/headless/headless_host.h"
#include "tests/support/pixel_rows.h"

namespace tolimbo {

class ScreenTest : public ::testing::Test {
protected:
    ScreenTest() { screen.selectScreen(ScreenKind::graphics); }

    Rows region(int x, int y, int w, int h) const { return pixelRows(host.video, x, y, w, h); }
    int countPixels(int colour) const {
        int n = 0;
        for (auto p : host.video.pixels) n += p == colour;
        return n;
    }

    HeadlessHost host;
    Screen screen{host.platform()};
};

// The message of the fatal error a call ends with, or "" when it returns.
template <typename F>
std::string fatalMessage(F&& f) {
    try {
        f();
    } catch (const ProgramExit& e) {
        return e.message;
    }
    return "";
}

}  // namespace tolimbo
