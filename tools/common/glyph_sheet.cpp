#include "tools/common/glyph_sheet.h"

#include "media/draw_string.h"
#include "media/glyphs.h"

namespace tolimbo {

void drawGlyphSheet(Screen& screen, int lowerCase) {
    screen.selectScreen(ScreenKind::graphics);
    screen.clearScreen();
    drawString(screen, "s4");
    for (int index = 0; index < 30; ++index) {
        const int x = (index % kSheetColumns) * kSheetCellWidth + 2;
        const int y = (index / kSheetColumns) * kSheetCellHeight + 4;
        drawString(screen, "bm=,=", x, y);
        drawGlyph(screen, index, 16, lowerCase == 1 ? 2 : 1, lowerCase);
    }
    drawString(screen, "c3");
}

}  // namespace tolimbo
