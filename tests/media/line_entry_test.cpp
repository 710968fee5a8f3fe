/*
 * Tests reading one value from a typed line on the text screen: blanks are trimmed, quotes are
 * stripped, a second value after a comma or a closing quote gets "Redo from start" and a fresh
 * prompt, and backspace erases only typed characters, even after the echo wrapped and scrolled.
 * Each test queues keys in the headless host before calling readLine, which takes them as it
 * reads.
 */
#include "tests/support/screen_fixture.h"

namespace tolimbo {
namespace {

class LineEntryTest : public ScreenTest {
protected:
    LineEntryTest() { screen.selectScreen(ScreenKind::text); }
    // Reads columns 1 to columns of a row, so a compared string includes trailing blanks left
    // where echo was erased.
    std::string rowText(int row, int columns) const {
        std::string s;
        for (int c = 1; c <= columns; ++c) s += static_cast<char>(host.video.cell(row, c).ch);
        return s;
    }
    // Queued lines stay pending until readLine consumes them, so one test can queue every retry in
    // advance.
    void type(const std::string& line) {
        host.pushText(line);
        host.pushChar('\r');
    }
};

TEST_F(LineEntryTest, TypedLineBecomesOneValue) {
    const std::pair<const char*, const char*> cases[] = {
        {"  two words  ", "two words"},
        {"\t lead", "lead"},
        {"\"  quoted, comma \"  ", "  quoted, comma "},
        {"\"open quote", "open quote"},
        {"", ""},
        {"   ", ""},
    };
    for (const auto& [typed, value] : cases) {
        type(typed);
        EXPECT_EQ(screen.readLine("Word"), value) << '[' << typed << ']';
    }
}

TEST_F(LineEntryTest, SecondValueIsRejectedWithRedoFromStart) {
    type("Anna, Bob");
    type("\"Anna\" x");
    type("Anna");
    EXPECT_EQ(screen.readLine("Name"), "Anna");
    EXPECT_EQ(rowText(1, 15), "Name? Anna, Bob");
    EXPECT_EQ(rowText(2, 16), "Redo from start ");
    EXPECT_EQ(rowText(3, 14), "Name? \"Anna\" x");
    EXPECT_EQ(rowText(4, 15), "Redo from start");
    EXPECT_EQ(rowText(5, 11), "Name? Anna ");
    EXPECT_EQ(screen.cursorRow(), 6);
    EXPECT_EQ(screen.cursorColumn(), 1);
}

TEST_F(LineEntryTest, BackspaceDeletesWhatWasTypedAndNoMore) {
    host.pushText("abx");
    host.pushChar(8);
    host.pushText("c");
    host.pushChar(8);
    host.pushChar(8);
    host.pushChar(8);
    host.pushChar(8);  // nothing left to delete: the prompt stays
    host.pushText("ok");
    host.pushExtended(59);  // extended keys are not part of a line
    host.pushChar('\r');
    EXPECT_EQ(screen.readLine(""), "ok");
    EXPECT_EQ(rowText(1, 6), "? ok  ");
}

TEST_F(LineEntryTest, EchoThatWrappedAndScrolledIsStillDeletedInPlace) {
    screen.moveCursor(24, 1);
    host.pushText(std::string(80, 'a'));  // "? " and 78 on row 24, then 2 on a new row 24
    host.pushChar(8);
    host.pushChar(8);
    host.pushChar(8);
    host.pushChar('\r');
    // 80 typed less 3 deleted leaves 77: two go from the new row 24 and one from the row that
    // scrolled up to 23.
    EXPECT_EQ(screen.readLine(""), std::string(77, 'a'));
    EXPECT_EQ(rowText(23, 80), "? " + std::string(77, 'a') + " ");
    EXPECT_EQ(rowText(24, 2), "  ");
}

// The cursor shows where the next character goes while the line is read, and
// the wait lets the host run: keys arriving during the wait are taken.
TEST_F(LineEntryTest, WaitsIdlingWithTheCursorShown) {
    int idles = 0;
    host.onIdle = [&](HeadlessHost& h) {
        ++idles;
        EXPECT_TRUE(h.video.cursorVisible);
        EXPECT_EQ(h.video.cursorRow, 1);
        // "Hi? " fills columns 1 to 4, so the cursor is at 5, then at 6 once the 'x' queued on the
        // third idle is taken.
        EXPECT_EQ(h.video.cursorColumn, 5 + (idles > 3));
        if (idles == 3) h.pushChar('x');
        if (idles == 6) h.pushChar('\r');
    };
    EXPECT_EQ(screen.readLine("Hi"), "x");
    EXPECT_EQ(idles, 6);
    EXPECT_FALSE(host.video.cursorVisible);
}

}  // namespace
}  // namespace tolimbo
