#pragma once
// Fireworks: fifteen rockets rise one after another, burst into sparks of three
// colours with a low thump, and fade, leaving black where they were drawn.
#include <array>

#include "pictures/canvas.h"

namespace tolimbo {

struct Rocket {
    int x = 0, y = 0;                       // launch point; the burst is 40 pixels above
    int colour1 = 0, colour2 = 0, colour3 = 0;  // spark colours
    int delay = 0;                          // the frame before its first stage
};

extern const std::array<Rocket, 15> kRockets;

constexpr int kFireworksFrames = 62;

// Draws stage s of a rocket (below 1 and above 22: nothing; 11 also thumps).
void rocketStage(Canvas canvas, const Rocket& rocket, int s);

// The whole animation over the present screen, under palette 0.
void showFireworks(Canvas canvas);

}  // namespace tolimbo
