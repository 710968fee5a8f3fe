/*
 * Parses the hand-art text into drawings and rasterises them. parseHandArt strips comments and
 * checks each shape word and its count of numbers against kindRules. It then adds the part to the
 * latest letter, as a new shape or, after &, as one more part of the last shape. renderHand paints
 * the shapes in order: it samples each non-crease shape at pixel centres into a mask through
 * insidePart, so joined parts form one region, then gives masked pixels next to unmasked ones the
 * edge colour and the rest the fill. Creases are drawn as straight pixel lines.
 */
#include "tools/common/hand_art.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>

namespace tolimbo {

namespace {

// least is the fewest numbers allowed; when pairs is false it is also the exact count.
struct KindRule {
    HandShapeKind kind;
    std::size_t least;  // numbers it needs
    bool pairs;         // takes any number of points after its fixed values
};

const std::map<std::string, KindRule, std::less<>>& kindRules() {
    static const std::map<std::string, KindRule, std::less<>> rules = {
        {"box", {HandShapeKind::box, 5, false}},       {"ellipse", {HandShapeKind::ellipse, 4, false}},
        {"finger", {HandShapeKind::finger, 5, true}},  {"poly", {HandShapeKind::poly, 6, true}},
        {"hole", {HandShapeKind::hole, 4, false}},     {"nail", {HandShapeKind::nail, 4, false}},
        {"crease", {HandShapeKind::crease, 4, true}},  {"arrow", {HandShapeKind::arrow, 5, true}},
    };
    return rules;
}

// Projects P onto AB and clamps t to [0, 1], so points beyond an end measure to that end; this
// gives strokes their round ends. A zero-length segment measures to A. For A(0,0), B(10,0) and
// P(15,3), t is 1.5 clamped to 1, giving a distance of about 5.83.
double segmentDistance(double px, double py, double ax, double ay, double bx, double by) {
    const double dx = bx - ax, dy = by - ay;
    const double length = dx * dx + dy * dy;
    double t = length > 0 ? ((px - ax) * dx + (py - ay) * dy) / length : 0;
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(px - (ax + t * dx), py - (ay + t * dy));
}

// Even-odd rule: a horizontal ray to the right of P toggles inside at each edge it crosses. The
// vertices are x, y pairs from index first, and j starts at the last vertex to close the polygon.
// The straddle test also keeps horizontal edges out of the division.
bool insidePolygon(double px, double py, const std::vector<double>& v, std::size_t first) {
    bool inside = false;
    const std::size_t n = (v.size() - first) / 2;
    for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
        const double xi = v[first + 2 * i], yi = v[first + 2 * i + 1];
        const double xj = v[first + 2 * j], yj = v[first + 2 * j + 1];
        if ((yi > py) != (yj > py) && px < (xj - xi) * (py - yi) / (yj - yi) + xi) inside = !inside;
    }
    return inside;
}

// An axis-aligned ellipse, given as centre then radii, tested in coordinates scaled so that it
// becomes a unit circle.
bool insideEllipse(double px, double py, const std::vector<double>& v) {
    const double dx = (px - v[0]) / v[2], dy = (py - v[1]) / v[3];
    return dx * dx + dy * dy <= 1.0;
}

// The arrow's head: a triangle at the last point, along the last segment.
std::vector<double> arrowHead(const std::vector<double>& v) {
    const std::size_t n = v.size();
    const double tipX = v[n - 2], tipY = v[n - 1];
    double dx = tipX - v[n - 4], dy = tipY - v[n - 3];
    const double length = std::hypot(dx, dy);
    // A last segment of zero length has no direction, so no head is drawn.
    if (length == 0) return {};
    dx /= length;
    dy /= length;
    const double size = v[0] * 3;
    const double backX = tipX - dx * size, backY = tipY - dy * size;
    return {0, tipX + dx * v[0], tipY + dy * v[0], backX - dy * size * 0.7, backY + dx * size * 0.7,
            backX + dy * size * 0.7, backY - dx * size * 0.7};
}

bool insidePart(const HandPart& part, double x, double y) {
    const auto& v = part.values;
    switch (part.kind) {
    case HandShapeKind::box: {
        // The rounded box clamps the point into the box shrunk by r and requires it to be within r
        // of that clamped point. min and max allow the corners in either order. For box 0 0 10 10
        // with r 2, (1,5) is inside at distance 1, and (0.5,0.5) is outside at about 2.12.
        const double r = v[4];
        const double cx = std::clamp(x, std::min(v[0], v[2]) + r, std::max(v[0], v[2]) - r);
        const double cy = std::clamp(y, std::min(v[1], v[3]) + r, std::max(v[1], v[3]) - r);
        return x >= std::min(v[0], v[2]) && x <= std::max(v[0], v[2]) && y >= std::min(v[1], v[3]) &&
               y <= std::max(v[1], v[3]) && std::hypot(x - cx, y - cy) <= r;
    }
    case HandShapeKind::ellipse:
    case HandShapeKind::hole:
    case HandShapeKind::nail:
        return insideEllipse(x, y, v);
    case HandShapeKind::finger:
    case HandShapeKind::arrow: {
        // values[0] is the radius, and each step tests one segment between consecutive points.
        for (std::size_t i = 1; i + 3 < v.size(); i += 2)
            if (segmentDistance(x, y, v[i], v[i + 1], v[i + 2], v[i + 3]) <= v[0]) return true;
        if (part.kind == HandShapeKind::arrow) {
            const auto head = arrowHead(v);
            if (!head.empty() && insidePolygon(x, y, head, 1)) return true;
        }
        return false;
    }
    case HandShapeKind::poly:
        return insidePolygon(x, y, v, 0);
    // Creases never fill; renderHand draws them as lines.
    case HandShapeKind::crease:
        return false;
    }
    return false;
}

// Integer Bresenham line covering every direction. Each pixel is clipped on its own, so a line
// running off the picture still draws its visible part.
void plotLine(PcxPicture& picture, int x1, int y1, int x2, int y2, int colour) {
    const int dx = std::abs(x2 - x1), dy = -std::abs(y2 - y1);
    const int sx = x1 < x2 ? 1 : -1, sy = y1 < y2 ? 1 : -1;
    int error = dx + dy;
    for (;;) {
        if (x1 >= 0 && x1 < picture.width && y1 >= 0 && y1 < picture.height)
            picture.pixels[static_cast<std::size_t>(y1 * picture.width + x1)] = static_cast<std::uint8_t>(colour);
        if (x1 == x2 && y1 == y2) break;
        const int e2 = 2 * error;
        if (e2 >= dy) {
            error += dy;
            x1 += sx;
        }
        if (e2 <= dx) {
            error += dx;
            y1 += sy;
        }
    }
}

}  // namespace

