/*
 * Checks the frames and the colour table, pads the table to a power-of-two giflib colour map,
 * opens the output file itself and passes the descriptor to giflib, then writes a GIF89 screen, a
 * loop extension and one image per frame. The first frame covers the whole screen. Each later
 * frame covers only the box that changedBox finds against the frame before, and it is drawn over
 * that frame, which the disposal mode leaves in place. Once the map exists, it is freed on every
 * path, and the result is false if any write or the final close fails.
 */
#include "tools/common/gif_writer.h"

#include <fcntl.h>
#include <gif_lib.h>
#include <unistd.h>

#include <algorithm>

namespace tolimbo {

namespace {

// A pixel rectangle: the column and row of its first pixel, then its size.
struct Box {
    int left = 0, top = 0, width = 0, height = 0;
};

// The smallest rectangle holding every pixel that differs; a frame that
// changes nothing still needs one pixel, for its delay.
Box changedBox(const std::vector<std::uint8_t>& before, const std::vector<std::uint8_t>& after, int width,
               int height) {
    // Starting left past the right edge and right at -1 lets the first differing pixel set all
    // four bounds; a right still at -1 afterwards means no pixel differed. Differences only at
    // (3,2) and (5,4) give the box {3, 2, 3, 3}.
    int left = width, right = -1, top = height, bottom = -1;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const auto i = static_cast<std::size_t>(y * width + x);
            if (before[i] == after[i]) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    if (right < 0) return {0, 0, 1, 1};
    return {left, top, right - left + 1, bottom - top + 1};
}

// Finds the smallest bits, at least 1, with 2^bits >= colours: 2 colours give 1, 3 give 2, 5 give
// 3 and 256 give 8. giflib colour maps must have a power-of-two size.
int bitsFor(std::size_t colours) {
    int bits = 1;
    while ((std::size_t{1} << bits) < colours) ++bits;
    return bits;
}

// Writes an application extension whose second sub-block holds a loop count. It is written right
// after the screen descriptor, before any frame. The && chain stops at the first failing call.
bool putLoopForever(GifFileType* gif) {
    const unsigned char netscape[] = {'N', 'E', 'T', 'S', 'C', 'A', 'P', 'E', '2', '.', '0'};
    const unsigned char loop[] = {1, 0, 0};  // sub-block 1: repeat count 0, for ever
    return EGifPutExtensionLeader(gif, APPLICATION_EXT_FUNC_CODE) == GIF_OK &&
           EGifPutExtensionBlock(gif, sizeof netscape, netscape) == GIF_OK &&
           EGifPutExtensionBlock(gif, sizeof loop, loop) == GIF_OK && EGifPutExtensionTrailer(gif) == GIF_OK;
}

bool putFrame(GifFileType* gif, const GifFrame& frame, const Box& box, int width) {
    GraphicsControlBlock control{};
    control.DisposalMode = DISPOSE_DO_NOT;  // the next frame draws over this one
    // A negative delay is written as 0.
    control.DelayTime = std::max(frame.centiseconds, 0);
    control.TransparentColor = NO_TRANSPARENT_COLOR;
    // The graphics-control extension is four bytes, and EGifGCBToExtension returns how many it
    // filled.
    GifByteType extension[4];
    const auto length = EGifGCBToExtension(&control, extension);
    if (EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, static_cast<int>(length), extension) != GIF_OK) return false;
    // No interlace and no local colour map, so every frame uses the screen's global map.
    if (EGifPutImageDesc(gif, box.left, box.top, box.width, box.height, false, nullptr) != GIF_OK) return false;
    // EGifPutLine takes a non-const pointer, so each row is copied into this buffer rather than
    // passed from the const frame.
    std::vector<GifPixelType> line(static_cast<std::size_t>(box.width));
    for (int y = box.top; y < box.top + box.height; ++y) {
        // Rows are taken from the full-screen frame: with width 320, box.left 10 and y 5, the row
        // starts at index 1610.
        const auto* row = &frame.colours[static_cast<std::size_t>(y * width + box.left)];
        std::copy(row, row + box.width, line.begin());
        if (EGifPutLine(gif, line.data(), box.width) != GIF_OK) return false;
    }
    return true;
}

}  // namespace

bool writeAnimatedGif(const std::string& path, int width, int height, const std::vector<std::uint32_t>& colourTable,
                      const std::vector<GifFrame>& frames) {
    // Rejects bad input before any file is created, so a failed check leaves no partial GIF on
    // disk.
    if (width <= 0 || height <= 0 || frames.empty() || colourTable.size() < 2 || colourTable.size() > 256)
        return false;
    const auto size = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    for (const GifFrame& f : frames) {
        if (f.colours.size() != size) return false;
        // An index must lie below the table size; a 5-entry table rejects index 5.
        if (std::any_of(f.colours.begin(), f.colours.end(), [&](std::uint8_t c) { return c >= colourTable.size(); }))
            return false;
    }

    const int bits = bitsFor(colourTable.size());
    // Five colours give 3 bits and 8 entries; the last three stay black and are never referenced.
    std::vector<GifColorType> entries(std::size_t{1} << bits, GifColorType{0, 0, 0});
    for (std::size_t i = 0; i < colourTable.size(); ++i) {
        // Each 0xRRGGBB value is split by shifting, and the casts keep only the low byte of each
        // shift.
        entries[i] = {static_cast<GifByteType>(colourTable[i] >> 16), static_cast<GifByteType>(colourTable[i] >> 8),
                      static_cast<GifByteType>(colourTable[i])};
    }
    ColorMapObject* map = GifMakeMapObject(static_cast<int>(entries.size()), entries.data());
    if (!map) return false;

    int error = 0;
    // Opened here rather than by the library, which would make the file
    // readable by its owner only; a gallery is for anyone to look at.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    GifFileType* gif = fd >= 0 ? EGifOpenFileHandle(fd, &error) : nullptr;
    // With no writer, the descriptor, if one was opened, and the map are released here.
    if (!gif) {
        if (fd >= 0) ::close(fd);
        GifFreeMapObject(map);
        return false;
    }
    // Selects GIF89, which the graphics-control and application extensions belong to.
    EGifSetGifVersion(gif, true);
    // bits also serves as the colour resolution, and background index 0 is used.
    bool ok = EGifPutScreenDesc(gif, width, height, bits, 0, map) == GIF_OK && putLoopForever(gif);
    for (std::size_t i = 0; ok && i < frames.size(); ++i) {
        // The first frame has nothing to differ from, so it is sent whole.
        const Box box = i == 0 ? Box{0, 0, width, height}
                               : changedBox(frames[i - 1].colours, frames[i].colours, width, height);
        ok = putFrame(gif, frames[i], box, width);
    }
    GifFreeMapObject(map);
    // The close is attempted even after a failed frame, so the writer is released either way.
    return EGifCloseFile(gif, &error) == GIF_OK && ok;
}

}  // namespace tolimbo
