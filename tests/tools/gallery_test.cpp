/*
 * Runs writeGallery into a fresh temporary directory with the family read from the sample personal
 * file. It then checks each picture's size from its PNG header, the captions and animation links
 * in index.html, and that every image the page names exists. A second test points it at a
 * directory that was never made and checks the list of files it could not write. A third checks
 * that the sample family fills in the personal words and birth details the tests rely on.
 */
#include "tools/common/gallery.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "pictures/picture_dispatch.h"
#include "tests/support/temp_dir.h"

namespace tolimbo {
namespace {

// Width and height from a PNG's header, or {0, 0} when the bytes are no PNG.
std::pair<int, int> pngSize(const std::string& bytes) {
    // Fewer than 24 bytes cannot reach the width and height, and the first eight bytes must be the
    // PNG signature.
    if (bytes.size() < 24 || bytes.compare(0, 8, "\x89PNG\r\n\x1a\n") != 0) return {0, 0};
    // Builds a big-endian 32-bit number from four bytes, as PNG stores it; each byte is taken as
    // unsigned so a high byte does not sign-extend into v.
    auto word = [&](std::size_t at) {
        int v = 0;
        for (std::size_t i = at; i < at + 4; ++i) v = v << 8 | static_cast<unsigned char>(bytes[i]);
        return v;
    };
    // After the 8-byte signature comes the IHDR chunk's length and type, so its width starts at
    // offset 16 and its height at 20.
    return {word(16), word(20)};
}

const PersonalEntries& sampleFamily() {
    // A function-local static, so every test shares one read of the sample file.
    static const PersonalEntries family =
        readPersonalFile(std::string(TOLIMBO_SOURCE_DIR) + "/tools/gallery/sample-personal.kbx");
    return family;
}

TEST(GalleryTest, WritesTheNamedScreensAndCaptionsEveryWord) {
    const testing::TempDir temp;
    // An empty list means no file failed to be written.
    EXPECT_EQ(writeGallery(temp.path().string(), sampleFamily()), std::vector<std::string>{});

    const struct {
        const char* file;
        int width, height;
    } pictures[] = {
        {"glyphs.png", 1120, 720},
        {"letter-upper-a.png", 320, 200},
        {"letter-both-m.png", 320, 200},
        {"letter-lower-z.png", 320, 200},
        {"a01-apple.png", 320, 200},
        {"w06-walk.png", 320, 200},
        {"x03-exit.png", 320, 200},
        {"i02-ice_cream.png", 320, 200},  // blanks become '_'
        {"personal-04-mom.png", 320, 200},
        {"personal-13-friend.png", 320, 200},
        {"figures-side.png", 320, 200},
    };
    // The glyph sheet is 1120 x 720; every other picture is one 320 x 200 screen.
    for (const auto& p : pictures)
        EXPECT_EQ(pngSize(temp.read(p.file)), std::make_pair(p.width, p.height)) << p.file;

    const std::string html = temp.read("index.html");
    EXPECT_NE(html.find("<img src=\"glyphs.png\""), std::string::npos);
    EXPECT_NE(html.find("<img src=\"a01-apple.png\"><figcaption>apple, "), std::string::npos);
    // A picture the window shows in more than one frame is linked to its animation.
    EXPECT_NE(html.find("<figcaption>ball, "), std::string::npos);
    EXPECT_NE(html.find("<a href=\"b01-ball.gif\">moving</a>"), std::string::npos);
    EXPECT_EQ(temp.read("b01-ball.gif").compare(0, 6, "GIF89a"), 0);
    EXPECT_NE(html.find("<img src=\"letter-lower-z.png\"><figcaption>Z</figcaption>"), std::string::npos);
    EXPECT_NE(html.find("<img src=\"personal-04-mom.png\"><figcaption>4 mom: Mary (picMom)</figcaption>"),
              std::string::npos);
    // Each word of each list in pictureTable must open some caption.
    for (const auto& list : pictureTable)
        for (const PictureEntry& entry : list)
            EXPECT_NE(html.find("<figcaption>" + std::string(entry.word)), std::string::npos) << entry.word;
    // Every picture the sheet shows was written.
    for (std::size_t at = html.find("src=\""); at != std::string::npos; at = html.find("src=\"", at + 1)) {
        // Takes the text from just after src=" up to the next quote: for src="a01-apple.png" that
        // is at + 5 up to the closing quote, giving a01-apple.png.
        const std::string file = html.substr(at + 5, html.find('"', at + 5) - at - 5);
        EXPECT_TRUE(std::filesystem::exists(temp.path() / file)) << file;
    }
}

TEST(GalleryTest, FilesThatCannotBeWrittenAreNamed) {
    const testing::TempDir temp;
    // The directory "missing" is not created, so every write is expected to fail, with glyphs.png
    // first in the list and index.html last.
    const std::vector<std::string> failed = writeGallery((temp.path() / "missing").string(), sampleFamily());
    ASSERT_FALSE(failed.empty());
    EXPECT_EQ(failed.front(), "glyphs.png");
    EXPECT_EQ(failed.back(), "index.html");
    EXPECT_NE(std::find(failed.begin(), failed.end(), "a01-apple.png"), failed.end());
}

TEST(GalleryTest, TheSampleFamilyIsAWholeFamily) {
    const PersonalEntries& family = sampleFamily();
    // Entries are numbered from 1, so entry n sits at index n - 1.
    for (int n : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 19, 22})
        EXPECT_FALSE(family.personalWords[static_cast<std::size_t>(n - 1)].empty()) << "entry " << n;
    EXPECT_FALSE(family.childState.empty());
    EXPECT_FALSE(family.birthMonth.empty());
    EXPECT_FALSE(family.birthDate.empty());
}

}  // namespace
}  // namespace tolimbo
