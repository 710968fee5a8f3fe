/*
 * Tests the replay script: parseReplayScript turns text lines into events and commands, and
 * runReplay feeds them to a program running on a headless host, taking snapshots and timing waits.
 * The recorder program waits with waitInput, notes each event with the host's elapsed time and
 * reacts to a few keys. With it the tests check that keyed events wait until the program asks for
 * input while now events go in at once, that wait counts from the line before it, that a snapshot
 * sees what came before it, and how ends, fatal errors, a program that stops asking and an
 * unwritable file are reported.
 */
#include <gtest/gtest.h>


#include "media/fatal.h"
#include "state/mouse.h"
#include "state/input_polling.h"
#include "tests/support/temp_dir.h"
#include "tools/common/replay_script.h"

namespace tolimbo {
namespace {

// A refused text fails the calling test with the parser's message, but the partly filled script is
// still returned.
ReplayScript parse(const std::string& text) {
    ReplayScript script;
    std::string error;
    EXPECT_TRUE(parseReplayScript(text, script, error)) << error;
    return script;
}

TEST(ReplayScriptTest, EventNamesBecomeKeysAndScanCodes) {
    ReplayScript s = parse(
        "# a comment\n"
        "\n"
        "key esc\nkey x\nkey space\ntype ab c\next 75\nalt h\nalt 1\nalt 6\nalt 0\nalt f1\n"
        "f8\nf10\npgup\npgdn\nleft\nclick right 319 199\nnow key q\nwait 1.5\nsnap out.png\n");
    // The comment and blank line make no entries: 21 text lines give 19, and the snap line keeps
    // its text line number 21.
    ASSERT_EQ(s.lines.size(), 19u);
    auto code = [&](int i, int j = 0) { return s.lines[static_cast<std::size_t>(i)].events[static_cast<std::size_t>(j)].code; };
    EXPECT_EQ(code(0), 27);
    EXPECT_EQ(code(1), 'x');
    EXPECT_EQ(code(2), ' ');
    // One event per character, the blank included: a, b, space, c.
    ASSERT_EQ(s.lines[3].events.size(), 4u);
    EXPECT_EQ(code(3, 2), ' ');
    // The codes the eleven lines from ext 75 to left must give, in order.
    const int extended[] = {75, 35, 120, 125, 129, 104, 66, 68, 73, 81, 75};
    for (int i = 0; i < 11; ++i) {
        EXPECT_EQ(s.lines[static_cast<std::size_t>(4 + i)].events[0].kind, ScriptEvent::Kind::extended);
        EXPECT_EQ(code(4 + i), extended[i]) << "line " << s.lines[static_cast<std::size_t>(4 + i)].number;
    }
    const ScriptEvent& click = s.lines[15].events[0];
    // 319 199 are the largest coordinates accepted; 320 is refused in the next test.
    EXPECT_EQ(click.button, MouseButton::right);
    EXPECT_EQ(click.x, 319);
    EXPECT_EQ(s.lines[16].op, ScriptLine::Op::now);
    EXPECT_EQ(code(16), 'q');
    EXPECT_EQ(s.lines[17].seconds, 1.5);
    EXPECT_EQ(s.lines[18].file, "out.png");
    EXPECT_EQ(s.lines[18].number, 21);
}

TEST(ReplayScriptTest, UnreadableLinesAreNamed) {
    const std::pair<const char*, const char*> cases[] = {
        {"key a\njump\n", "line 2: unknown command \"jump\""},
        {"key ab\n", "line 1:"},
        {"click left 320 0\n", "line 1: click"},
        {"click middle 1 1\n", "line 1: click"},
        {"wait -1\n", "line 1: wait"},
        {"wait soon\n", "line 1: wait"},
        {"wait 1e300\n", "line 1: wait takes at most 3600 seconds"},  // once never ended
        {"wait 3600.5\n", "line 1: wait takes at most"},
        {"snap screen.bmp\n", "line 1: snap"},
        {"alt f2\n", "line 1: alt"},
        {"ext 300\n", "line 1: ext"},
        {"now wait 1\n", "line 1: unknown command \"wait\""},
        {"type\n", "line 1: type"},
    };
    for (const auto& [text, expected] : cases) {
        ReplayScript script;
        std::string error;
        EXPECT_FALSE(parseReplayScript(text, script, error)) << text;
        // rfind(expected, 0) == 0 holds only when the error starts with the expected text.
        EXPECT_EQ(error.rfind(expected, 0), 0u) << error;
    }
}

// A small stand-in program: waits for input, notes what came and when, and
// acts on a few keys.
struct Seen {
    int kind, code;
    double ms;
};

// Returns a program that loops on waitInput: p sets pixel 1 to 1, idles until the host clock is
// 3000 ms on, then sets it to 2; d sets pixel 0 to 3; q ends the program; f raises a fatal error;
// h idles forever without asking for input again.
ProgramEntry recorder(HeadlessHost& host, std::vector<Seen>& seen) {
    return [&host, &seen](Platform& platform) {
        // The result tells waitInput whether mouse buttons can arrive.
        int mouseFlag = detectMouse(platform.mouse);
        for (;;) {
            InputEvent e;
            waitInput(platform, mouseFlag, e);
            seen.push_back({e.kind, e.code, host.elapsedMs()});
            if (e.code == 'p') {  // a three-second drawing: pixel 1 is 1 during it, 2 after
                platform.video.pixels[1] = 1;
                double until = host.elapsedMs() + 3000;
                while (host.elapsedMs() < until) platform.clock.idle();
                platform.video.pixels[1] = 2;
            }
            if (e.code == 'd') platform.video.pixels[0] = 3;
            if (e.code == 'q') endProgram();
            if (e.code == 'f') fatalError("File not found", "NUMBLEVL.kbx");
            if (e.code == 'h') for (;;) platform.clock.idle();  // never asks again
        }
    };
}

TEST(ReplayRunTest, EventsWaitForTheProgramAndNowEventsDoNot) {
    HeadlessHost host;
    std::vector<Seen> seen;
    // key p is taken at 0 ms; now key b goes in at once and now f8 one second later, both while
    // p's drawing runs; key c then waits for the next request, so the script ends with the program
    // waiting.
    ReplayResult r = runReplay(host, parse("key p\nnow key b\nwait 1\nnow f8\nkey c\n"), recorder(host, seen));
    EXPECT_TRUE(r.waiting);
    EXPECT_EQ(describeReplayResult(r), "waiting");
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_EQ(seen[0].code, 'p');
    EXPECT_EQ(seen[0].ms, 0);
    // b went in at once and F8 one second into the drawing; both are taken when it ends.
    EXPECT_EQ(seen[1].code, 'b');
    EXPECT_EQ(seen[2].kind, kExtendedKey);
    EXPECT_EQ(seen[2].code, 66);
    EXPECT_GE(seen[1].ms, 3000);
    // Both were queued before the drawing ended, so they are read at the same host time.
    EXPECT_EQ(seen[2].ms, seen[1].ms);
    EXPECT_EQ(seen[3].code, 'c');
}

TEST(ReplayRunTest, TypeGivesOneKeyPerWaitAndClicksNeedAMouse) {
    HeadlessHost host;
    host.setMousePresent(true);
    std::vector<Seen> seen;
    ReplayResult r = runReplay(host, parse("type pq\n"), recorder(host, seen));
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[1].code, 'q');
    // type pq gives q only at the next request, and q then ends the program, reported as ended 0.
    EXPECT_GE(seen[1].ms, 3000);  // given only after the drawing of p
    EXPECT_FALSE(r.waiting);
    EXPECT_EQ(describeReplayResult(r), "ended 0");

