// What the program makes of its arguments: the usual flags, a value given
// either way, and anything else refused with a reason.
#include "app/command_line.h"

#include <gtest/gtest.h>

namespace tolimbo {
namespace {

// One row of the table: the arguments, then the fields the parser should give. Display -1 and an
// empty dataDir are what the rows expect when the argument is not given.
struct LineCase {
    const char* name;
    std::vector<std::string> args;
    bool help, version, window;
    int display;
    const char* dataDir;
    bool refused;
};

TEST(CommandLineTest, ArgumentsAsUsersGiveThem) {
    // Refused rows still fill in the default fields, but only their error is checked.
    const LineCase cases[] = {
        {"nothing: full screen, the first display", {}, false, false, false, -1, "", false},
        {"help", {"--help"}, true, false, false, -1, "", false},
        {"short help", {"-h"}, true, false, false, -1, "", false},
        {"version", {"--version"}, false, true, false, -1, "", false},
        {"window", {"--window"}, false, false, true, -1, "", false},
        {"display apart", {"--display", "1"}, false, false, false, 1, "", false},
        {"display joined", {"--display=2"}, false, false, false, 2, "", false},
        {"data dir apart", {"--data-dir", "/srv/class"}, false, false, false, -1, "/srv/class", false},
        {"data dir joined", {"--data-dir=/srv/class"}, false, false, false, -1, "/srv/class", false},
        {"all together", {"--window", "--data-dir", "d", "--display", "0"}, false, false, true, 0, "d", false},
        {"unknown option", {"--fullscreen"}, false, false, false, -1, "", true},
        {"a stray word", {"window"}, false, false, false, -1, "", true},
        {"data dir without its folder", {"--data-dir"}, false, false, false, -1, "", true},
        {"data dir empty", {"--data-dir="}, false, false, false, -1, "", true},
        {"display not a number", {"--display", "one"}, false, false, false, -1, "", true},
        {"display negative", {"--display", "-1"}, false, false, false, -1, "", true},
        {"display with junk", {"--display", "1x"}, false, false, false, -1, "", true},
        {"flag given a value", {"--window=yes"}, false, false, false, -1, "", true},
    };
    for (const LineCase& c : cases) {
        // Names the row in any failure that follows.
        SCOPED_TRACE(c.name);
        const CommandLine line = parseCommandLine(c.args);
        // A refusal is a non-empty error. The message is printed when the check fails, so an
        // unexpected refusal shows its reason.
        EXPECT_EQ(!line.error.empty(), c.refused) << line.error;
        // The other fields of a refused line are not compared, so the parser's values there are
        // left open.
        if (c.refused) continue;
        EXPECT_EQ(line.help, c.help);
        EXPECT_EQ(line.version, c.version);
        EXPECT_EQ(line.window, c.window);
        EXPECT_EQ(line.display, c.display);
        EXPECT_EQ(line.dataDir, c.dataDir);
    }
}

// Checks that the error quotes the argument it rejects, and that the usage text gives the data
// directory option with its placeholder.
TEST(CommandLineTest, RefusalNamesTheArgument) {
    EXPECT_NE(parseCommandLine({"--fullscreen"}).error.find("--fullscreen"), std::string::npos);
    EXPECT_NE(usageText().find("--data-dir DIR"), std::string::npos);
}

}  // namespace
}  // namespace tolimbo
