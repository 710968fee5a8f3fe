/*
 * Reads a PNG or JPEG file into an RGBA Photo. readPhoto opens the file and tells the two formats
 * apart by their leading bytes. A PNG is handed to libpng's simplified API by path after the file
 * is closed; a JPEG goes to libjpeg on the same open file after a rewind. Both readers refuse
 * images above kMaxPhotoPixels before allocating pixel memory, and on failure they put a reason in
 * error.
 */
#include "tools/common/photo_reader.h"

#include <jpeglib.h>
#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <memory>

namespace tolimbo {

namespace {

using FilePtr = std::unique_ptr<FILE, int (*)(FILE*)>;

std::optional<Photo> readPng(const std::string& path, std::string& error) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    // Reads only the header, so the size check below runs before any pixel memory is allocated.
    if (!png_image_begin_read_from_file(&image, path.c_str())) {
        error = std::string("damaged PNG image: ") + image.message;
        return std::nullopt;
    }
    if (static_cast<long long>(image.width) * image.height > kMaxPhotoPixels) {
        png_image_free(&image);
        error = "the image is too large";
        return std::nullopt;
    }
    image.format = PNG_FORMAT_RGBA;
    Photo photo{static_cast<int>(image.width), static_cast<int>(image.height), {}};
    photo.rgba.resize(PNG_IMAGE_SIZE(image));
    // A row stride of 0 lets libpng use its natural stride of width times four, which matches the
    // buffer sized by PNG_IMAGE_SIZE.
    if (!png_image_finish_read(&image, nullptr, photo.rgba.data(), 0, nullptr)) {
        error = std::string("damaged PNG image: ") + image.message;
        png_image_free(&image);
        return std::nullopt;
    }
    return photo;
}

// libjpeg reports errors through a callback that must not return.
struct JpegError {
    // This must stay the first member: info->err points at it, and jpegFailed casts that pointer
    // back to the whole JpegError.
    jpeg_error_mgr manager;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

void jpegFailed(j_common_ptr info) {
    auto* e = reinterpret_cast<JpegError*>(info->err);
    (*info->err->format_message)(info, e->message);
    std::longjmp(e->jump, 1);
}

void jpegWarning(j_common_ptr, int) {}  // a recoverable flaw still gives a picture

std::optional<Photo> readJpeg(FILE* file, std::string& error) {
    jpeg_decompress_struct info{};
    JpegError e{};
    info.err = jpeg_std_error(&e.manager);
    e.manager.error_exit = jpegFailed;
    e.manager.emit_message = jpegWarning;
    // Everything that must live across the jump is made before it.
    Photo photo;
    std::vector<std::uint8_t> row;
    // setjmp returns non-zero only when jpegFailed jumps back here, which can happen from any
    // libjpeg call below.
    if (setjmp(e.jump)) {
        jpeg_destroy_decompress(&info);
        error = std::string("damaged JPEG image: ") + e.message;
        return std::nullopt;
    }
    jpeg_create_decompress(&info);
    jpeg_stdio_src(&info, file);
    jpeg_read_header(&info, TRUE);
    if (static_cast<long long>(info.image_width) * info.image_height > kMaxPhotoPixels) {
        jpeg_destroy_decompress(&info);
        error = "the image is too large";
        return std::nullopt;
    }
    // Asking for RGB gives three bytes a pixel even for greyscale files; the fourth byte, alpha,
    // is preset to 255 by the assign below.
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    photo.width = static_cast<int>(info.output_width);
    photo.height = static_cast<int>(info.output_height);
    photo.rgba.assign(static_cast<std::size_t>(photo.width) * static_cast<std::size_t>(photo.height) * 4, 255);
    row.resize(static_cast<std::size_t>(photo.width) * 3);
    while (info.output_scanline < info.output_height) {
        // Read before jpeg_read_scanlines, which advances output_scanline.
        const std::size_t y = info.output_scanline;
        JSAMPROW rows[1] = {row.data()};
        jpeg_read_scanlines(&info, rows, 1);
        std::uint8_t* out = &photo.rgba[y * static_cast<std::size_t>(photo.width) * 4];
        for (int x = 0; x < photo.width; ++x) std::memcpy(out + x * 4, &row[static_cast<std::size_t>(x) * 3], 3);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return photo;
}

}  // namespace

std::optional<Photo> readPhoto(const std::string& path, std::string& error) {
    FilePtr file(std::fopen(path.c_str(), "rb"), &std::fclose);
    if (!file) {
        error = "cannot read it";
        return std::nullopt;
    }
    // Zeroed so a file shorter than eight bytes compares against known values; a file of fewer
    // than three bytes falls through to the error.
    unsigned char magic[8] = {};
    const std::size_t got = std::fread(magic, 1, sizeof magic, file.get());
    if (got == 8 && png_sig_cmp(magic, 0, 8) == 0) {
        file.reset();
        return readPng(path, error);
    }
    if (got >= 3 && magic[0] == 0xFF && magic[1] == 0xD8 && magic[2] == 0xFF) {
        std::rewind(file.get());
        return readJpeg(file.get(), error);
    }
    error = "not a PNG or JPEG image";
    return std::nullopt;
}

}  // namespace tolimbo