std::optional<std::vector<HandDrawing>> parseHandArt(std::string_view text, std::string& error) {
    std::vector<HandDrawing> hands;
    std::istringstream in{std::string(text)};
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        // A # anywhere cuts the rest of the line.
        if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        std::istringstream words(line);
        std::string word;
        // Blank and comment-only lines are skipped but still counted in the line number.
        if (!(words >> word)) continue;
        auto fail = [&](const std::string& why) {
            error = "line " + std::to_string(number) + ": " + why;
            return std::nullopt;
        };
        if (word == "letter") {
            std::string letter;
            if (!(words >> letter) || letter.size() != 1 || letter[0] < 'A' || letter[0] > 'Z')
                return fail("a letter A-Z wanted");
            hands.push_back({letter[0], {}});
            continue;
        }
        // After &, the next word is the shape.
        const bool joined = word == "&";
        if (joined && !(words >> word)) return fail("a shape wanted after &");
        auto rule = kindRules().find(word);
        if (rule == kindRules().end()) return fail("unknown shape " + word);
        // This check comes after the lookup, so an unknown word is reported even before any
        // letter.
        if (hands.empty()) return fail("a shape before the first letter");
        HandPart part{rule->second.kind, {}};
        double value;
        while (words >> value) part.values.push_back(value);
        // The number loop also stops at a word that is not a number; only a fully consumed line
        // reaches eof.
        if (!words.eof()) return fail("a number wanted");
        const std::size_t n = part.values.size();
        // An odd least means a leading radius. A finger, with least 5, takes 5 or 7 numbers but
        // not 6. A poly, with least 6, needs an even count. A box must have exactly 5.
        const std::size_t fixed = rule->second.least % 2;  // a radius before the points
        if (n < rule->second.least || (rule->second.pairs ? (n - fixed) % 2 != 0 : n != rule->second.least))
            return fail(word + ": wrong count of numbers");
        auto& shapes = hands.back().shapes;
        if (joined) {
            if (shapes.empty()) return fail("& with no shape before it");
            shapes.back().parts.push_back(std::move(part));
        } else {
            shapes.push_back({{std::move(part)}});
        }
    }
    return hands;
}

