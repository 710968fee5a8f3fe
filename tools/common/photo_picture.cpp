/*
 * Turns an RGBA photo into a four-colour PcxPicture. photoPicture fits the photo into the picture
 * area, and resamplePhoto box-averages it to that size. choosePhotoColours tries each palette and
 * background: it flattens the photo over the background, dithers it, and scores the blurred result
 * against the blurred photo. The winning choice is flattened and dithered once more for the
 * returned pixels, with index 0 always the background and 1 to 3 the palette's colours.
 */
#include "tools/common/photo_picture.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/video.h"

namespace tolimbo {

namespace {

struct Rgb {
    float r = 0, g = 0, b = 0;
};

using Colours = std::array<Rgb, 4>;

Rgb rgbOf(std::uint32_t c) {
    return {static_cast<float>((c >> 16) & 255), static_cast<float>((c >> 8) & 255), static_cast<float>(c & 255)};
}

// Entry 0 is the background and entries 1 to 3 are the palette's colours, all looked up in
// kCgaColours.
Colours coloursOf(PhotoChoice choice) {
    // Palette 0: green, red, brown; palette 1: cyan, magenta, light grey.
    static const int indices[2][3] = {{2, 4, 6}, {3, 5, 7}};
    Colours c;
    c[0] = rgbOf(kCgaColours[choice.background]);
    for (int i = 0; i < 3; ++i) c[static_cast<std::size_t>(i + 1)] = rgbOf(kCgaColours[indices[choice.palette][i]]);
    return c;
}

// Differences as the eye weighs them, roughly: green most, blue least.
float distance(Rgb a, Rgb b) {
    const float dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b;
    return 2 * dr * dr + 4 * dg * dg + 3 * db * db;
}

// The comparison is strict, so on a tie the lower index wins, the background first.
int nearest(const Colours& colours, Rgb c) {
    int best = 0;
    for (int i = 1; i < 4; ++i)
        if (distance(c, colours[static_cast<std::size_t>(i)]) < distance(c, colours[static_cast<std::size_t>(best)]))
            best = i;
    return best;
}

// The photo over the background colour, as floating-point RGB.
std::vector<Rgb> flatten(const Photo& photo, Rgb background) {
    std::vector<Rgb> out(static_cast<std::size_t>(photo.width) * static_cast<std::size_t>(photo.height));
    for (std::size_t i = 0; i < out.size(); ++i) {
        const std::uint8_t* p = &photo.rgba[i * 4];
        // Blends the pixel over the background by its alpha: at alpha 128, a red of 255 over black
        // gives about 128.
        const float a = p[3] / 255.0f;
        out[i] = {p[0] * a + background.r * (1 - a), p[1] * a + background.g * (1 - a),
                  p[2] * a + background.b * (1 - a)};
    }
    return out;
}

// Floyd-Steinberg error diffusion, along the rows in alternate directions:
// with only four colours it keeps the edges that make a face or a pet (eyes,
// ears, the outline) where a fixed pattern would lay its own texture over them.
std::vector<std::uint8_t> dither(std::vector<Rgb> image, int width, int height, const Colours& colours) {
    std::vector<std::uint8_t> out(image.size());
    // Pushes a share of the error onto a pixel not yet chosen. Pixels outside the image drop their
    // share, and the clamp stops error that piles up on one pixel from growing without bound.
    auto spread = [&](int x, int y, Rgb error, float share) {
        if (x < 0 || x >= width || y >= height) return;
        Rgb& p = image[static_cast<std::size_t>(y * width + x)];
        p.r = std::clamp(p.r + error.r * share, -64.0f, 320.0f);
        p.g = std::clamp(p.g + error.g * share, -64.0f, 320.0f);
        p.b = std::clamp(p.b + error.b * share, -64.0f, 320.0f);
    };
    for (int y = 0; y < height; ++y) {
        // Odd rows run right to left and step flips with them, so the 7/16 share always goes to
        // the next pixel along the row and the other shares to the row below.
        const bool leftward = y % 2 == 1;
        for (int i = 0; i < width; ++i) {
            const int x = leftward ? width - 1 - i : i;
            const int step = leftward ? -1 : 1;
            const std::size_t at = static_cast<std::size_t>(y * width + x);
            const int index = nearest(colours, image[at]);
            out[at] = static_cast<std::uint8_t>(index);
            const Rgb chosen = colours[static_cast<std::size_t>(index)];
            // The error is taken from the pixel as it stands after earlier diffusion, not from the
            // photo.
            const Rgb error{image[at].r - chosen.r, image[at].g - chosen.g, image[at].b - chosen.b};
            spread(x + step, y, error, 7 / 16.0f);
            spread(x - step, y + 1, error, 3 / 16.0f);
            spread(x, y + 1, error, 5 / 16.0f);
            spread(x + step, y + 1, error, 1 / 16.0f);
        }
    }
    return out;
}

// How far the dithered picture, seen from a little way off (3 x 3 blur), is
// from the photo seen the same way.
double renderingError(const std::vector<Rgb>& photo, const std::vector<std::uint8_t>& picture, int width, int height,
                      const Colours& colours) {
    double total = 0;
    // Blocks are centred on odd coordinates two apart, so neighbouring 3 x 3 blocks share an edge
    // row or column. Sums of nine colours are compared, not averages. An image less than three
    // pixels wide or tall scores 0 for every choice.
    for (int y = 1; y + 1 < height; y += 2)
        for (int x = 1; x + 1 < width; x += 2) {
            Rgb want, got;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    const std::size_t at = static_cast<std::size_t>((y + dy) * width + x + dx);
                    const Rgb w = photo[at], g = colours[picture[at]];
                    want = {want.r + w.r, want.g + w.g, want.b + w.b};
                    got = {got.r + g.r, got.g + g.g, got.b + g.b};
                }
            total += distance(want, got);
        }
    return total;
}

}  // namespace

