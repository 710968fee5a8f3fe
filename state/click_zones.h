#pragma once
// Screen rectangles that stand for keys when clicked.
#include <array>

namespace tolimbo {

struct ClickZone {
    int x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    int code = 0;
};

struct ClickZoneTable {
    static constexpr int kCapacity = 40;
    std::array<ClickZone, kCapacity> zones{};
    int count = 0;
    bool initialised = false;  // set by the first resetZones; until then the table is inert
};

void resetZones(ClickZoneTable& table);
void addLetterZone(ClickZoneTable& table, int n, int x1, int x2, int y1, int y2);  // 0-25 letters, 26-66 others
void addDigitZone(ClickZoneTable& table, int n, int x1, int x2, int y1, int y2);
void addKeyZone(ClickZoneTable& table, int n, int x1, int x2, int y1, int y2);
int hitTest(const ClickZoneTable& table, int x, int y);  // -1 when no zone holds the point

}  // namespace tolimbo
