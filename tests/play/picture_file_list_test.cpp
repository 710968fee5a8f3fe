/*
 * Checks how a word becomes a picture file base name, and how listPictureFiles collects the base
 * names of matching files in a directory, in upper case, into a PictureFiles list, up to a limit.
 */
#include <gtest/gtest.h>

#include "platform/host/directory_files.h"
#include "play/picture_files.h"
#include "tests/support/temp_dir.h"

namespace tolimbo {
namespace {

TEST(PictureFileNameTest, WordsLoseBlanksAndMarksAndKeepEightCharacters) {
    struct Case { const char* word; const char* base; };
    const Case cases[] = {
        {"Mary-Ann", "MARYANN"},       {"St. John's", "STJOHNS"}, {"Christopher", "CHRISTOP"},
        {"New York City", "NEWYORKC"}, {"rex", "REX"},            {"", ""},
    };
    // Blanks, hyphens, periods and apostrophes go, letters become upper case and only eight are
    // kept, so "Christopher" gives CHRISTOP and the empty word gives an empty name.
    for (const Case& c : cases) EXPECT_EQ(pictureFileBaseName(c.word), c.base) << c.word;
}

class ListPictureFilesTest : public ::testing::Test {
protected:
    void touch(const std::string& name) { temp.write(name, "x"); }
    const testing::TempDir temp;
};

TEST_F(ListPictureFilesTest, BaseNamesInUpperCaseOnlyWithShortBases) {
    touch("maryann.p11");
    touch("Rex.P11");
    touch("christopher.p11");  // the period stands after character 9: not a picture name
    // Wrong extension, so it is not listed.
    touch("dog.p12");
    DirectoryFiles files(temp.path().string());
    PictureFiles list;
    EXPECT_EQ(listPictureFiles(files, 40, "*.p11", list), 2);
    // Names start at index 1, so the list runs from names[1] to names[count].
    std::vector<std::string> names(list.names.begin() + 1, list.names.begin() + 1 + list.count);
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"MARYANN", "REX"}));
}

TEST_F(ListPictureFilesTest, NoMoreThanTheLimit) {
    // Forty-five files against a limit of 40; names[40] below holds the last one kept.
    for (int i = 0; i < 45; ++i) touch("pic" + std::to_string(i) + ".p11");
    DirectoryFiles files(temp.path().string());
    PictureFiles list;
    EXPECT_EQ(listPictureFiles(files, 40, "*.p11", list), 40);
    EXPECT_EQ(list.count, 40);
    EXPECT_FALSE(list.names[40].empty());
    // A full list takes nothing more.
    EXPECT_EQ(listPictureFiles(files, 40, "*.p11", list), 40);
}

}  // namespace
}  // namespace tolimbo
