// The entry point's end: what a person reads when the program stops on an error.
#include "app/program_exit.h"

#include <gtest/gtest.h>

#include "media/fatal.h"
#include "platform/headless/headless_host.h"

namespace tolimbo {
namespace {

// Row `row` of the text screen, columns 1 to kTextStride, with trailing blanks cut. A blank row
// gives an empty string, since find_last_not_of returns npos and npos + 1 wraps to 0.
std::string rowText(const VideoMemory& video, int row) {
    std::string text;
    for (int column = 1; column <= kTextStride; ++column) text += static_cast<char>(video.cell(row, column).ch);
    return text.substr(0, text.find_last_not_of(' ') + 1);
}

TEST(ProgramExitTest, FatalErrorNamesItsFileOnTheScreenAndOnStderr) {
    HeadlessHost host;
    ::testing::internal::CaptureStderr();
    // The fatal error comes back to runToExit, which returns 1 here rather than ending the test
    // process.
    const int code = runToExit(host.platform(), [](Platform&) { fatalError("File not found", "NUMBLEVL.kbx"); });
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(code, 1);
    EXPECT_EQ(host.video.kind, ScreenKind::text);
    EXPECT_EQ(rowText(host.video, 1), "File not found: NUMBLEVL.kbx");
    EXPECT_NE(err.find("File not found: NUMBLEVL.kbx"), std::string::npos);
}

TEST(ProgramExitTest, MessageWiderThanTheScreenGoesOnBetweenWords) {
    HeadlessHost host;
    ::testing::internal::CaptureStderr();
    runToExit(host.platform(), [](Platform&) {
        fatalError("This program requires a Color Graphics Adaptor (CGA). It will not work on this computer.");
    });
    ::testing::internal::GetCapturedStderr();
    // The message is longer than a row, so it breaks at a space before the row fills and leaves
    // "computer." for row 2.
    EXPECT_EQ(rowText(host.video, 1), "This program requires a Color Graphics Adaptor (CGA). It will not work on this");
    EXPECT_EQ(rowText(host.video, 2), "computer.");
}

TEST(ProgramExitTest, NormalEndShowsNothing) {
    HeadlessHost host;
    host.video.cell(1, 1).ch = 'x';
    // endProgram gives code 0 and leaves the screen as it was: the 'x' put in row 1 is still
    // there.
    EXPECT_EQ(runToExit(host.platform(), [](Platform&) { endProgram(); }), 0);
    EXPECT_EQ(host.video.cell(1, 1).ch, 'x');
}

}  // namespace
}  // namespace tolimbo
