#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "platform/host/directory_files.h"
#include "tests/support/temp_dir.h"

namespace tolimbo {
namespace {

namespace fs = std::filesystem;

class FilesTest : public ::testing::Test {
protected:
    void touch(const std::string& name, const std::string& text = "x") { temp.write(name, text); }
    const testing::TempDir temp;
};

TEST_F(FilesTest, LookupIgnoresCase) {
    touch("numblevl.KBX", "1");
    DirectoryFiles files(temp.path().string());
    EXPECT_EQ(files.lookup("NUMBLEVL.kbx"), "numblevl.KBX");
    EXPECT_EQ(files.readAll("NumbLevl.Kbx"), "1");
    EXPECT_FALSE(files.lookup("personal.kbx"));
}

TEST_F(FilesTest, NamesThatLeaveTheDirectoryAreRefused) {
    DirectoryFiles files(temp.path().string());
    EXPECT_FALSE(files.lookup("../etc"));
    EXPECT_FALSE(files.writeAll("sub/x.kbx", "data"));
    EXPECT_FALSE(files.writeAll("..", "data"));
}

TEST_F(FilesTest, WriteReplacesTheFileUnderItsOwnSpelling) {
    touch("Personal.KBX", "old");
    DirectoryFiles files(temp.path().string());
    ASSERT_TRUE(files.writeAll("personal.kbx", "new"));
    EXPECT_EQ(files.readAll("personal.kbx"), "new");
    const fs::path& dir = temp.path();
    EXPECT_TRUE(fs::exists(dir / "Personal.KBX"));
    EXPECT_FALSE(fs::exists(dir / "personal.kbx") && !fs::equivalent(dir / "personal.kbx", dir / "Personal.KBX"));
    EXPECT_FALSE(fs::exists(dir / "Personal.KBX.tmp"));
}

// A failed write says why, and leaves no temporary file behind.
TEST_F(FilesTest, FailedWriteNamesItsCondition) {
    const fs::path& dir = temp.path();
    DirectoryFiles files(dir.string());
    fs::create_symlink("/dev/full", dir / "full.kbx.tmp");  // every write there finds the disk full
    EXPECT_FALSE(files.writeAll("full.kbx", "data"));
    EXPECT_EQ(files.writeFailure(), "Disk full");
    EXPECT_FALSE(fs::exists(fs::symlink_status(dir / "full.kbx.tmp")));

    fs::create_directory(dir / "blocked.kbx.tmp");  // something in the way of the temporary file
    EXPECT_FALSE(files.writeAll("blocked.kbx", "data"));
    EXPECT_EQ(files.writeFailure(), "Path/File access error");

    if (::geteuid() != 0) {  // the superuser may write anywhere
        fs::permissions(dir, fs::perms::owner_write, fs::perm_options::remove);
        EXPECT_FALSE(files.writeAll("personal.kbx", "data"));
        EXPECT_EQ(files.writeFailure(), "Permission denied");
        fs::permissions(dir, fs::perms::owner_write, fs::perm_options::add);
    }
}

TEST_F(FilesTest, ListMatchesPatternWithoutCase) {
    touch("MARY.p11");
    touch("dog.P11");
    touch("cat.p12");
    touch("p11");
    DirectoryFiles files(temp.path().string());
    EXPECT_EQ(files.list("*.p11"), (std::vector<std::string>{"MARY.p11", "dog.P11"}));
}

TEST(PatternTest, Wildcards) {
    struct Case { const char* name; const char* pattern; bool match; };
    const Case cases[] = {
        {"a.p11", "*.p11", true},  {"a.p111", "*.p11", false}, {"abc.p11", "a?c.*", true},
        {"ab.p11", "a?c.*", false}, {"X", "*", true},           {"", "*", true},
    };
    for (const Case& c : cases) EXPECT_EQ(matchesPattern(c.name, c.pattern), c.match) << c.name << " " << c.pattern;
}

}  // namespace
}  // namespace tolimbo
