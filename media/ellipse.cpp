// Circles, ellipses and arcs: a midpoint circle whose eight octants are squeezed
// along one axis by a 16-bit aspect fraction. Arcs select outline points by their
// position along the perimeter, so the ends fall on the same pixels the big
// letters' closing lines expect.
#include <cmath>
#include <cstdint>
#include <limits>

#include "media/fatal.h"
#include "media/screen.h"

namespace tolimbo {

namespace {

constexpr std::int64_t kScreenAspect = 54528;  // 213/256 of 65536
constexpr float kTwoPi = 6.2831855f;
constexpr float kLargestRadius = 32767.0f;  // a 16-bit radius, as the old machine took it

int roundEven(float v) { return static_cast<int>(std::nearbyint(v)); }  // default mode: halves to even

// Position along the perimeter of the angle a (radians), in the units of the
// octant positions: r45 per octant.
int perimeterPosition(float a, int r, int r45) {
    const int k = static_cast<int>(std::floor(a * 1.2732395f));
    const int m = (k + 1) / 2;
    const float t = (m % 2 != 0) ? std::fabs(std::cos(a)) : std::fabs(std::sin(a));
    const float base = static_cast<float>(2 * m * r45);
    const float tr = t * static_cast<float>(r);
    return roundEven(k % 2 == 0 ? base + tr : base - tr);
}

}  // namespace

void Screen::drawEllipse(Pt centre, float radius, int colour, double startAngle, double endAngle, double aspect) {
    requireGraphics();
    // A radius or aspect is a number the old machine held in 16 bits or as a
    // single-precision real: anything beyond is an overflow, and a value that
    // is no number at all is no argument.
    if (std::isnan(radius) || std::isnan(aspect) || std::isnan(startAngle) || std::isnan(endAngle))
        illegalFunctionCall("radius, aspect or angle is not a number");
    if (radius < 0) illegalFunctionCall("negative radius");
    if (radius > kLargestRadius) fatalError("Overflow");
    if (aspect < 0) illegalFunctionCall("negative aspect");
    if (aspect > std::numeric_limits<float>::max()) fatalError("Overflow");
    const bool hasStart = startAngle >= 0, hasEnd = endAngle >= 0;
    // Compared before narrowing: an angle beyond single precision is above 2 pi too.
    if ((hasStart && (startAngle > kTwoPi || static_cast<float>(startAngle) > kTwoPi)) ||
        (hasEnd && (endAngle > kTwoPi || static_cast<float>(endAngle) > kTwoPi))) {
        illegalFunctionCall("arc angle above 2 pi");
    }
    centre = resolve(centre);
    movePen(centre.x, centre.y);
    colour_ = clampColour(colour);

    const int r = roundEven(radius);
    const int r45 = roundEven(static_cast<float>(r) * 0.70710677f);
    std::int64_t f = kScreenAspect;
    bool swapAxes = false;
    if (aspect != 0) {
        float a = static_cast<float>(aspect);
        if (a > 1) {
            swapAxes = true;
            a = 1.0f / a;
        }
        f = static_cast<std::int64_t>(std::nearbyint(a * 65536.0f));
    }
    const bool scaled = f > 0 && f < 65536;
    auto s = [&](int v) { return scaled ? static_cast<int>((v * f + 32768) >> 16) : v; };

    const int start = hasStart ? perimeterPosition(static_cast<float>(startAngle), r, r45) : 0;
    const int end = hasEnd ? perimeterPosition(static_cast<float>(endAngle), r, r45) : 0;
    auto wanted = [&](int pos) {
        if (hasStart && hasEnd) return end >= start ? (pos >= start && pos <= end) : (pos <= end || pos >= start);
        if (hasStart) return pos >= start;
        if (hasEnd) return pos <= end;
        return true;
    };

    VideoMemory& v = platform_.video;
    const auto c = static_cast<std::uint8_t>(colour_);
    int plotted = 0;
    auto put = [&](int dx, int dy, int pos) {
        // Wide sums: a centre near the ends of the int range lies far off the screen.
        const long long px = static_cast<long long>(centre.x) + dx, py = static_cast<long long>(centre.y) + dy;
        if (px < 0 || px >= kScreenWidth || py < 0 || py >= kScreenHeight || !wanted(pos)) return;
        v.pixel(static_cast<int>(px), static_cast<int>(py)) = c;
        ++plotted;
    };

    // The squeeze falls on the vertical axis, or on the horizontal one when the
    // axes are swapped.
    auto across = [&](int n) { return swapAxes ? s(n) : n; };
    auto down = [&](int n) { return swapAxes ? n : s(n); };
    int x = 0, y = r, d = 1 - r;
    for (;;) {
        // Octant k: even ones run away from an axis (position k*r45 + x),
        // odd ones towards one ((k+1)*r45 - x).
        const int hx = across(x), hy = across(y), vx = down(x), vy = down(y);
        put(hy, -vx, x);
        put(hx, -vy, 2 * r45 - x);
        put(-hx, -vy, 2 * r45 + x);
        put(-hy, -vx, 4 * r45 - x);
        put(-hy, vx, 4 * r45 + x);
        put(-hx, vy, 6 * r45 - x);
        put(hx, vy, 6 * r45 + x);
        put(hy, vx, 8 * r45 - x);
        if (x >= y) break;
        if (d >= 0) {
            d += 2 * (x - y) + 5;
            --y;
        } else {
            d += 2 * x + 3;
        }
        ++x;
    }
    if (plotted) platform_.pacer.plotted(plotted);
}

}  // namespace tolimbo