    // A second host with a mouse, so clicks arrive as button events.
    HeadlessHost withMouse;
    withMouse.setMousePresent(true);
    std::vector<Seen> clicks;
    runReplay(withMouse, parse("click left 319 20\nclick right 0 0\n"), recorder(withMouse, clicks));
    ASSERT_EQ(clicks.size(), 2u);
    EXPECT_EQ(clicks[0].kind, kLeftButton);
    EXPECT_EQ(clicks[1].kind, kRightButton);
}

// Runs the script with `snap FILE` appended after `before`, and returns what it wrote.
std::string snapBytes(const std::string& before, const std::string& after, ReplayResult& r) {
    const testing::TempDir temp;
    const std::string file = (temp.path() / "snap.idx").string();
    HeadlessHost host;
    // In graphics mode the snapshot writes the 320 x 200 screen one byte per pixel, 64000 bytes.
    host.video.kind = ScreenKind::graphics;
    std::vector<Seen> seen;
    r = runReplay(host, parse(before + "snap " + file + "\n" + after), recorder(host, seen));
    return temp.read("snap.idx");
}

TEST(ReplayRunTest, SnapAfterAnEventSeesWhatTheEventDid) {
    ReplayResult r;
    // key p is given only when the program asks again, after its drawing, so the snap sees pixel 1
    // already at 2.
    std::string bytes = snapBytes("key d\nkey p\n", "", r);
    EXPECT_TRUE(r.waiting);
    ASSERT_EQ(bytes.size(), 64000u);
    EXPECT_EQ(bytes[0], 3);
    EXPECT_EQ(bytes[1], 2);  // the drawing had ended
}

TEST(ReplayRunTest, WaitCountsFromTheLineBeforeWhateverTheProgramDoes) {
    ReplayResult r;
    // wait 1 counts one second from key p, so the snap falls inside the three-second drawing with
    // pixel 1 still at 1.
    std::string bytes = snapBytes("key p\nwait 1\n", "key x\n", r);
    EXPECT_TRUE(r.waiting);
    ASSERT_EQ(bytes.size(), 64000u);
    EXPECT_EQ(bytes[1], 1);  // one second into the three-second drawing
}

TEST(ReplayRunTest, EndsAndFailuresAreReported) {
    {
        HeadlessHost host;
        std::vector<Seen> seen;
        ReplayResult r = runReplay(host, parse("key f\nkey x\n"), recorder(host, seen));
        // The fatal error ends with code 1, its message joined to the file name; key x is never
        // given.
        EXPECT_EQ(r.code, 1);
        EXPECT_EQ(describeReplayResult(r), "ended 1 File not found: NUMBLEVL.kbx");
        EXPECT_EQ(seen.size(), 1u);
    }
    {
        HeadlessHost host;
        std::vector<Seen> seen;
        ReplayResult r = runReplay(host, parse("key h\nkey x\n"), recorder(host, seen));
        // h idles forever, so key x finds a program that never asks for input.
        EXPECT_NE(r.error.find("did not wait for input"), std::string::npos);
    }
    {
        HeadlessHost host;
        std::vector<Seen> seen;
        ReplayResult r = runReplay(host, parse("snap /nonexistent-dir/x.png\n"), recorder(host, seen));
        // The snapshot's path lies in a directory that does not exist, so the error names the
        // file.
        EXPECT_EQ(r.error, "cannot write /nonexistent-dir/x.png");
    }
}

}  // namespace
}  // namespace tolimbo
