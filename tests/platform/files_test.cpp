/*
 * Tests a file store over one directory that finds names without regard to case, refuses names
 * that leave the directory, and saves by way of a temporary file named after the target with
 * ".tmp" added. Each test lays out files in a fresh temporary directory through the fixture and
 * then builds a DirectoryFiles on that path. A call that fails returns false or an empty result,
 * and the reason is then read back as a short condition string from writeFailure or readFailure.
 * Contents are checked both through the store and directly through the fixture, which ignores the
 * store's case rules.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <sys/resource.h>

#include <csignal>
#include <filesystem>

#include "platform/host/directory_files.h"
#include "tests/support/temp_dir.h"

namespace tolimbo {
namespace {

namespace fs = std::filesystem;

// The fixture gives every test its own empty directory; touch writes "x" by default so that a file
// exists with non-empty contents.
class FilesTest : public ::testing::Test {
protected:
    void touch(const std::string& name, const std::string& text = "x") { temp.write(name, text); }
    const testing::TempDir temp;
};

// lookup answers with the name as it is spelled on disk, and an absent name gives a value that
// tests false rather than an empty name.
TEST_F(FilesTest, LookupIgnoresCase) {
    touch("numblevl.KBX", "1");
    DirectoryFiles files(temp.path().string());
    EXPECT_EQ(files.lookup("NUMBLEVL.kbx"), "numblevl.KBX");
    EXPECT_EQ(files.readAll("NumbLevl.Kbx"), "1");
    EXPECT_FALSE(files.lookup("personal.kbx"));
}

// A separator or ".." is refused even though nothing by that name exists, so no write can land
// outside the directory.
TEST_F(FilesTest, NamesThatLeaveTheDirectoryAreRefused) {
    DirectoryFiles files(temp.path().string());
    EXPECT_FALSE(files.lookup("../etc"));
    EXPECT_FALSE(files.writeAll("sub/x.kbx", "data"));
    EXPECT_FALSE(files.writeAll("..", "data"));
}

// The write must reuse the existing spelling "Personal.KBX"; the check on "personal.kbx" allows a
// file system that ignores case, where both spellings are the same file.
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
    // A directory at the temporary file's name stops the temporary file from being created.
    fs::create_directory(dir / "blocked.kbx.tmp");  // something in the way of the temporary file
    EXPECT_FALSE(files.writeAll("blocked.kbx", "data"));
    EXPECT_EQ(files.writeFailure(), "Path/File access error");

    // Without owner write permission on the directory no new entry can be made there; the
    // permission is given back afterwards so the temporary directory can still be emptied and
    // removed.
    if (::geteuid() != 0) {  // the superuser may write anywhere
        fs::permissions(dir, fs::perms::owner_write, fs::perm_options::remove);
        EXPECT_FALSE(files.writeAll("personal.kbx", "data"));
        EXPECT_EQ(files.writeFailure(), "Permission denied");
        fs::permissions(dir, fs::perms::owner_write, fs::perm_options::add);
    }
}

// A file over the size the system allows (ulimit -f) once ended the program by
// signal, with no message and its temporary file left behind.
TEST_F(FilesTest, FileOverTheSizeLimitIsADiskFullWithNothingLeftBehind) {
    const fs::path& dir = temp.path();
    touch("personal.kbx", "old");
    // This runs in the child process of a death test, so the lowered size limit and the signal
    // setting never reach the test process. With SIGXFSZ at its default action, a write past the
    // limit ends the child by signal unless the store handles it, and the expected exit code 0 is
    // then missed.
    auto writeOverTheLimit = [&] {
        std::signal(SIGXFSZ, SIG_DFL);
        // Soft and hard limits of 100 bytes, well under the 1,000 bytes written below.
        const rlimit limit{100, 100};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        DirectoryFiles files(dir.string());
        const bool written = files.writeAll("personal.kbx", std::string(1000, 'x'));
        const bool clean = !fs::exists(dir / "personal.kbx.tmp") && temp.read("personal.kbx") == "old";
        // Exit code 0 only if the write failed as "Disk full", no temporary file remains and the
        // old contents are still in place.
        std::exit(!written && files.writeFailure() == "Disk full" && clean ? 0 : 1);
    };
    EXPECT_EXIT(writeOverTheLimit(), ::testing::ExitedWithCode(0), "");
}

// Two names that differ only in case (a parent's old file beside a freshly
// copied one) once had the program read one and save the other.
TEST_F(FilesTest, CaseTwinsAreReadAndWrittenAsOneFile) {
    // The store must settle on "NUMBLEVL.KBX" for both spellings, for reading and for writing, so
    // "NUMBLEVL.kbx" keeps "seeded", as read directly through the fixture.
    touch("NUMBLEVL.kbx", "seeded");
    touch("NUMBLEVL.KBX", "parent's");
    DirectoryFiles files(temp.path().string());
    EXPECT_EQ(files.lookup("NUMBLEVL.kbx"), "NUMBLEVL.KBX");
    EXPECT_EQ(files.lookup("numblevl.kbx"), "NUMBLEVL.KBX");
    EXPECT_EQ(files.readAll("NUMBLEVL.kbx"), "parent's");
    ASSERT_TRUE(files.writeAll("numblevl.kbx", "changed"));
    EXPECT_EQ(files.readAll("NUMBLEVL.kbx"), "changed");
    EXPECT_EQ(temp.read("NUMBLEVL.kbx"), "seeded");
}

// Saving once replaced the link with a plain file, and the file it pointed at kept the old words.
TEST_F(FilesTest, LinkedFileIsWrittenWhereTheLinkPoints) {
    // The link must survive the save, the target must get the new words and keep its 0640 mode,
    // and no temporary file may be left beside the target.
    const fs::path& dir = temp.path();
    fs::create_directory(dir / "kept");
    touch("kept/words.txt", "old");
    fs::permissions(dir / "kept/words.txt", fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    fs::create_symlink("kept/words.txt", dir / "personal.kbx");
    DirectoryFiles files(dir.string());
    ASSERT_TRUE(files.writeAll("personal.kbx", "new"));
    EXPECT_TRUE(fs::is_symlink(dir / "personal.kbx"));
    EXPECT_EQ(temp.read("kept/words.txt"), "new");
    EXPECT_EQ(fs::status(dir / "kept/words.txt").permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_FALSE(fs::exists(dir / "kept/words.txt.tmp"));
}

// A directory in the file's place gives "Path/File access error", while a missing file and a link
// to nothing both give "File not found".
TEST_F(FilesTest, ReadTellsWhyAFileCannotBeRead) {
    const fs::path& dir = temp.path();
    fs::create_directory(dir / "NUMBLEVL.kbx");  // something else in the file's place
    DirectoryFiles files(dir.string());
    EXPECT_FALSE(files.readAll("numblevl.kbx"));
    EXPECT_EQ(files.readFailure(), "Path/File access error");
    EXPECT_FALSE(files.readAll("personal.kbx"));
    EXPECT_EQ(files.readFailure(), "File not found");
    fs::create_symlink("nowhere", dir / "personal.kbx");
    EXPECT_FALSE(files.readAll("personal.kbx"));
    EXPECT_EQ(files.readFailure(), "File not found");
}

// read takes an offset and a count: offset 2 and count 3 give "234", a count running past the end
// stops at the end, and an offset past the end gives an empty string.
TEST_F(FilesTest, ReadTakesOnlyThePartAskedFor) {
    touch("big.p11", "0123456789");
    DirectoryFiles files(temp.path().string());
    EXPECT_EQ(files.read("BIG.p11", 2, 3), "234");
    EXPECT_EQ(files.read("big.p11", 8, 100), "89");
    EXPECT_EQ(files.read("big.p11", 20, 5), "");
}

// rename refuses a target already present under any case ("TAKEN" against "taken") and a missing
// source, and it finds the source whatever its case.
TEST_F(FilesTest, RenameMovesAFileToAFreeName) {
    touch("personal.kbx", "words");
    touch("taken", "x");
    DirectoryFiles files(temp.path().string());
    EXPECT_FALSE(files.rename("personal.kbx", "TAKEN"));
    EXPECT_FALSE(files.rename("missing", "free"));
    ASSERT_TRUE(files.rename("PERSONAL.KBX", "personal.kbx.damaged"));
    EXPECT_EQ(temp.read("personal.kbx.damaged"), "words");
    EXPECT_FALSE(files.lookup("personal.kbx"));
}

// "p11" has no dot, so it fails "*.p11"; "cat.p12" fails on its extension.
TEST_F(FilesTest, ListMatchesPatternWithoutCase) {
    touch("MARY.p11");
    touch("dog.P11");
    touch("cat.p12");
    touch("p11");
    DirectoryFiles files(temp.path().string());
    EXPECT_EQ(files.list("*.p11"), (std::vector<std::string>{"MARY.p11", "dog.P11"}));
}

// "?" stands for exactly one character and "*" for any run, including none; the pattern must cover
// the whole name, so "a.p111" fails "*.p11".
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
