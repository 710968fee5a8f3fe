/*
 * Draws the program's desktop pictures with its own screen code. For the icon, glyphMask draws
 * letter A on a fresh headless screen and crops it to the pixels drawn. drawCanvas enlarges the
 * upper-case and lower-case masks onto a 512-pixel square canvas, premultiplied by the coverage of
 * a rounded square. drawIcon averages that canvas down to each requested size, and the canvas is
 * built once per process. writeIcons lays the PNGs out in hicolor folders, writeScreenshots
 * enlarges gallery screens pixel for pixel, and both collect the paths they failed to write
 * instead of stopping.
 */
#include "tools/common/desktop_art.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "media/draw_string.h"
#include "media/glyphs.h"
#include "platform/headless/headless_host.h"
#include "tools/common/gallery.h"
#include "tools/common/png_writer.h"

namespace tolimbo {

namespace {

namespace fs = std::filesystem;

// Index 0 serves both as the glyph drawn for the icon and as the letter passed to wordScreen for a
// screenshot.
constexpr int kLetterA = 0;
// The icon is drawn on a canvas this wide and reduced to each size by
// averaging, so the small icons keep the letters' shapes without jagged edges.
constexpr int kCanvas = 512;

// Pixels cropped to the glyph's bounding box, row by row, width × height entries; at reads without
// bounds checks.
struct Mask {
    int width = 0, height = 0;
    std::vector<std::uint8_t> colour;  // screen colour index, 0 where nothing was drawn
    int at(int x, int y) const { return colour[static_cast<std::size_t>(y * width + x)]; }
};

// One glyph at the size the child sees it (its outlines close at that size
// only), on its own screen, cut to the pixels it covers; the icon enlarges it.
Mask glyphMask(int index, int lowerCase, int colour, std::uint32_t& rgb) {
    // A fresh host for each glyph, so nothing drawn earlier shows up in the bounding box.
    HeadlessHost host;
    Screen screen(host.platform());
    screen.selectScreen(ScreenKind::graphics);
    screen.setGraphicsColours(0, 1);
    screen.clearScreen();
    // Moves the pen to (8,8) through the two references before the glyph is drawn there.
    drawString(screen, "s4bm=,=", 8, 8);
    drawGlyph(screen, index, 16, colour, lowerCase);
    const VideoMemory& video = host.video;
    // The out-parameter receives the screen's colour for this index, which place later paints the
    // enlarged glyph in.
    rgb = graphicsRgb(video, static_cast<std::uint8_t>(colour));
    // The box starts inverted, so the first drawn pixel sets all four edges, and a right edge of
    // -1 means nothing was drawn.
    int left = kScreenWidth, right = -1, top = kScreenHeight, bottom = -1;
    for (int y = 0; y < kScreenHeight; ++y)
        for (int x = 0; x < kScreenWidth; ++x)
            if (video.pixel(x, y) != 0) {
                left = std::min(left, x), right = std::max(right, x);
                top = std::min(top, y), bottom = std::max(bottom, y);
            }
    Mask mask;
    // A blank screen gives an empty mask with width and height 0.
    if (right < 0) return mask;
    mask.width = right - left + 1;
    mask.height = bottom - top + 1;
    for (int y = top; y <= bottom; ++y)
        for (int x = left; x <= right; ++x) mask.colour.push_back(video.pixel(x, y));
    return mask;
}

// Coverage of a canvas pixel by the square with rounded corners, sampled 4x4.
double backgroundCover(int x, int y) {
    // 16% of the canvas, 81.92 canvas pixels.
    constexpr double kRadius = kCanvas * 0.16;
    int inside = 0;
    for (int sy = 0; sy < 4; ++sy)
        for (int sx = 0; sx < 4; ++sx) {
            const double px = x + (sx + 0.5) / 4, py = y + (sy + 0.5) / 4;
            // Clamping gives the nearest point of the inner square, so a sample counts when it
            // lies within the radius of it. For pixel (0,0), the sample (0.125,0.125) is about
            // 115.7 from (81.92,81.92), so it is outside and the cover is 0; any pixel away from
            // the corners scores 16/16.
            const double cx = std::clamp(px, kRadius, kCanvas - kRadius);
            const double cy = std::clamp(py, kRadius, kCanvas - kRadius);
            if ((px - cx) * (px - cx) + (py - cy) * (py - cy) <= kRadius * kRadius) ++inside;
        }
    return inside / 16.0;
}

struct Canvas {
    // Colour and alpha as fractions, premultiplied, so averaging keeps edges true.
    std::vector<double> r, g, b, a;
    // Every channel holds kCanvas² zeros; g, b and a are copies of the zeroed r.
    Canvas() : r(kCanvas * kCanvas), g(r), b(r), a(r) {}
};

Canvas drawCanvas() {
    Canvas canvas;
    // Alpha starts as the rounded square's coverage while colour stays 0, so the background is
    // black inside the square and transparent outside it.
    for (int y = 0; y < kCanvas; ++y)
        for (int x = 0; x < kCanvas; ++x) canvas.a[static_cast<std::size_t>(y * kCanvas + x)] = backgroundCover(x, y);

    std::uint32_t upperRgb = 0, lowerRgb = 0;
    const Mask upper = glyphMask(kLetterA, 0, 1, upperRgb);
    const Mask lower = glyphMask(kLetterA, 1, 2, lowerRgb);
    // Both letters on one baseline, the pair centred, each screen pixel a
    // square of canvas pixels (the letters as the child sees them, enlarged).
    const int gap = upper.width / 8;
    const int pairWidth = upper.width + gap + lower.width;
    // A whole number of canvas pixels per screen pixel keeps every pixel square. 84% of 512
    // truncates to 430; a pair 40 screen pixels wide would get 10, span 400 canvas pixels and
    // start at left 56.
    const int pixel = std::max(1, static_cast<int>(kCanvas * 0.84) / pairWidth);
    const int left = (kCanvas - pairWidth * pixel) / 2;
    // Centres the upper-case letter vertically; the lower-case letter shares its bottom edge.
    const int baseline = (kCanvas + upper.height * pixel) / 2;
    auto place = [&](const Mask& mask, int x0, std::uint32_t rgb) {
        // Each mask's bottom row ends on the baseline.
        const int y0 = baseline - mask.height * pixel;
        for (int y = 0; y < mask.height * pixel; ++y)
            for (int x = 0; x < mask.width * pixel; ++x) {
                // Empty mask pixels are skipped, so the background shows between the letter's
                // strokes.
                if (mask.at(x / pixel, y / pixel) == 0) continue;
                const auto i = static_cast<std::size_t>((y0 + y) * kCanvas + x0 + x);
                // The letter's colour is scaled by the coverage already stored, which keeps the
                // pixel premultiplied where a letter crosses a rounded corner.
                const double cover = canvas.a[i];
                canvas.r[i] = ((rgb >> 16) & 255) / 255.0 * cover;
                canvas.g[i] = ((rgb >> 8) & 255) / 255.0 * cover;
                canvas.b[i] = (rgb & 255) / 255.0 * cover;
            }
    };
    place(upper, left, upperRgb);
    place(lower, left + (upper.width + gap) * pixel, lowerRgb);
    return canvas;
}

// Clamps to 0-1 before scaling, so rounding errors outside that range cannot wrap the byte.
std::uint8_t byte(double value) { return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0, 1.0) * 255)); }

}  // namespace

