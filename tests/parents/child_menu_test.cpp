/*
 * Tests the child's level menu in two layers. menuInput is a pure step function: it takes the
 * arrow row (1 to 7, 7 being Quit), an input kind, and a key code or clicked stripe zone. It
 * returns the new row, whether the menu is done and a result: 0 chooses the row, 1 asks for help
 * and 2 quits. The fixture tests then run the whole menu through controls with keys and clicks
 * queued on a headless host. They check the drawn screen, the level chosen, the request returned
 * and whether the options file was written.
 */
#include "parents/child_menu.h"

#include "tests/support/parents_fixture.h"

namespace tolimbo::testing {
namespace {

TEST(ChildMenuInput, KeysAndClicks) {
    // kind follows the case names: 1 an ordinary key, 2 an extended key, 3 a right click and 4 a
    // left click. zone is the clicked stripe as a character, or -1 for none.
    struct Case { const char* what; int row, kind, code, zone; int newRow; bool done; int result; };
    const Case cases[] = {
        {"Down", 3, 2, 80, -1, 4, false, 0},
        {"Space", 3, 1, 32, -1, 4, false, 0},
        {"Down from Quit wraps to Letters", 7, 2, 80, -1, 1, false, 0},
        {"Down from Spelling to Quit", 6, 2, 80, -1, 7, false, 0},
        {"Up", 3, 2, 72, -1, 2, false, 0},
        {"Up from Letters wraps to Quit", 1, 2, 72, -1, 7, false, 0},
        {"Enter chooses the arrow's row", 4, 1, 13, -1, 4, true, 0},
        {"Enter on Quit", 7, 1, 13, -1, 7, true, 0},
        {"Alt-H", 5, 2, 35, -1, 5, true, 1},
        {"Alt-Q", 5, 2, 16, -1, 5, true, 2},
        {"Alt-E", 5, 2, 18, -1, 5, true, 2},
        {"another key", 5, 1, 'a', -1, 5, false, 0},
        {"Escape", 5, 1, 27, -1, 5, false, 0},
        {"Alt-U", 5, 2, 22, -1, 5, false, 0},
        {"left click on stripe 3", 5, 4, 0, '3', 3, true, 0},
        {"right click on stripe 6", 5, 3, 0, '6', 6, true, 0},
        {"click on Quit keeps the arrow's row", 5, 4, 0, '7', 5, true, 2},
        {"click on the title stripe", 5, 4, 0, '0', 5, false, 0},
        {"click away from the stripes", 5, 4, 0, -1, 5, false, 0},
    };
    // Each case starts from its own row, so the table needs no fixture; a menu that stays open
    // does not check result.
    for (const Case& c : cases) {
        MenuStep s = menuInput(c.row, c.kind, c.code, c.zone);
        EXPECT_EQ(s.row, c.newRow) << c.what;
        EXPECT_EQ(s.done, c.done) << c.what;
        if (c.done) {
            EXPECT_EQ(s.result, c.result) << c.what;
        }
    }
}

using ChildMenu = ParentsTest;

// Top border of stripe k. Stripe 3 runs from y 52 to its bottom border at 68, which is the top of
// stripe 4.
int stripeY(int k) { return 16 * k + 4; }

TEST_F(ChildMenu, DrawsTitleStripesRowsAndArrow) {
    // The sixth stored value is the level, here 3, so the menu opens with the arrow on row 3.
    files.files["NUMBLEVL.kbx"] = optionsLine(storedOptions(1, 2, 4, 1, 0, 3, 1));
    host.then([&](HeadlessHost&) {
        const VideoMemory& v = host.video;
        EXPECT_EQ(v.kind, ScreenKind::graphics);
        EXPECT_EQ(v.palette, 1);
        // All eight borders, title included, are drawn in colour 3 across the whole width, from x
        // 0 to 319.
        for (int k = 0; k < 8; ++k)
            for (int x : {0, 100, 319}) {
                EXPECT_EQ(v.pixel(x, stripeY(k)), 3) << "stripe " << k;
                EXPECT_EQ(v.pixel(x, stripeY(k) + 16), 3) << "stripe " << k;
            }
        // The arrow of row 3: shaft at y 57-63 from x 12, head to x 58.
        int p = 3 * 16 + 9;
        EXPECT_EQ(v.pixel(12, p), 3);
        EXPECT_EQ(v.pixel(30, p + 3), 3);   // filled
        EXPECT_EQ(v.pixel(58, p + 3), 3);   // the point
        EXPECT_EQ(v.pixel(12, p + 20), 0);  // no arrow on row 4
    });
    // Enter chooses the arrow's row. controls(1, 2) then returns 2, and the level stays 3 because
    // the arrow never moved.
    host.key(13);
    EXPECT_EQ(controls(1, 2), 2);
    EXPECT_EQ(program.options.level, 3);
}

TEST_F(ChildMenu, MovingTheArrowLeavesTheRestOfTheScreen) {
    files.files["NUMBLEVL.kbx"] = optionsLine(storedOptions(1, 2, 4, 1, 0, 3, 1));
    // A copy of the 320 by 200 screen, one byte per pixel, taken while the menu first shows.
    std::array<std::uint8_t, 64000> before{};
    host.then([&](HeadlessHost&) { before = host.video.pixels; });
    host.ext(scan::down);
    host.then([&](HeadlessHost&) {
        EXPECT_NE(host.video.pixels, before);
        // After Down, the area of row 3's arrow (x 12 to 58, y 54 to 66) is back to background 0.
        // Only the arrow moved.
        for (int x = 12; x <= 58; ++x)
            for (int y = 3 * 16 + 6; y <= 3 * 16 + 18; ++y) ASSERT_EQ(host.video.pixel(x, y), 0) << x << "," << y;
    });
    host.ext(scan::up);
    // Up redraws row 3's arrow onto exactly the pixels it had before, so the screen matches byte
    // for byte.
    host.then([&](HeadlessHost&) { EXPECT_EQ(host.video.pixels, before); });
    host.key(13);
    EXPECT_EQ(controls(1, 2), 2);
}

TEST_F(ChildMenu, ResultsForTheCaller) {
    struct Key { bool extended; int code; };
    struct Case { const char* what; int level; std::vector<Key> keys; int request; int levelAfter; bool saved; };
    const Case cases[] = {
        {"Down from Spelling twice gives Letters", 6, {{true, scan::down}, {true, scan::down}, {false, charcode::enter}}, request::escape, 1, false},
        {"Up from Letters to Quit, Enter quits keeping level 1", 1, {{true, scan::up}, {false, charcode::enter}}, request::end, 1, true},
        {"Alt-H on Quit quits with the level from before", 3,
         {{true, scan::down}, {true, scan::down}, {true, scan::down}, {true, scan::down}, {true, scan::altH}}, request::end, 3, true},
        {"Alt-Q in the menu saves", 3, {{true, scan::up}, {true, scan::altQ}}, request::end, 2, true},
        {"Alt-E in the menu saves", 3, {{true, scan::altE}}, request::end, 3, true},
        {"Space moves down and Enter chooses", 2, {{false, ' '}, {false, 'x'}, {false, charcode::enter}}, request::escape, 3, false},
    };
    for (const Case& c : cases) {
        const std::string original = optionsLine(storedOptions(1, 2, 4, 1, 0, c.level, 1));
        files.files["NUMBLEVL.kbx"] = original;
        // Options are reloaded from the file each case, so program.options starts at the case's
        // level and not at the last case's result.
        loadOptions(files, program.options);
        for (Key k : c.keys) k.extended ? host.ext(k.code) : host.key(k.code);
        // Writes are counted after the keys are queued but before controls runs, so the comparison
        // sees only writes made inside the menu.
        int writes = files.writes;
        // Choosing a level row gives request::escape without saving. Quitting through Quit, Alt-H,
        // Alt-Q or Alt-E gives request::end and saves the level.
        EXPECT_EQ(controls(2, 27), c.request) << c.what;
        EXPECT_EQ(program.options.level, c.levelAfter) << c.what;
        EXPECT_EQ(files.writes > writes, c.saved) << c.what;
        if (c.saved) {
            Options saved;
            loadOptions(files, saved);
            EXPECT_EQ(saved.level, c.levelAfter) << c.what;
        }
    }
}

TEST_F(ChildMenu, AltHOnARowOpensHelpWithThatLevel) {
    files.files["NUMBLEVL.kbx"] = optionsLine(storedOptions(1, 2, 4, 1, 0, 3, 1));
    loadOptions(files, program.options);
    host.ext(scan::down);
    host.ext(scan::down);
    // From level 3, two Downs put the arrow on row 5. Alt-H opens help with level 5 highlighted
    // rather than the stored 3.
    host.ext(scan::altH);
    host.then([&](HeadlessHost&) {
        EXPECT_EQ(trimmed(1), std::string(29, ' ') + "HELP SCREEN  -  page 1 of 2");
        EXPECT_EQ(attr(8, 5), attrOf(0, 15));  // "5 - All available words." highlighted
    });
    // Leaving help with 'e' still returns 27 and keeps level 5. The words limit of 4 shows the
    // menu changed only the level.
    host.key('e');
    EXPECT_EQ(controls(2, 27), 27);
    EXPECT_EQ(program.options.level, 5);
    EXPECT_EQ(program.options.wordsLimit, 4);  // the menu sets the level alone
}

TEST_F(ChildMenu, ClicksOnStripesChooseAndOthersDoNot) {
    // With a mouse, the pointer is shown during the menu and hidden once controls returns.
    withMouse();
    struct Case { const char* what; std::vector<std::pair<int, int>> clicks; int request; int level; };
    const Case cases[] = {
        {"stripe 5", {{200, stripeY(5) + 8}}, 27, 5},
        {"below the stripes, then the title, then stripe 1", {{100, 140}, {100, 10}, {5, stripeY(1) + 1}}, 27, 1},
        {"Quit", {{300, stripeY(7) + 14}}, 16, 3},
    };
    for (const Case& c : cases) {
        files.files["NUMBLEVL.kbx"] = optionsLine(storedOptions(1, 2, 4, 1, 0, 3, 1));
        loadOptions(files, program.options);
        program.options.mouseFlag = 1;
        host.then([&](HeadlessHost&) { EXPECT_TRUE(host.pointerShown()) << c.what; });
        for (auto [x, y] : c.clicks) host.click(MouseButton::left, x, y);
        EXPECT_EQ(controls(2, 27), c.request) << c.what;
        EXPECT_EQ(program.options.level, c.level) << c.what;
        EXPECT_FALSE(host.pointerShown()) << c.what;
    }
}

}  // namespace
}  // namespace tolimbo::testing
