/*
 * Tests runPictureTool, which turns a PNG or JPEG photo into a PCX picture named after a personal
 * word, and readPhoto, which decodes photos. Helpers build a light square on a dark ground as RGBA
 * and write it through libpng or libjpeg; the fixture runs the tool with caught streams and
 * decodes the PCX it wrote. The tests check the fitted size and header, that transparent parts
 * become index 0, that bad input is refused by name with nothing written, and that randomly
 * damaged photos are either refused with a message or read with four bytes per pixel.
 */
#include "tools/common/picture_tool.h"

#include <gtest/gtest.h>
#include <jpeglib.h>
#include <png.h>

#include <cstdio>
#include <random>
#include <sstream>

#include "media/pcx.h"
#include "tests/support/temp_dir.h"
#include "tools/common/photo_picture.h"

namespace tolimbo {
namespace {

using testing::TempDir;

// A photo with a light square on a dark ground, so its place can be checked.
std::vector<std::uint8_t> squarePhoto(int width, int height, std::uint8_t alphaOutside = 255) {
    std::vector<std::uint8_t> rgba;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // The square covers the middle half on each axis: on 64 x 48 it is x 16 to 47 and y 12
            // to 35.
            const bool inside = x >= width / 4 && x < width * 3 / 4 && y >= height / 4 && y < height * 3 / 4;
            // Light pixels are 250, 250, 250 and the ground is 20, 20, 30.
            for (std::uint8_t c : {inside ? 250 : 20, inside ? 250 : 20, inside ? 250 : 30})
                rgba.push_back(c);
            // Only the ground takes alphaOutside, so 0 makes everything but the square
            // transparent.
            rgba.push_back(inside ? 255 : alphaOutside);
        }
    return rgba;
}

void writePng(const std::string& path, int width, int height, const std::vector<std::uint8_t>& rgba) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = PNG_FORMAT_RGBA;
    // Stride 0 has libpng take rows packed at width * 4 bytes.
    ASSERT_TRUE(png_image_write_to_file(&image, path.c_str(), 0, rgba.data(), 0, nullptr));
}

void writeJpeg(const std::string& path, int width, int height, const std::vector<std::uint8_t>& rgba) {
    FILE* file = std::fopen(path.c_str(), "wb");
    ASSERT_TRUE(file);
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    jpeg_stdio_dest(&info, file);
    info.image_width = static_cast<JDIMENSION>(width);
    info.image_height = static_cast<JDIMENSION>(height);
    // JPEG holds no alpha, so only three components per pixel are written.
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_start_compress(&info, TRUE);
    std::vector<std::uint8_t> row(static_cast<std::size_t>(width) * 3);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            for (int c = 0; c < 3; ++c) row[static_cast<std::size_t>(x * 3 + c)] = rgba[static_cast<std::size_t>((y * width + x) * 4 + c)];
        JSAMPROW rows[1] = {row.data()};
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    std::fclose(file);
}

struct PictureToolTest : ::testing::Test {
    int run(std::vector<std::string> args) {
        out.str("");
        err.str("");
        return runPictureTool(args, out, err);
    }
    std::string path(const std::string& name) const { return (dir.path() / name).string(); }
    std::optional<PcxImage> picture(const std::string& name) {
        data = dir.read(name);
        return decodePcx(asBytes(data));
    }

    TempDir dir;
    std::ostringstream out, err;
    std::string data;
};

// Larger and smaller than the screen, wide and tall: each fills the 320 x 150
// area as far as its shape allows (screen pixels being 1.2 times as tall as
// wide, a 4:3 photo is 240 x 150), and is named after the personal word.
TEST_F(PictureToolTest, PhotosAreFittedInsideThePictureArea) {
    struct Case {
        const char* file;
        int width, height;
        const char* word;
        const char* written;
        int pictureWidth, pictureHeight;
    };
    // With pixels 1.2 times as tall as wide: 1600 x 1200 fills the height, 150 * 4 / 3 * 1.2 = 240
    // wide; 1000 x 100 fills the width, 320 / 10 / 1.2 = 26.7, so 27 high; 90 x 360 gives 150 *
    // 0.25 * 1.2 = 45 wide. The small photo is scaled up like the big one. Names keep letters
    // only, in upper case, and at most eight of them: Mary-Ann's cat gives MARYANNS.
    const Case cases[] = {
        {"big.jpg", 1600, 1200, "Grandma", "GRANDMA.p11", 240, 150},
        {"wide.png", 1000, 100, "Mary-Ann's cat", "MARYANNS.p11", 320, 27},
        {"small.png", 40, 30, "Rex", "REX.p11", 240, 150},
        {"tall.jpg", 90, 360, "St. Louis", "STLOUIS.p11", 45, 150},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const auto rgba = squarePhoto(c.width, c.height);
        if (std::string(c.file).ends_with(".png"))
            writePng(path(c.file), c.width, c.height, rgba);
        else
            writeJpeg(path(c.file), c.width, c.height, rgba);
        // -o names the directory the picture is written to.
        ASSERT_EQ(run({path(c.file), c.word, "-o", dir.path().string()}), 0) << err.str();
        auto image = picture(c.written);
        ASSERT_TRUE(image);
        // A version 5 PCX giving 320 x 200 as its resolution.
        EXPECT_EQ(image->header.version, 5);
        EXPECT_EQ(image->header.horizontalResolution, 320);
        EXPECT_EQ(image->header.verticalResolution, 200);
        EXPECT_EQ(image->width, c.pictureWidth);
        EXPECT_EQ(image->height, c.pictureHeight);
        // The light square in the middle is drawn in one colour, the dark ground in another.
        const auto at = [&](int x, int y) { return image->pixels[static_cast<std::size_t>(y * image->width + x)]; };
        // The middle must differ from a corner and match its diagonal neighbour, so scaling keeps
        // the square one colour and apart from the ground.
        const int middle = at(image->width / 2, image->height / 2);
        EXPECT_NE(middle, at(1, 1));
        EXPECT_EQ(middle, at(image->width / 2 + 1, image->height / 2 + 1));
    }
}