std::vector<std::uint8_t> drawIcon(int size) {
    // Built on the first call only, then shared by every size.
    static const Canvas canvas = drawCanvas();
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(size * size * 4));
    // Each icon pixel averages the canvas area it covers, partial pixels weighed by their share.
    const double step = static_cast<double>(kCanvas) / size;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            double sum[4] = {0, 0, 0, 0}, weight = 0;
            const double x0 = x * step, x1 = x0 + step, y0 = y * step, y1 = y0 + step;
            // Covers every canvas pixel the icon pixel's square touches, even partly; the min
            // keeps the last one inside the canvas.
            for (int cy = static_cast<int>(y0); cy < std::min<double>(kCanvas, std::ceil(y1)); ++cy)
                for (int cx = static_cast<int>(x0); cx < std::min<double>(kCanvas, std::ceil(x1)); ++cx) {
                    // The overlap area of the two squares. For size 48 and x 1 the span is
                    // 10.667-21.333, so canvas columns 10 and 21 weigh a third each.
                    const double w = (std::min<double>(cx + 1, x1) - std::max<double>(cx, x0)) *
                                     (std::min<double>(cy + 1, y1) - std::max<double>(cy, y0));
                    const auto i = static_cast<std::size_t>(cy * kCanvas + cx);
                    sum[0] += canvas.r[i] * w, sum[1] += canvas.g[i] * w, sum[2] += canvas.b[i] * w;
                    sum[3] += canvas.a[i] * w;
                    weight += w;
                }
            // alpha is the mean coverage; dividing the colour sums by the alpha sum undoes the
            // premultiplication.
            const double alpha = sum[3] / weight;
            const auto o = static_cast<std::size_t>((y * size + x) * 4);
            // Fully transparent pixels get black as their colour.
            for (int c = 0; c < 3; ++c) rgba[o + static_cast<std::size_t>(c)] = byte(alpha > 0 ? sum[c] / sum[3] : 0);
            rgba[o + 3] = byte(alpha);
        }
    return rgba;
}

