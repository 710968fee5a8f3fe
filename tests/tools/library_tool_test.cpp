/*
 * Drives runLibraryTool through argument lists, with its output and errors caught in string
 * streams and its files kept in a fresh temporary directory. The first test creates a library from
 * two files, lists it and extracts one member by pattern. The second gives it names it refuses, a
 * duplicate, a missing file, a file that is no library and argument lists it cannot use, and
 * checks exit code 1 for refused work and 2 for bad arguments.
 */
#include "tools/common/library_tool.h"

#include <gtest/gtest.h>

#include <chrono>
#include <sstream>

#include "tests/support/temp_dir.h"
#include "tools/common/library_writer.h"

namespace tolimbo {
namespace {

using testing::TempDir;

struct LibraryToolTest : ::testing::Test {
    int run(std::vector<std::string> args) {
        // Both streams are cleared first so each check sees only this run's output.
        out.str("");
        err.str("");
        return runLibraryTool(args, out, err);
    }
    std::string path(const std::string& name) const { return (dir.path() / name).string(); }

    TempDir dir;
    std::ostringstream out, err;
};

TEST_F(LibraryToolTest, CreateListAndExtractGiveTheMembersBack) {
    dir.write("a.pcc", "first member");
    dir.write("LONGNAME.X", std::string("\0\1\2", 3));
    // 14 March 2001, 15:26:58 local time: DOS keeps it to two seconds.
    std::tm when{};
    // tm_year counts from 1900 and tm_mon from 0, so 101 and 2 give March 2001.
    when.tm_year = 101;
    when.tm_mon = 2;
    when.tm_mday = 14;
    when.tm_hour = 15;
    when.tm_min = 26;
    // An odd second: the two-second DOS time keeps 58, which the listing shows.
    when.tm_sec = 59;
    // -1 lets mktime decide whether daylight saving applies.
    when.tm_isdst = -1;
    const auto system = std::chrono::system_clock::from_time_t(std::mktime(&when));
    // Goes through system_clock because file_clock need not share its epoch.
    std::filesystem::last_write_time(dir.path() / "a.pcc", std::chrono::file_clock::from_sys(system));

    ASSERT_EQ(run({"create", path("T.GXL"), path("a.pcc"), path("LONGNAME.X")}), 0) << err.str();
    ASSERT_EQ(run({"list", path("T.GXL")}), 0) << err.str();
    const std::string listing = out.str();
    // The name comes back in upper case, and 12 is the length of "first member".
    EXPECT_EQ(listing.substr(0, listing.find('\n')), "A.PCC              12      180  2001-03-14 15:26:58");
    // The second member's 192 is the first's 180 plus its 12 bytes.
    EXPECT_NE(listing.find("LONGNAME.X          3      192"), std::string::npos) << listing;

    // A lower-case pattern with a wildcard still matches LONGNAME.X.
    ASSERT_EQ(run({"extract", path("T.GXL"), "longname.*", "-o", path("out")}), 0) << err.str();
    EXPECT_EQ(dir.read("out"), std::string("\0\1\2", 3));
    // An unknown member fails and leaves no output file.
    EXPECT_EQ(run({"extract", path("T.GXL"), "B.PCC", "-o", path("none")}), 1);
    EXPECT_NE(err.str().find("no member B.PCC"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "none"));
}

TEST_F(LibraryToolTest, RefusesWhatItCannotMakeOrRead) {
    dir.write("TOOLONGNAME.PCC", "x");
    dir.write("A.PCCX", "x");
    dir.write("A.PCC", "x");
    dir.write("not.gxl", "just text, longer than a library header would be ....................................."
                         "..........................................................................");
    // An 11-letter name and a four-letter extension are both refused.
    EXPECT_EQ(run({"create", path("T.GXL"), path("TOOLONGNAME.PCC")}), 1);
    EXPECT_EQ(run({"create", path("T.GXL"), path("A.PCCX")}), 1);
    EXPECT_EQ(run({"create", path("T.GXL"), path("A.PCC"), path("A.PCC")}), 1);
    EXPECT_NE(err.str().find("two members named A.PCC"), std::string::npos);
    EXPECT_EQ(run({"create", path("T.GXL"), path("missing.pcc")}), 1);
    // None of the refused creates leaves T.GXL behind.
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "T.GXL"));
    EXPECT_EQ(run({"list", path("not.gxl")}), 1);
    EXPECT_NE(err.str().find("not a picture library"), std::string::npos);
    // Missing arguments, an unknown option and no arguments at all give 2.
    EXPECT_EQ(run({"list"}), 2);
    EXPECT_EQ(run({"extract", path("not.gxl"), "A.PCC", "-x", "y"}), 2);
    EXPECT_EQ(run({}), 2);
}

}  // namespace
}  // namespace tolimbo
