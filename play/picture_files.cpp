#include "play/picture_files.h"

#include <algorithm>
#include <cctype>
#include <optional>

#include "media/pcx.h"

namespace tolimbo {

namespace {

char upper(char c) { return static_cast<char>(std::toupper(static_cast<unsigned char>(c))); }

std::string upperCase(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), upper);
    return text;
}

bool listed(const PictureFiles& list, const std::string& base) {
    for (int i = 1; i <= list.count; ++i)
        if (list.names[static_cast<std::size_t>(i)] == base) return true;
    return false;
}

void drawImage(Screen& screen, const PcxImage& image, int left, int top) {
    VideoMemory& video = screen.video();
    for (int y = 0; y < image.height; ++y) {
        int sy = top + y;
        if (sy < 0 || sy >= kScreenHeight) continue;
        for (int x = 0; x < image.width; ++x) {
            int sx = left + x;
            if (sx < 0 || sx >= kScreenWidth) continue;
            video.pixel(sx, sy) = image.pixels[static_cast<std::size_t>(y * image.width + x)];
        }
    }
}

}  // namespace

std::optional<PcxImage> readPictureFile(Files& files, const std::string& fileName) {
    // The header alone first: a file of another resolution is not read further.
    const auto headerBytes = files.read(fileName, 0, kPcxHeaderSize);
    if (!headerBytes) return std::nullopt;
    const auto header = readPcxHeader(asBytes(*headerBytes));
    if (!header || header->horizontalResolution != 320 || header->verticalResolution != 200) return std::nullopt;
    return readPcxFile(files, fileName);
}

namespace {

// Shows the file if it is a readable 320x200 image; false otherwise. A damaged
// image shows nothing at all, so the built-in picture can stand in.
bool displayPictureFile(Program& program, const std::string& fileName) {
    const auto image = readPictureFile(program.platform.files, fileName);
    if (!image) return false;
    int left = 160 - image->width / 2;
    int top = std::max(0, 78 - image->height / 2);
    program.screen.setGraphicsColours(image->header.background(), image->header.cgaPalette());
    drawImage(program.screen, *image, left, top);
    return true;
}

}  // namespace

int listPictureFiles(Files& files, int limit, const std::string& pattern, PictureFiles& list) {
    const int capacity = static_cast<int>(list.names.size()) - 1;
    limit = std::min(limit, capacity);
    if (list.count >= limit) return list.count;
    for (const std::string& name : files.list(pattern)) {
        if (list.count >= limit) break;
        // The period must stand among characters 2-9: an 8-character base at most.
        std::size_t period = name.find('.', 1);
        if (period == std::string::npos || period > 8) continue;
        std::string base = upperCase(name.substr(0, period));
        list.names[static_cast<std::size_t>(list.count + 1)] = base;
        if (!base.empty()) ++list.count;
    }
    return list.count;
}

std::string pictureFileBaseName(std::string_view word) {
    std::string base;
    for (char c : word) {
        if (c == ' ' || c == '\'' || c == '-' || c == '.') continue;
        if (base.size() == 8) break;
        base += upper(c);
    }
    return base;
}

int showPictureFile(Program& program) {
    std::string base = pictureFileBaseName(program.play.currentWord);
    bool shown = listed(program.pictureFiles, base) && displayPictureFile(program, base + ".p11");
    // The image buffers are given up while a file is shown and come back empty.
    for (ImageBuffer& buffer : program.imageBuffers) buffer.assign(kImageBufferWords, 0);
    return shown ? 1 : 0;
}

}  // namespace tolimbo