std::vector<std::string> writeIcons(const std::string& dir, const std::string& name, const std::vector<int>& sizes) {
    std::vector<std::string> failed;
    for (int size : sizes) {
        const std::string n = std::to_string(size);
        const fs::path folder = fs::path(dir) / (n + "x" + n) / "apps";
        std::error_code error;
        // The error_code form reports failure instead of throwing; folders that already exist are
        // not an error.
        fs::create_directories(folder, error);
        const std::string path = (folder / (name + ".png")).string();
        // On a directory error the short circuit skips drawing, and the path is listed as failed.
        if (error || !writeRgbaPng(path, size, size, drawIcon(size))) failed.push_back(path);
    }
    return failed;
}

std::vector<std::string> writeScreenshots(const std::string& dir, int scale) {
    constexpr int kLetterB = 1, kLetterH = 7;
    const struct {
        const char* file;
        VideoMemory video;
    } shots[] = {
        {"word-apple.png", wordScreen(kLetterA, 1)},
        {"letter-b.png", letterScreen(1, kLetterB)},
        {"word-house.png", wordScreen(kLetterH, 1)},
    };
    std::vector<std::string> failed;
    const int width = kScreenWidth * scale, height = kScreenHeight * scale;
    for (const auto& shot : shots) {
        const VideoMemory& video = shot.video;
        std::vector<std::uint8_t> rgb(static_cast<std::size_t>(width * height * 3));
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                // Nearest neighbour: each screen pixel becomes a scale × scale block, so with
                // scale 3, output (5,7) reads screen pixel (1,2).
                const std::uint32_t c = graphicsRgb(video, video.pixel(x / scale, y / scale));
                const auto i = static_cast<std::size_t>((y * width + x) * 3);
                // The colour is packed as red, green, blue from the high byte down; each cast
                // keeps the low 8 bits.
                rgb[i] = static_cast<std::uint8_t>(c >> 16);
                rgb[i + 1] = static_cast<std::uint8_t>(c >> 8);
                rgb[i + 2] = static_cast<std::uint8_t>(c);
            }
        const std::string path = (fs::path(dir) / shot.file).string();
        if (!writeRgbPng(path, width, height, rgb)) failed.push_back(path);
    }
    return failed;
}

}  // namespace tolimbo
