/*
 * Checks the opening screen drawn by showOpeningScreen: its welcome text and colours, and that it
 * waits for a key, or for a click only when a mouse is present. It also checks how the screen
 * lists data files that were replaced. Each test queues input on the headless host before the
 * call, with then callbacks that check the screen while it waits.
 */
#include "parents/opening_screen.h"

#include "tests/support/parents_fixture.h"

namespace tolimbo::testing {
namespace {

class OpeningScreen : public ParentsTest {
protected:
    void show() {
        showOpeningScreen(program);
        // scriptDone confirms every queued input was used, so any input left unread fails here.
        EXPECT_TRUE(host.scriptDone());
    }
};

TEST_F(OpeningScreen, WelcomesAndWaitsForAKey) {
    host.then([&](HeadlessHost&) {
        EXPECT_EQ(trimmed(1), std::string(21, ' ') + "Welcome to Tolimbo");
        EXPECT_EQ(trimmed(2), "");
        EXPECT_EQ(trimmed(8), "");
        EXPECT_EQ(trimmed(15), "");
        // Rows 4 and 5 start at columns 29 and 31; find_first_not_of counts from 0.
        EXPECT_EQ(row(4).find_first_not_of(' '), 28u);
        EXPECT_EQ(row(5).find_first_not_of(' '), 30u);
        EXPECT_EQ(trimmed(25), std::string(28, ' ') + " HIT ANY KEY TO CONTINUE");
        EXPECT_EQ(attr(25, 29), attrOf(0, 4));
        EXPECT_EQ(attr(22, 1), attrOf(0, 4));
        EXPECT_EQ(attr(23, 1), attrOf(15, 0));
        EXPECT_EQ(attr(3, 1), attrOf(7, 0));
        EXPECT_NE(trimmed(24), "");
    });
    host.key('x');
    show();
    EXPECT_EQ(trimmed(1), std::string(21, ' ') + "Welcome to Tolimbo");  // nothing scrolled
}

TEST_F(OpeningScreen, AClickEndsItOnlyWithAMouse) {
    host.click(MouseButton::left, 10, 10);
    // Without a mouse the click is passed over, and this key ends the screen.
    host.key(' ');
    show();  // without a mouse the click is not seen: the key ends it

    withMouse();
    // With a mouse, this single right click is the only input queued, so it alone must end the
    // screen.
    host.click(MouseButton::right, 10, 10);
    show();
}

TEST_F(OpeningScreen, ReplacedDataFilesAreToldWithWhereTheOldOnesAre) {
    const std::vector<ReplacedFile> replaced = {{"NUMBLEVL.kbx", "NUMBLEVL.kbx.damaged"},
                                                {"personal.kbx", "personal.kbx.damaged"}};
    host.then([&](HeadlessHost&) {
        std::string notice;
        // Rows 16 to 21 are joined with blanks so that a notice wrapping across rows can still be
        // found.
        for (int r = 16; r <= 21; ++r) notice += trimmed(r) + " ";
        EXPECT_EQ(notice.find("NUMBLEVL.kbx could not be read"), 0u) << notice;
        EXPECT_NE(notice.find("kept as NUMBLEVL.kbx.damaged"), std::string::npos) << notice;
        EXPECT_NE(notice.find("personal.kbx could not be read"), std::string::npos) << notice;
        EXPECT_NE(notice.find("kept as personal.kbx.damaged"), std::string::npos) << notice;
        // The notice starts in attrOf(14, 0), a different colour from the welcome rows.
        EXPECT_EQ(attr(16, 1), attrOf(14, 0));
        EXPECT_EQ(trimmed(1), std::string(21, ' ') + "Welcome to Tolimbo");  // nothing scrolled
        EXPECT_EQ(trimmed(25), std::string(28, ' ') + " HIT ANY KEY TO CONTINUE");
    });
    host.key('x');
    showOpeningScreen(program, replaced);
    EXPECT_TRUE(host.scriptDone());
}

}  // namespace
}  // namespace tolimbo::testing
