/*
 * Maps screen rectangles to key codes and returns the code under a clicked point. Until resetZones
 * runs, adds are ignored and every hit test gives -1. The add routines differ only in the code
 * they store, and zones are searched in the order added, so the first one holding the point wins.
 */
#include "state/click_zones.h"

namespace tolimbo {

namespace {

void addZone(ClickZoneTable& table, int n, int code, int x1, int x2, int y1, int y2) {
    // An add beyond the 40 zones, or with n of 67 or more, is dropped without notice.
    if (!table.initialised || table.count >= ClickZoneTable::kCapacity || n >= 67) return;
    table.zones[static_cast<std::size_t>(table.count++)] = {x1, x2, y1, y2, code};
}

}  // namespace

void resetZones(ClickZoneTable& table) {
    table.count = 0;
    table.initialised = true;
}

void addLetterZone(ClickZoneTable& table, int n, int x1, int x2, int y1, int y2) {
    // Letter n 2 stores 67; n 30, past the letters, stores 158.
    addZone(table, n, n < 26 ? 65 + n : 128 + n, x1, x2, y1, y2);
}

void addDigitZone(ClickZoneTable& table, int n, int x1, int x2, int y1, int y2) {
    addZone(table, n, 48 + n, x1, x2, y1, y2);
}

void addKeyZone(ClickZoneTable& table, int n, int x1, int x2, int y1, int y2) {
    addZone(table, n, n, x1, x2, y1, y2);
}

int hitTest(const ClickZoneTable& table, int x, int y) {
    if (!table.initialised) return -1;
    for (int i = 0; i < table.count; ++i) {
        const ClickZone& z = table.zones[static_cast<std::size_t>(i)];
        if (z.x1 <= x && x <= z.x2 && z.y1 <= y && y <= z.y2) return z.code;
    }
    return -1;
}

}  // namespace tolimbo
