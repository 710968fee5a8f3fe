// The per-user folder: where it is, how it is seeded from the shipped files
// (names compared whatever their case, a parent's settings never replaced),
// and the lock that keeps a second start out.
#include "app/user_data.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "app/instance_lock.h"
#include "tests/support/temp_dir.h"

namespace tolimbo {
namespace {

namespace fs = std::filesystem;

// userDataDirectory appends tolimbo to an absolute base folder. A null, empty or relative base
// falls back to the home folder's .local/share/tolimbo. With neither folder given, the result is
// the empty string.
TEST(UserDataTest, FolderFollowsTheBaseDirectoryRules) {
    EXPECT_EQ(userDataDirectory("/data", "/home/ann"), "/data/tolimbo");
    EXPECT_EQ(userDataDirectory(nullptr, "/home/ann"), "/home/ann/.local/share/tolimbo");
    EXPECT_EQ(userDataDirectory("", "/home/ann"), "/home/ann/.local/share/tolimbo");
    EXPECT_EQ(userDataDirectory("relative/data", "/home/ann"), "/home/ann/.local/share/tolimbo");
    EXPECT_EQ(userDataDirectory(nullptr, nullptr), "");
}

// The expected order is the share folder, then the program folder's data subfolder, then the share
// folder again. An empty program folder leaves only the share folder.
TEST(UserDataTest, ShippedFilesAreLookedForBesideTheProgramFirst) {
    EXPECT_EQ(shippedDataCandidates("/usr/bin", "/usr/share/tolimbo"),
              (std::vector<std::string>{"/usr/share/tolimbo", "/usr/bin/data", "/usr/share/tolimbo"}));
    EXPECT_EQ(shippedDataCandidates("", "/opt/share/tolimbo"), (std::vector<std::string>{"/opt/share/tolimbo"}));
}

// findShippedData returns the first candidate that holds the options file, which here is written
// in lower case. A folder that does not exist, or holds nothing, is passed over, and nullopt comes
// back when no candidate qualifies.
TEST(UserDataTest, ShippedFolderIsTheFirstHoldingTheOptionsFile) {
    testing::TempDir dir;
    fs::create_directories(dir.path() / "empty");
    fs::create_directories(dir.path() / "lower");
    dir.write("lower/numblevl.kbx", "x");
    const std::string missing = (dir.path() / "missing").string(), empty = (dir.path() / "empty").string(),
                      lower = (dir.path() / "lower").string();
    EXPECT_EQ(findShippedData({missing, empty, lower}), lower);
    EXPECT_EQ(findShippedData({missing, empty}), std::nullopt);
}

// Four shipped files meet three of the parent's files. The options file stays as the parent wrote
// it, and the hand file is overwritten in place under the parent's lower-case name. The two other
// shipped files are copied in, and the picture is untouched, so 5 regular files remain.
TEST(UserDataTest, SeedingCopiesWhatIsMissingAndKeepsTheParentsSettings) {
    testing::TempDir dir;
    fs::create_directories(dir.path() / "shipped");
    dir.write("shipped/NUMBLEVL.kbx", "shipped options");
    dir.write("shipped/personal.kbx", "shipped words");
    dir.write("shipped/FSIGNLRG.GXL", "new hands");
    dir.write("shipped/FSIGNSML.GXL", "small hands");
    fs::create_directories(dir.path() / "user");
    dir.write("user/numblevl.KBX", "parent's options");  // a case twin of the shipped name
    dir.write("user/fsignlrg.gxl", "old hands");
    dir.write("user/photo.p11", "a parent's picture");

    const std::vector<std::string> problems =
        seedDataDirectory((dir.path() / "shipped").string(), (dir.path() / "user").string());

    // An empty list of problems is the success case.
    EXPECT_TRUE(problems.empty());
    EXPECT_EQ(dir.read("user/numblevl.KBX"), "parent's options");
    EXPECT_EQ(dir.read("user/personal.kbx"), "shipped words");
    EXPECT_EQ(dir.read("user/fsignlrg.gxl"), "new hands");  // brought up to date under its own name
    EXPECT_EQ(dir.read("user/FSIGNSML.GXL"), "small hands");
    EXPECT_EQ(dir.read("user/photo.p11"), "a parent's picture");
    std::size_t files = 0;
    for (const auto& entry : fs::directory_iterator(dir.path() / "user")) files += entry.is_regular_file();
    EXPECT_EQ(files, 5u);  // no case twins, no temporary files left
}

// Missing parent folders are created, here both a and b. When the target path is already a regular
// file, seeding reports a single problem naming the folder it could not make.
TEST(UserDataTest, SeedingMakesTheFolderAndReportsWhatItCannotDo) {
    testing::TempDir dir;
    fs::create_directories(dir.path() / "shipped");
    dir.write("shipped/NUMBLEVL.kbx", "options");
    EXPECT_TRUE(seedDataDirectory((dir.path() / "shipped").string(), (dir.path() / "a/b").string()).empty());
    EXPECT_EQ(dir.read("a/b/NUMBLEVL.kbx"), "options");

    dir.write("file", "not a folder");
    const auto problems = seedDataDirectory((dir.path() / "shipped").string(), (dir.path() / "file").string());
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find("cannot make the folder"), std::string::npos);
}

// With an absolute runtime folder, the lock is tolimbo.lock there and the data folder goes unused.
// The lock lasts as long as the InstanceLock object, so once the inner scope ends, a new lock on
// the same path is held again.
TEST(InstanceLockTest, SecondStartFindsTheLockHeldUntilTheFirstEnds) {
    testing::TempDir dir;
    const std::string path = instanceLockPath(dir.path().c_str(), "/unused");
    EXPECT_EQ(path, (dir.path() / "tolimbo.lock").string());
    {
        InstanceLock first(path);
        EXPECT_EQ(first.state(), InstanceLock::State::held);
        InstanceLock second(path);
        EXPECT_EQ(second.state(), InstanceLock::State::heldByAnother);
    }
    InstanceLock again(path);
    EXPECT_EQ(again.state(), InstanceLock::State::held);
}

// A null or relative runtime folder puts a hidden .tolimbo.lock in the data folder instead. A lock
// whose folder does not exist reports failed, with a non-empty reason.
TEST(InstanceLockTest, WithoutARuntimeFolderTheLockIsInTheDataFolder) {
    EXPECT_EQ(instanceLockPath(nullptr, "/home/ann/.local/share/tolimbo"),
              "/home/ann/.local/share/tolimbo/.tolimbo.lock");
    EXPECT_EQ(instanceLockPath("relative", "/d"), "/d/.tolimbo.lock");
    testing::TempDir dir;
    InstanceLock broken((dir.path() / "no/such/folder/tolimbo.lock").string());
    EXPECT_EQ(broken.state(), InstanceLock::State::failed);
    EXPECT_FALSE(broken.failure().empty());
}

}  // namespace
}  // namespace tolimbo