PcxPicture renderHand(const HandDrawing& hand, const HandSize& size) {
    PcxPicture picture;
    picture.width = size.width;
    picture.height = size.height;
    // Index 0 is the black background wherever no shape lands.
    picture.pixels.assign(static_cast<std::size_t>(size.width * size.height), 0);
    // One mask is reused for each shape and fully rewritten by the sampling loop before it is
    // read.
    std::vector<std::uint8_t> mask(picture.pixels.size());
    auto masked = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < size.width && y < size.height && mask[static_cast<std::size_t>(y * size.width + x)];
    };
    for (const HandShape& shape : hand.shapes) {
        const HandPart& first = shape.parts.front();
        if (first.kind == HandShapeKind::crease) {
            const auto& v = first.values;
            auto px = [&](double x) { return static_cast<int>(std::floor(x * size.unitsToPixelsX)); };
            // With kLargeHand, unit (50, 20) maps to pixel (60, 20). With kSmallHand, y first
            // loses the 6 hidden units and is then scaled by 0.434.
            auto py = [&](double y) { return static_cast<int>(std::floor((y - size.top) * size.unitsToPixelsY)); };
            for (std::size_t i = 0; i + 3 < v.size(); i += 2)
                plotLine(picture, px(v[i]), py(v[i + 1]), px(v[i + 2]), py(v[i + 3]), kHandEdge);
            continue;
        }
        // A hole paints background inside an edge, while nails and arrows are all mark colour,
        // edge included.
        int fill = kHandSkin, edge = kHandEdge;
        if (first.kind == HandShapeKind::hole) fill = 0;
        if (first.kind == HandShapeKind::nail) fill = edge = kHandMark;
        if (first.kind == HandShapeKind::arrow) fill = edge = kHandMark;
        for (int y = 0; y < size.height; ++y)
            for (int x = 0; x < size.width; ++x) {
                // Pixel centres are mapped back into units; kSmallHand's pixel (0,0) samples about
                // (0.96, 7.15).
                const double ux = (x + 0.5) / size.unitsToPixelsX, uy = (y + 0.5) / size.unitsToPixelsY + size.top;
                mask[static_cast<std::size_t>(y * size.width + x)] =
                    std::any_of(shape.parts.begin(), shape.parts.end(),
                                [&](const HandPart& part) { return insidePart(part, ux, uy); });
            }
        for (int y = 0; y < size.height; ++y)
            for (int x = 0; x < size.width; ++x) {
                if (!masked(x, y)) continue;
                bool border = false;
                // A neighbour counts if it lies within edgeX across and edgeY down and within the
                // larger of the two by Manhattan distance. For the large hand, (2,0) and (1,1)
                // count but (2,1) does not. Neighbours off the picture count as unmasked, so
                // shapes touching the border still get an edge.
                for (int dy = -size.edgeY; dy <= size.edgeY && !border; ++dy)
                    for (int dx = -size.edgeX; dx <= size.edgeX && !border; ++dx)
                        if ((dx || dy) && std::abs(dx) + std::abs(dy) <= std::max(size.edgeX, size.edgeY) &&
                            !masked(x + dx, y + dy))
                            border = true;
                // Only masked pixels are written, so later shapes cover earlier ones only where
                // they overlap.
                picture.pixels[static_cast<std::size_t>(y * size.width + x)] =
                    static_cast<std::uint8_t>(border ? edge : fill);
            }
    }
    return picture;
}

}  // namespace tolimbo
