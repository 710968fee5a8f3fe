#pragma once
// A graphics screen on the headless host, and pixel regions as rows of digits.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "media/fatal.h"
#include "media/screen.h"
#include "platform/headless/headless_host.h"

namespace tolimbo {

class ScreenTest : public ::testing::Test {
protected:
    ScreenTest() { screen.selectScreen(ScreenKind::graphics); }

    // The pixels of the w x h region at (x, y), one string of digits per row.
    std::vector<std::string> region(int x, int y, int w, int h) const {
        std::vector<std::string> rows;
        for (int j = 0; j < h; ++j) {
            std::string row;
            for (int i = 0; i < w; ++i) row += static_cast<char>('0' + host.video.pixel(x + i, y + j));
            rows.push_back(row);
        }
        return rows;
    }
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

using Rows = std::vector<std::string>;

}  // namespace tolimbo