// Transparent parts show the picture's background (index 0).
TEST_F(PictureToolTest, TransparentPartsShowTheBackground) {
    // Alpha 0 everywhere outside the square.
    writePng(path("cut.png"), 64, 48, squarePhoto(64, 48, 0));
    ASSERT_EQ(run({path("cut.png"), "Kitty", "-o", dir.path().string()}), 0) << err.str();
    auto image = picture("KITTY.p11");
    ASSERT_TRUE(image);
    int ground = 0, outside = 0;
    for (int y = 0; y < image->height; ++y)
        for (int x = 0; x < image->width; ++x) {
            // One pixel past the square's scaled edges is skipped on each side, so only pixels
            // plainly on the ground are counted.
            const bool inSquare = x >= image->width / 4 - 1 && x <= image->width * 3 / 4 &&
                                  y >= image->height / 4 - 1 && y <= image->height * 3 / 4;
            if (inSquare) continue;
            ++outside;
            ground += image->pixels[static_cast<std::size_t>(y * image->width + x)] == 0;
        }
    // Every ground pixel counted must be index 0.
    EXPECT_EQ(ground, outside);
}

TEST_F(PictureToolTest, AFileThatIsNoImageIsNamedAndNothingIsWritten) {
    dir.write("notes.png", "these are not the pixels you are looking for");
    // Starts like a JPEG but holds no image after that.
    std::string jpeg = "\xFF\xD8\xFF\xE0 and then nothing";
    dir.write("broken.jpg", jpeg);
    writePng(path("real.png"), 8, 8, squarePhoto(8, 8));
    std::string cut = dir.read("real.png");
    // A real PNG cut in half.
    dir.write("cut.png", cut.substr(0, cut.size() / 2));
    for (const char* name : {"notes.png", "broken.jpg", "cut.png", "missing.jpg"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(run({path(name), "Rex", "-o", dir.path().string()}), 1);
        EXPECT_NE(err.str().find(name), std::string::npos) << err.str();
        // REX.p11 is the name Rex would give, and it must not appear.
        EXPECT_FALSE(std::filesystem::exists(dir.path() / "REX.p11"));
    }
    // The comma operator runs the tool, then searches the error text it left.
    EXPECT_NE((run({path("notes.png"), "Rex"}), err.str()).find("not a PNG or JPEG image"), std::string::npos);
    // Punctuation and a blank leave no letters to name the file.
    EXPECT_EQ(run({path("real.png"), "'-. ", "-o", dir.path().string()}), 1) << "no letters for a name";
    // No word at all is a usage error, exit code 2.
    EXPECT_EQ(run({path("real.png")}), 2);
}

// Damaged photos, PNG and JPEG: refused with a reason or read as some picture,
// never a crash (run under the sanitizers too).
TEST_F(PictureToolTest, DamagedPhotosAreReadOrRefusedCleanly) {
    writePng(path("good.png"), 24, 16, squarePhoto(24, 16, 128));
    writeJpeg(path("good.jpg"), 24, 16, squarePhoto(24, 16));
    // A fixed seed damages the same bytes on every run.
    std::mt19937 random(11);
    for (const char* name : {"good.png", "good.jpg"}) {
        const std::string good = dir.read(name);
        int read = 0;
        for (int round = 0; round < 150; ++round) {
            std::string bytes = good;
            // Overwrites one to six random bytes with random values.
            for (int i = 0, n = 1 + static_cast<int>(random() % 6); i < n; ++i)
                bytes[random() % bytes.size()] = static_cast<char>(random());
            // One round in four also truncates the file, possibly to nothing.
            if (random() % 4 == 0) bytes.resize(random() % bytes.size());
            dir.write("damaged", bytes);
            std::string error;
            auto photo = readPhoto(path("damaged"), error);
            if (!photo) {
                EXPECT_FALSE(error.empty());
                continue;
            }
            ++read;
            // A photo that is read must hold four bytes for every pixel.
            ASSERT_EQ(photo->rgba.size(), static_cast<std::size_t>(photo->width) * photo->height * 4);
        }
        // Of the 150 rounds, at least one must still decode.
        EXPECT_GT(read, 0) << name << ": some damage is only to the pixels";
    }
}

}  // namespace
}  // namespace tolimbo
