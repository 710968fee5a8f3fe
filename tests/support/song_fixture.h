#pragma once
// A whole program on the headless host with the graphics screen entered as the
// play loop leaves it (cleared, palette 1, click zones empty), and a log of the
// moments at which the click-zone table grew: each zone is added just before
// the thing it stands for is drawn, so the log says when each was drawn.
#include <vector>

#include "state/click_zones.h"
#include "platform/headless/headless_host.h"
#include "state/program.h"

namespace tolimbo {

struct SongFixture {
    HeadlessHost host;
    Program program{host.platform()};

    SongFixture() {
        program.screen.selectScreen(ScreenKind::graphics);
        program.screen.clearScreen();
        program.screen.setGraphicsColours(0, 1);
        resetZones(program.zones);
    }

    // zoneSeenAt[i]: program time of the first idle at which zone i existed.
    std::vector<double> zoneSeenAt;
    void logZones() {
        host.onIdle = [this](HeadlessHost& h) {
            while (static_cast<int>(zoneSeenAt.size()) < program.zones.count) zoneSeenAt.push_back(h.elapsedMs());
        };
    }
    // After the call: zones added since the last idle are stamped with the end time.
    void closeZoneLog() {
        while (static_cast<int>(zoneSeenAt.size()) < program.zones.count) zoneSeenAt.push_back(host.elapsedMs());
    }

    int pixel(int x, int y) const { return host.video.pixel(x, y); }
    // How many pixels of `colour` lie in the rectangle, corners included.
    int countColour(int x1, int y1, int x2, int y2, int colour) const {
        int n = 0;
        for (int y = y1; y <= y2; ++y)
            for (int x = x1; x <= x2; ++x)
                if (x >= 0 && x < kScreenWidth && y >= 0 && y < kScreenHeight && pixel(x, y) == colour) ++n;
        return n;
    }
};

}  // namespace tolimbo