Photo resamplePhoto(const Photo& photo, int width, int height) {
    Photo out{width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width * height) * 4)};
    const double sx = static_cast<double>(photo.width) / width, sy = static_cast<double>(photo.height) / height;
    for (int y = 0; y < height; ++y) {
        // Each output row averages the source rows from y * sy up to ceil((y + 1) * sy), at least
        // one. Halving 640 to 320, x = 5 takes source columns 10 and 11; stretching 100 to 320 (sx
        // = 0.3125), x = 5 takes column 1 alone.
        const int y0 = static_cast<int>(y * sy), y1 = std::max(y0 + 1, static_cast<int>(std::ceil((y + 1) * sy)));
        for (int x = 0; x < width; ++x) {
            const int x0 = static_cast<int>(x * sx), x1 = std::max(x0 + 1, static_cast<int>(std::ceil((x + 1) * sx)));
            // Averaged with alpha weights, so transparent pixels lend no colour.
            double sum[4] = {0, 0, 0, 0};
            int count = 0;
            for (int py = y0; py < std::min(y1, photo.height); ++py)
                for (int px = x0; px < std::min(x1, photo.width); ++px) {
                    const std::uint8_t* p = &photo.rgba[(static_cast<std::size_t>(py) * photo.width + px) * 4];
                    for (int c = 0; c < 3; ++c) sum[c] += p[c] * p[3];
                    sum[3] += p[3];
                    ++count;
                }
            std::uint8_t* o = &out.rgba[(static_cast<std::size_t>(y) * width + x) * 4];
            // Colour is weighted by alpha, while alpha itself is a plain mean; a block with no
            // opacity at all gets black with alpha 0.
            for (int c = 0; c < 3; ++c) o[c] = static_cast<std::uint8_t>(sum[3] > 0 ? sum[c] / sum[3] + 0.5 : 0);
            o[3] = static_cast<std::uint8_t>(count ? sum[3] / count + 0.5 : 0);
        }
    }
    return out;
}

PhotoChoice choosePhotoColours(const Photo& fitted) {
    PhotoChoice best;
    double bestError = -1;
    // All 32 pairs are dithered in full. The first with the lowest error is kept, so ties favour
    // palette 0 and lower backgrounds.
    for (int palette = 0; palette < 2; ++palette)
        for (int background = 0; background < 16; ++background) {
            const PhotoChoice choice{background, palette};
            const Colours colours = coloursOf(choice);
            const auto flat = flatten(fitted, colours[0]);
            const auto picture = dither(flat, fitted.width, fitted.height, colours);
            const double error = renderingError(flat, picture, fitted.width, fitted.height, colours);
            if (bestError < 0 || error < bestError) {
                bestError = error;
                best = choice;
            }
        }
    return best;
}

PcxPicture photoPicture(const Photo& photo) {
    // In square units the area is 320 x 180: a screen pixel is 1.2 units tall.
    const double scale = std::min(static_cast<double>(kPhotoAreaWidth) / photo.width,
                                  kPhotoAreaHeight * 1.2 / photo.height);
    // A 640 x 480 photo gives scale min(0.5, 180 / 480 = 0.375) = 0.375, so the picture is 240
    // pixels wide and 480 * 0.375 / 1.2 = 150 rows tall.
    const int width = std::clamp(static_cast<int>(std::lround(photo.width * scale)), 1, kPhotoAreaWidth);
    const int height = std::clamp(static_cast<int>(std::lround(photo.height * scale / 1.2)), 1, kPhotoAreaHeight);
    const Photo fitted = resamplePhoto(photo, width, height);
    const PhotoChoice choice = choosePhotoColours(fitted);
    const Colours colours = coloursOf(choice);

    PcxPicture picture;
    picture.width = width;
    picture.height = height;
    picture.background = choice.background;
    picture.palette = choice.palette;
    // The dithering is repeated for the chosen colours on the same inputs as in the search, so the
    // pixels are the ones that scored best.
    picture.pixels = dither(flatten(fitted, colours[0]), width, height, colours);
    return picture;
}

}  // namespace tolimbo
