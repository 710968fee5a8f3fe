// Speed of the draw-string interpreter: parsing, scaled and rotated moves.
#include <benchmark/benchmark.h>

#include "bench/graphics_bench.h"
#include "media/draw_string.h"

namespace tolimbo {
namespace {

// A big letter's worth of short strokes at the play loop's scale.
constexpr const char* kLetter = "s4bm100,150c1u40e8r16f8d40bu20nl32bd20bl32";

void letterStrokes(benchmark::State& state) {
    GraphicsBench b;
    for (auto _ : state) {
        drawString(b.screen, kLetter);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(letterStrokes);

// Five turned strokes of a star: every move goes through the rotation.
void rotatedStar(benchmark::State& state) {
    GraphicsBench b;
    for (auto _ : state) {
        drawString(b.screen, "bm120,110s8ta0r40ta216r40ta72r40ta288r40ta144r40ta0");
        benchmark::ClobberMemory();
    }
}
BENCHMARK(rotatedStar);

// Pen moves with value references, as the pictures place themselves.
void referencedMoves(benchmark::State& state) {
    GraphicsBench b;
    int x = 0;
    for (auto _ : state) {
        drawString(b.screen, "bm=,=;c=;nr=", x, 60, 2, 12.5f);
        x = (x + 7) % 300;
        benchmark::ClobberMemory();
    }
}
BENCHMARK(referencedMoves);

// Interpretation alone: blank moves draw nothing.
void blankMoves(benchmark::State& state) {
    GraphicsBench b;
    for (auto _ : state) {
        drawString(b.screen, "bm160,100bu10br10bd10bl10be5bf5bg5bh5bm+3,-3bm-3,+3");
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * 11);
}
BENCHMARK(blankMoves);

// Outline and fill, as a picture paints a shape.
void outlineAndFill(benchmark::State& state) {
    GraphicsBench b;
    int colour = 1;
    for (auto _ : state) {
        drawString(b.screen, "c3bm100,50r120d100l120u100bf5p=,3", colour);
        colour = 3 - colour;
        benchmark::ClobberMemory();
    }
}
BENCHMARK(outlineAndFill);

}  // namespace
}  // namespace tolimbo
