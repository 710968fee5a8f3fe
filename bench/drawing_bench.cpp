// Speed of the screen's drawing primitives on the headless host.
#include <benchmark/benchmark.h>

#include "bench/graphics_bench.h"

namespace tolimbo {
namespace {

// A fan of 64 lines from the centre to every side: all octants, about 11,000 pixels.
void lineFan(benchmark::State& state) {
    GraphicsBench b;
    for (auto _ : state) {
        for (int i = 0; i < 16; ++i) {
            b.screen.drawLine(at(160, 100), at(i * 20, 0), 1);
            b.screen.drawLine(at(160, 100), at(i * 20, 199), 2);
            b.screen.drawLine(at(160, 100), at(0, i * 12), 3);
            b.screen.drawLine(at(160, 100), at(319, i * 12), 1);
        }
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * 64);
}
BENCHMARK(lineFan);

// Lines mostly off the screen: the skipped pixels cost too.
void lineOffScreen(benchmark::State& state) {
    GraphicsBench b;
    for (auto _ : state) {
        b.screen.drawLine(at(-2000, -50), at(2000, 250), 3);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(lineOffScreen);

void lineAcrossTheIntRange(benchmark::State& state) {
    GraphicsBench b;
    for (auto _ : state) {
        b.screen.rasterLine(-2147483647 - 1, -7, 2147483647, 300, 3);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(lineAcrossTheIntRange);

void circle(benchmark::State& state) {
    GraphicsBench b;
    const float radius = static_cast<float>(state.range(0));
    for (auto _ : state) {
        b.screen.drawEllipse(at(160, 100), radius, 3);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(circle)->Arg(6)->Arg(40)->Arg(150);

void arcWithAspect(benchmark::State& state) {
    GraphicsBench b;
    for (auto _ : state) {
        b.screen.drawEllipse(at(160, 100), 80, 2, 0.5, 4.0, 1.1);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(arcWithAspect);

// The whole screen inside a frame, painted with alternating colours so that
// every round paints all of it again (a span already in the paint colour stops).
void fillScreen(benchmark::State& state) {
    GraphicsBench b;
    b.screen.drawBox(at(0, 0), at(319, 199), 3);
    int colour = 1;
    for (auto _ : state) {
        b.screen.setPen(160, 100);
        b.screen.floodFill(colour, 3);
        colour = 3 - colour;
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * 318 * 198);
}
BENCHMARK(fillScreen);

// A fill around many islands: a grid of small circles splits the spans.
void fillAroundIslands(benchmark::State& state) {
    GraphicsBench b;
    b.screen.drawBox(at(0, 0), at(319, 199), 3);
    for (int y = 12; y < 200; y += 20)
        for (int x = 12; x < 320; x += 20) b.screen.drawEllipse(at(x, y), 6, 3);
    int colour = 1;
    for (auto _ : state) {
        b.screen.setPen(2, 2);
        b.screen.floodFill(colour, 3);
        colour = 3 - colour;
        benchmark::ClobberMemory();
    }
}
BENCHMARK(fillAroundIslands);

}  // namespace
}  // namespace tolimbo
