/*
 * Checks the play loop's input handling: takeInputAfterDrawing keeps an extended key typed during
 * drawing but drops other keys and clicks; handleFunctionKeys keeps the song keys, scan codes 66
 * to 68, in play while other scan codes become a request for the parents' controls; and each of
 * the panel's forty click zones translates back to its own code.
 */
#include <gtest/gtest.h>

#include "play/click_translation.h"
#include "state/graphics_screen.h"
#include "play/key_dispatch.h"
#include "play/play_loop.h"
#include "tests/support/play_fixture.h"

namespace tolimbo {
namespace {

TEST(DrawingInputTest, KeysTypedWhileDrawingAreDroppedAnExtendedKeyIsKept) {
    PlayFixture f(1);
    f.host.pushChar('b');
    f.host.pushExtended(scan::f8);
    f.host.pushChar('c');
    // The 'b' before F8 is dropped and F8 is returned.
    InputEvent e = takeInputAfterDrawing(*f.program);
    EXPECT_EQ(e.kind, kExtendedKey);
    EXPECT_EQ(e.code, scan::f8);
    // The song empties the buffer: what came after F8 is lost too.
    EXPECT_EQ(handleFunctionKeys(*f.program, e.code), LoopStep::nextCycle);
    EXPECT_EQ(f.host.pendingKeys(), 0u);
    // Zero request: the song key stays in play.
    EXPECT_EQ(f.program->play.request, 0);
}

TEST(DrawingInputTest, ClicksWhileDrawingAreDroppedWithTheKeys) {
    PlayFixture f(1);
    // Clicks are read only with the mouse on; here the click and the key after it are both
    // dropped.
    f.program->options.mouseFlag = 1;
    f.host.click(MouseButton::left, 10, 10);
    f.host.pushChar('b');
    EXPECT_EQ(takeInputAfterDrawing(*f.program).kind, kNoInput);
    EXPECT_EQ(f.host.pendingKeys(), 0u);
}

TEST(FunctionKeyTest, SongKeysStayInPlayOthersGoToTheParents) {
    struct Case { int scanCode; LoopStep step; int request; };
    const Case cases[] = {
        {66, LoopStep::nextCycle, 0},        {67, LoopStep::nextCycle, 0},
        {68, LoopStep::nextCycle, 0},        {35, LoopStep::parentsControls, 35},
        {16, LoopStep::parentsControls, 16}, {72, LoopStep::parentsControls, 72},
        {59, LoopStep::parentsControls, 59},
    };
    for (const Case& c : cases) {
        PlayFixture f(2);
        // A pending key shows that every function key, song or not, empties the key buffer.
        f.host.pushChar('x');
        EXPECT_EQ(handleFunctionKeys(*f.program, c.scanCode), c.step) << c.scanCode;
        // For the parents' keys the request holds the scan code itself.
        EXPECT_EQ(f.program->play.request, c.request);
        EXPECT_EQ(f.host.pendingKeys(), 0u);
    }
}

TEST(PanelTest, EveryOneOfItsFortyZonesAnswers) {
    // The play loop's panel: letter grid, buttons and digit row. (Level 6 has
    // no digit row: its typing line is there.)
    for (int level : {1, 2, 5}) {
        PlayFixture f(level);
        f.program->options.mouseFlag = 1;
        f.program->options.caseMode = 0;
        // A right-button event at (10, 10) fills the zone table; after it the table holds
        // kCapacity, forty zones.
        dispatchEvent(*f.program, InputEvent{kRightButton, 0, 10, 10});
        const ClickZoneTable& zones = f.program->zones;
        ASSERT_EQ(zones.count, ClickZoneTable::kCapacity);
        EXPECT_EQ(zones.zones[39].code, '9');  // the last added
        for (int i = 0; i < zones.count; ++i) {
            const ClickZone& z = zones.zones[static_cast<std::size_t>(i)];
            // The centre of each zone must answer with that zone's own code.
            InputEvent e = translateClick(zones, (z.x1 + z.x2) / 2, (z.y1 + z.y2) / 2, f.program->options,
                                          f.program->play);
            // Codes 2 to 4 are the ABC, abc and 123 buttons, which answer as F8 to F10; every
            // other code comes back unchanged.
            int expected = z.code >= 2 && z.code <= 4 ? scan::f8 + z.code - 2 : z.code;
            EXPECT_EQ(e.code, expected) << "zone " << i;
        }
    }
}

}  // namespace
}  // namespace tolimbo
