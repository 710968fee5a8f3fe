#include <gtest/gtest.h>

#include <random>

#include "media/pcx.h"
#include "media/picture_library.h"
#include "tests/support/library_fixture.h"

namespace tolimbo {
namespace {

using testing::handMembers;
using testing::makeLibrary;
using testing::TempDir;

std::string form(std::string_view name) {
    const MemberName f = memberNameForm(name);
    return {f.begin(), f.end()};
}

TEST(PictureLibraryTest, RequestedNamesTakeTheTwelveCharacterForm) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"a.pcc", "A       .PCC"},          // a-z upper-cased
        {"A.PCS", "A       .PCS"},
        {"FSIGNLRG.GXL", "FSIGNLRG.GXL"},
        {"abcdefghij.pcxx", "ABCDEFGH.PCX"},  // each part cut to its width
        {"noperiod", "NOPERIOD.   "},        // no period: a blank extension
        {"*.pcs", "????????.PCS"},           // an asterisk fills its part
        {"ab*cd.p*", "AB??????.P??"},         // and ends it
        {"?.P?C", "?       .P?C"},
        {"\xe9t\xe9.x", "\xe9T\xe9     .X  "},  // only a-z change case
        {"", "        .   "},
    };
    for (const auto& [name, expected] : cases) EXPECT_EQ(form(name), expected) << name;
}

// Nine members: with a directory buffer of six entries the last three are
// found in the second block.
TEST(PictureLibraryTest, FindsMembersInLaterDirectoryBlocksAndByPattern) {
    TempDir dir;
    const std::string bytes = makeLibrary(dir, "T.GXL", handMembers("ABCDEFGHI", ".PCC", 4, 2));
    auto library = openPictureLibrary(asBytes(bytes));
    ASSERT_TRUE(library);
    EXPECT_EQ(library->memberCount, 9);

    struct Case {
        const char* request;
        const char* found;  // nullptr: no member
    };
    const Case cases[] = {
        {"i.pcc", "I       .PCC"}, {"G.PCC", "G       .PCC"}, {"a.pcc", "A       .PCC"},
        {"*.PCC", "A       .PCC"}, {"?.pcc", "A       .PCC"}, {"H.P?C", "H       .PCC"},
        {"h*.*", "H       .PCC"}, {"J.PCC", nullptr},        {"A.PCS", nullptr},
        {"A", nullptr},         {"AA.PCC", nullptr},
    };
    for (const Case& c : cases) {
        for (std::size_t block : {1u, 6u, 20u}) {
            auto entry = findLibraryMember(*library, c.request, block);
            if (!c.found) {
                EXPECT_FALSE(entry) << c.request;
                continue;
            }
            ASSERT_TRUE(entry) << c.request << " in blocks of " << block;
            EXPECT_EQ(entry->nameText(), c.found);
            auto image = decodePcx(memberData(*library, *entry));
            ASSERT_TRUE(image) << c.request;
            EXPECT_EQ(image->pixels[0], (c.found[0] - 'A') % 3 + 1) << "the data of the member found";
        }
    }
}

TEST(PictureLibraryTest, MalformedLibrariesAreRefusedWithoutReadingOutside) {
    TempDir dir;
    const std::string good = makeLibrary(dir, "T.GXL", handMembers("AB", ".PCS", 8, 3));
    ASSERT_TRUE(openPictureLibrary(asBytes(good)));

    auto withWord = [&](std::size_t at, unsigned value) {
        std::string b = good;
        b[at] = static_cast<char>(value & 0xFF);
        b[at + 1] = static_cast<char>(value >> 8);
        return b;
    };
    std::string wrongMagic = withWord(0, 0xCA02);
    std::string shortHeader = good.substr(0, 100);
    std::string directoryOutside = withWord(94, 3);  // a third entry past the data's start... and past the end
    directoryOutside.resize(kLibraryHeaderSize + 2 * kDirectoryEntrySize + 10);
    std::string huge(200, '\0');  // 65,535 entries announced in a 200-byte file
    huge[0] = 0x01;
    huge[1] = static_cast<char>(0xCA);
    huge[94] = huge[95] = static_cast<char>(0xFF);
    for (const std::string* bad : {&wrongMagic, &shortHeader, &directoryOutside, &huge})
        EXPECT_FALSE(openPictureLibrary(asBytes(*bad)));

    // An entry whose data lies past the end is found, and gives no data.
    const std::size_t second = kLibraryHeaderSize + kDirectoryEntrySize;
    for (auto [at, value] : {std::pair{second + 14, 0xFFFFu}, std::pair{second + 16, 0xFFFFu},
                             std::pair{second + 18, 0xFFFFu}, std::pair{second + 20, 0xFFFFu}}) {
        const std::string bytes = withWord(at, value);
        auto library = openPictureLibrary(asBytes(bytes));
        ASSERT_TRUE(library);
        auto entry = findLibraryMember(*library, "B.PCS", 6);
        ASSERT_TRUE(entry);
        EXPECT_TRUE(memberData(*library, *entry).empty()) << "offset/length word at " << at;
        EXPECT_FALSE(memberData(*library, *findLibraryMember(*library, "A.PCS", 6)).empty());
    }
    // A stored name without a period is only a name that matches nothing asked.
    std::string noPeriod = good;
    noPeriod[kLibraryHeaderSize + 1 + 8] = 'X';
    auto library = openPictureLibrary(asBytes(noPeriod));
    ASSERT_TRUE(library);
    EXPECT_FALSE(findLibraryMember(*library, "A.PCS", 6));
    EXPECT_TRUE(findLibraryMember(*library, "B.PCS", 6));
}

// Random damage to a library and its members: whatever is found must be read
// from inside the file, and decoding never fails loudly.
TEST(PictureLibraryTest, DamagedLibrariesNeverReadOutsideTheFile) {
    TempDir dir;
    const std::string good = makeLibrary(dir, "T.GXL", handMembers("ABCDEFGH", ".PCC", 13, 7));
    std::mt19937 random(17);
    for (int round = 0; round < 3000; ++round) {
        std::string bytes = good;
        const int changes = 1 + static_cast<int>(random() % 8);
        for (int i = 0; i < changes; ++i) {
            // Mostly the header, the directory and the members' headers.
            const std::size_t limit = random() % 2 ? 400 : bytes.size();
            bytes[random() % limit] = static_cast<char>(random());
        }
        if (random() % 4 == 0) bytes.resize(random() % bytes.size());
        auto library = openPictureLibrary(asBytes(bytes));
        if (!library) continue;
        for (const char* name : {"A.PCC", "H.PCC", "*.*"}) {
            auto entry = findLibraryMember(*library, name, 6);
            if (!entry) continue;
            auto data = memberData(*library, *entry);
            if (data.empty()) continue;
            ASSERT_GE(data.data(), library->bytes.data());
            ASSERT_LE(data.data() + data.size(), library->bytes.data() + library->bytes.size());
            if (auto image = decodePcx(data)) {
                ASSERT_EQ(image->pixels.size(), static_cast<std::size_t>(image->width * image->height));
            }
        }
    }
}

}  // namespace
}  // namespace tolimbo
