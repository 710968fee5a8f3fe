/*
 * Checks how showPictureFile puts a word's PCX picture file on the graphics screen and how
 * readPictureFile reads one. Each test writes pictures made by encodePcx into a temporary
 * directory; start() then builds a level-2 PlayFixture there and lists the *.p11 files, so every
 * test writes its files before calling start(). A full-screen picture is copied at the top-left
 * with its palette and background, a smaller one is centred above the word, and unfit or damaged
 * files show nothing. A personal word's picture replaces the built-in one, and reading stops after
 * the header and the image.
 */
#include <gtest/gtest.h>

#include "play/key_dispatch.h"
#include "play/picture_files.h"
#include "tests/support/memory_files.h"
#include "tests/support/play_fixture.h"
#include "tests/support/temp_dir.h"
#include "tools/common/pcx_writer.h"

namespace tolimbo {
namespace {

class PictureFileDisplayTest : public ::testing::Test {
protected:
    static PcxPicture filled(int width, int height, std::uint8_t colour) {
        PcxPicture p;
        p.width = width;
        p.height = height;
        p.pixels.assign(static_cast<std::size_t>(width * height), colour);
        return p;
    }
    // A fixture whose picture files were listed at start-up.
    std::unique_ptr<PlayFixture> start() {
        auto f = std::make_unique<PlayFixture>(2, temp.path().string());
        // Lists at most 40 matching files into the program's picture list, which showPictureFile
        // then looks words up in.
        listPictureFiles(f->host.platform().files, 40, "*.p11", f->program->pictureFiles);
        f->host.video.kind = ScreenKind::graphics;
        return f;
    }
    const testing::TempDir temp;
};

TEST_F(PictureFileDisplayTest, FullScreenImageStandsAtTheTopLeftInItsPalette) {
    PcxPicture p = filled(320, 200, 1);
    // Distinct corner colours show the picture is neither moved nor flipped.
    p.pixels[0] = 3;
    p.pixels[199 * 320 + 319] = 2;
    p.palette = 0;
    p.background = 4;
    temp.write("REX.p11", encodePcx(p));
    auto f = start();
    // The word's case differs from the file's, and the file is still found.
    f->program->play.currentWord = "Rex";
    // Returns 1 when a picture was shown and 0 when not.
    EXPECT_EQ(showPictureFile(*f->program), 1);
    const VideoMemory& v = f->host.video;
    EXPECT_EQ(v.pixel(0, 0), 3);
    EXPECT_EQ(v.pixel(1, 0), 1);
    EXPECT_EQ(v.pixel(319, 199), 2);
    EXPECT_EQ(v.palette, 0);
    EXPECT_EQ(v.background, 4);
}

TEST_F(PictureFileDisplayTest, SmallerImageIsCentredAboveTheWord) {
    temp.write("rex.P11", encodePcx(filled(100, 50, 2)));
    auto f = start();
    f->program->play.currentWord = "rex";
    EXPECT_EQ(showPictureFile(*f->program), 1);
    // x 160 - 50 = 110, y 78 - 25 = 53
    const VideoMemory& v = f->host.video;
    // The 100 x 50 picture covers x 110 to 209 and y 53 to 102; the four checks after the first
    // two pixels step just outside each edge and find 0.
    EXPECT_EQ(v.pixel(110, 53), 2);
    EXPECT_EQ(v.pixel(209, 102), 2);
    EXPECT_EQ(v.pixel(109, 53), 0);
    EXPECT_EQ(v.pixel(110, 52), 0);
    EXPECT_EQ(v.pixel(210, 102), 0);
    EXPECT_EQ(v.pixel(209, 103), 0);
}

TEST_F(PictureFileDisplayTest, UnfitFilesShowNothing) {
    PcxPicture wide = filled(320, 200, 3);
    // The image is screen-sized, but its 640 resolution alone makes it unfit.
    wide.horizontalResolution = 640;
    temp.write("WIDE.p11", encodePcx(wide));
    std::string damaged = encodePcx(filled(320, 200, 3));
    // Half an encoding: the header is whole but the image data ends early.
    temp.write("BROKEN.p11", damaged.substr(0, damaged.size() / 2));
    // No word below names OTHER, and nobody has no file at all.
    temp.write("OTHER.p11", encodePcx(filled(320, 200, 3)));
    auto f = start();
    for (const char* word : {"wide", "broken", "nobody"}) {
        f->program->play.currentWord = word;
        EXPECT_EQ(showPictureFile(*f->program), 0) << word;
    }
    // No rejected file left any pixel behind.
    for (std::uint8_t px : f->host.video.pixels) ASSERT_EQ(px, 0);
}

TEST_F(PictureFileDisplayTest, PersonalWordPictureReplacesTheBuiltInOne) {
    temp.write("MARYANN.p11", encodePcx(filled(320, 200, 2)));
    auto f = start();
    // Personal entry 1 is the word pressing 'm' brings up, and its picture file is found under the
    // base name MARYANN.
    f->setPersonal({{1, "Mary-Ann"}});
    handleOrdinaryKey(*f->program, 'm');
    EXPECT_EQ(f->program->play.currentWord, "Mary-Ann");
    const VideoMemory& v = f->host.video;
    // The built-in picture of entry 1 would write the name again at y 50.
    for (int y = 40; y < 100; ++y)
        for (int x = 0; x < kScreenWidth; ++x) ASSERT_EQ(v.pixel(x, y), 2) << x << "," << y;
    // The name is written over the picture at the bottom.
    int ink = 0;
    // The name's ink shows as pixels differing from the picture's colour 2 in these rows.
    for (int y = 155; y < 190; ++y)
        for (int x = 0; x < kScreenWidth; ++x) ink += v.pixel(x, y) != 2;
    EXPECT_GT(ink, 0);
}

// A 1 GB picture file was once read whole at every press of its letter.
TEST(PictureFileRead, OnlyTheHeaderAndTheImageAreRead) {
    testing::MemoryFiles files;
    PcxPicture p;
    p.width = 16;
    p.height = 4;
    p.pixels.assign(64, 1);
    // Thirty million bytes follow the image, yet at most 64 KiB may be read.
    files.files["MARY.p11"] = encodePcx(p) + std::string(30'000'000, '\xC1');
    auto image = readPictureFile(files, "mary.p11");
    ASSERT_TRUE(image);
    EXPECT_EQ(image->pixels, p.pixels);
    EXPECT_LE(files.bytesRead, 64u * 1024);

    // Damaged: a header asking for more than the screen, or data that ends early.
    files.files["MARY.p11"][8] = static_cast<char>(0x40);  // xmax 320: 321 wide
    files.files["MARY.p11"][9] = static_cast<char>(0x01);
    EXPECT_FALSE(readPictureFile(files, "mary.p11"));
    // Three bytes after the header are too few for a 64-pixel image.
    files.files["MARY.p11"] = encodePcx(p).substr(0, kPcxHeaderSize + 3);
    EXPECT_FALSE(readPictureFile(files, "mary.p11"));
    EXPECT_FALSE(readPictureFile(files, "none.p11"));
}

}  // namespace
}  // namespace tolimbo
