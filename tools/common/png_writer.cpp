/*
 * Renders screens and pixel buffers to PNG through libpng, and dumps the graphics screen's pixel
 * indices as a raw file. A screen is first drawn into a 3-byte RGB buffer: graphics pixels take
 * their palette colours, and text cells are drawn through the 8x8 font. Every PNG goes through one
 * writer that takes 3 or 4 channels. The public RGB and RGBA entry points check the buffer size,
 * because that writer indexes rows without checking.
 */
#include "tools/common/png_writer.h"

#include <png.h>

#include <cstdio>
#include <vector>

#include "platform/font8x8.h"

namespace tolimbo {

namespace {

// channels 3 (RGB) or 4 (RGB with alpha).
bool writeRgb(const std::string& path, int width, int height, const std::vector<std::uint8_t>& rgb, int channels = 3) {
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    // libpng reports errors by a longjmp back to this setjmp, so the same cleanup serves a failed
    // setup and any error raised later while writing.
    if (!png || !info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        std::fclose(file);
        return false;
    }
    png_init_io(png, file);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
                 channels == 4 ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < height; ++y) {
        // Each row starts y*width*channels bytes in, so the buffer must hold height full rows; for
        // example, row 2 of a 320-wide RGB image starts at byte 1920.
        png_write_row(png, const_cast<png_bytep>(&rgb[static_cast<std::size_t>(y * width * channels)]));
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    // The result of fclose decides success, so data lost when the file is flushed on close still
    // reports false.
    return std::fclose(file) == 0;
}

// Pixel i takes bytes 3i to 3i+2, and the colour is read as 0xRRGGBB with red in bits 16-23; for
// example, i = 2 writes bytes 6, 7 and 8.
void put(std::vector<std::uint8_t>& rgb, std::size_t i, std::uint32_t colour) {
    rgb[i * 3] = static_cast<std::uint8_t>(colour >> 16);
    rgb[i * 3 + 1] = static_cast<std::uint8_t>(colour >> 8);
    rgb[i * 3 + 2] = static_cast<std::uint8_t>(colour);
}

}  // namespace

bool writeScreenPng(const VideoMemory& video, const std::string& path) {
    if (video.kind == ScreenKind::graphics) {
        std::vector<std::uint8_t> rgb(kScreenWidth * kScreenHeight * 3);
        for (int i = 0; i < kScreenWidth * kScreenHeight; ++i) {
            put(rgb, static_cast<std::size_t>(i), graphicsRgb(video, video.pixels[static_cast<std::size_t>(i)]));
        }
        return writeRgb(path, kScreenWidth, kScreenHeight, rgb);
    }
    // Each text cell becomes 8x8 pixels, so an 80-column screen gives 640x200 and a 40-column
    // screen 320x200.
    const int width = video.textWidth * 8;
    const int height = kTextRows * 8;
    std::vector<std::uint8_t> rgb(static_cast<std::size_t>(width * height * 3));
    for (int row = 1; row <= kTextRows; ++row) {
        for (int column = 1; column <= video.textWidth; ++column) {
            const TextCell& cell = video.cell(row, column);
            const std::uint8_t* glyph = fontGlyph(cell.ch);
            // The low four bits of the attribute pick the foreground from all sixteen colours, and
            // bits 4-6 pick the background from the first eight; bit 7 plays no part here.
            std::uint32_t fg = kCgaColours[cell.attr & 15];
            std::uint32_t bg = kCgaColours[(cell.attr >> 4) & 7];
            for (int y = 0; y < 8; ++y) {
                for (int x = 0; x < 8; ++x) {
                    // Bit 7 of each glyph byte is the leftmost pixel of that row.
                    bool on = (glyph[y] >> (7 - x)) & 1;
                    // Rows and columns count from 1, hence the minus one before scaling by 8: row
                    // 2, column 3, glyph pixel (0,0) lands at index 8*width + 16.
                    std::size_t i = static_cast<std::size_t>(((row - 1) * 8 + y) * width + (column - 1) * 8 + x);
                    put(rgb, i, on ? fg : bg);
                }
            }
        }
    }
    return writeRgb(path, width, height, rgb);
}

bool writeRgbPng(const std::string& path, int width, int height, const std::vector<std::uint8_t>& rgb) {
    // The size must match width*height*3 exactly, because writeRgb reads rows from the buffer
    // without checking its length.
    if (width <= 0 || height <= 0 ||
        rgb.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 3)
        return false;
    return writeRgb(path, width, height, rgb);
}

bool writeRgbaPng(const std::string& path, int width, int height, const std::vector<std::uint8_t>& rgba) {
    if (width <= 0 || height <= 0 ||
        rgba.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4)
        return false;
    return writeRgb(path, width, height, rgba, 4);
}

bool writeRawPixels(const VideoMemory& video, const std::string& path) {
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return false;
    // The file is closed even when fwrite writes short, and both the write and the close must
    // succeed.
    bool ok = std::fwrite(video.pixels.data(), 1, video.pixels.size(), file) == video.pixels.size();
    return std::fclose(file) == 0 && ok;
}

}  // namespace tolimbo
