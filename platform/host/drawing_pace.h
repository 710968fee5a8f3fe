#pragma once
// Drawing slowed to a pace a person can watch: a budget of pixels per second,
// charged as the screen services plot. Time is passed in, so the rule can be
// checked without a clock.
namespace tolimbo {

// What a run of a flood fill costs, in pixels: in full up to fullPixels of
// the fill, at farShare beyond.
double paintCharge(int pixels, int paintedBefore, double fullPixels, double farShare);

class DrawingPace {
public:
    // burstPixels: how much drawing may run ahead at once after a rest.
    DrawingPace(double pixelsPerSecond, double burstPixels);

    // Charges the pixels at time now (seconds, any steady origin). Returns how
    // long the drawing must rest to keep the pace; 0 while within budget.
    // Cheaper work is charged as a fraction of a pixel.
    double charge(double pixels, double now);

private:
    double rate_;
    double burst_;
    double budget_;
    double last_ = 0;
    bool started_ = false;
};

}  // namespace tolimbo
