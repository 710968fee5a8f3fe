#include "pictures/fireworks.h"

#include "media/tune_player.h"

namespace tolimbo {

const std::array<Rocket, 15> kRockets = {{
    //  x    y   c1 c2 c3 delay
    {27, 130, 3, 2, 1, 21},
    {50, 82, 2, 1, 3, 10},
    {57, 145, 1, 3, 2, 31},
    {65, 118, 1, 2, 3, 23},
    {105, 88, 3, 1, 2, 17},
    {122, 140, 2, 3, 1, 36},
    {145, 121, 1, 2, 3, 11},
    {160, 102, 3, 2, 1, 0},
    {172, 147, 3, 1, 2, 29},
    {185, 85, 1, 3, 2, 35},
    {210, 97, 2, 3, 1, 7},
    {215, 155, 3, 2, 1, 13},
    {245, 125, 1, 2, 3, 24},
    {270, 127, 2, 3, 1, 37},
    {287, 149, 3, 2, 1, 18},
}};

namespace {

constexpr int kTrailColour = 15;  // draws as 3
constexpr int kBurstHeight = 40;

// The thump: 46 Hz for 0.3 of a system-clock tick (0.3 x 22 units, rounded).
constexpr int kThumpHz = 46;
constexpr int kThumpUnits = 7;

// Ten sparks per burst: offsets in multiples of the spread, and which of the
// rocket's colours each takes.
struct Spark {
    int dx, dy, colour;
};
constexpr std::array<Spark, 10> kSparks = {{
    {-5, -3, 1}, {-5, 3, 2}, {5, -3, 3}, {5, 3, 1}, {-2, -5, 2},
    {-2, 5, 3},  {2, -5, 1}, {2, 5, 2},  {7, 0, 3}, {-7, 0, 1},
}};

constexpr std::array<std::array<int, 2>, 8> kNeighbours = {{
    {-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1},
}};
constexpr std::array<std::array<int, 2>, 4> kCross = {{{-2, 0}, {0, 2}, {2, 0}, {0, -2}}};

int sparkColour(const Rocket& r, int which) { return which == 1 ? r.colour1 : which == 2 ? r.colour2 : r.colour3; }

// The sparks of spread k, in their own colours or, to erase them, in `erase`.
void sparks(Screen& screen, const Rocket& r, int k, int erase = -1) {
    const int b = r.y - kBurstHeight;
    for (const Spark& s : kSparks)
        screen.setPixel(at(r.x + s.dx * k, b + s.dy * k), erase >= 0 ? erase : sparkColour(r, s.colour));
}

template <std::size_t N>
void around(Screen& screen, const Rocket& r, const std::array<std::array<int, 2>, N>& offsets, int colour) {
    const int b = r.y - kBurstHeight;
    for (const auto& o : offsets) screen.setPixel(at(r.x + o[0], b + o[1]), colour);
}

// Queued like a note; in foreground the notes before it are played out first.
// The animation does not wait for the thump itself.
void thump(TunePlayer& tunes) {
    if (!tunes.state().background) tunes.waitForEnd();
    tunes.enqueue({kThumpHz, kThumpUnits, true});
    tunes.start();
}

}  // namespace

void rocketStage(Canvas canvas, const Rocket& r, int s) {
    Screen& screen = canvas.screen;
    const int b = r.y - kBurstHeight;
    if (s < 1 || s > 22) return;
    if (s == 1) {
        screen.setPixel(at(r.x, r.y), kTrailColour);
    } else if (s <= 5) {  // rising 10 pixels a frame, to the burst point
        screen.setPixel(at(r.x, r.y - 10 * (s - 1)), kTrailColour);
        screen.setPixel(at(r.x, r.y - 10 * (s - 2)), 0);
    } else if (s == 6) {
        around(screen, r, kNeighbours, kTrailColour);
    } else if (s == 7) {
        around(screen, r, kCross, kTrailColour);
    } else if (s == 11) {
        thump(canvas.tunes);
        sparks(screen, r, 1);
    } else if (s >= 12) {
        if (s <= 18) sparks(screen, r, s - 10);
        if (s == 12) screen.setPixel(at(r.x, b), 0);
        if (s == 13) around(screen, r, kNeighbours, 0);
        if (s == 14) around(screen, r, kCross, 0);
        if (s >= 15) sparks(screen, r, s - 14, 0);
    }
}

void showFireworks(Canvas canvas) {
    Screen& screen = canvas.screen;
    screen.selectScreen(ScreenKind::graphics);
    screen.setGraphicsColours(-1, 0);
    for (int t = 1; t <= kFireworksFrames; ++t) {
        for (const Rocket& r : kRockets) rocketStage(canvas, r, t - r.delay);
        screen.pauseSeconds(0.02f);
    }
}

}  // namespace tolimbo
