#pragma once
// Drawing slowed to the pace a child saw on the old machine: each kind of
// screen work is charged what it cost there, relative to the others, and the
// drawing rests whenever it runs ahead of that. Time is passed in, so the
// rule can be checked, and replayed on virtual time, without a clock.
//
// The table (docs/DEVELOPING.md has it with the times it gives):
//   points, lines, ellipses, draw-string strokes   plotted, pixel by pixel
//   flood fill                                     plotted, a tenth beyond its first pixels
//   filled boxes, bands cleared with a box,        copied: by rows, each row the
//   blocks saved and put, characters on the        bytes it touches (4 pixels a
//   graphics screen                                byte), at copy speed
//   clearing or scrolling the whole screen         free: one sweep of the adapter's memory
namespace tolimbo {

struct PaceModel {
    // Plotting: a word ("apple": 1,243 pixels of strokes and paint) takes
    // about a quarter of a second, a still picture one to two.
    double plottedPixelsPerSecond;
    // Copying whole bytes: the old machine wrote a byte (four pixels) of a
    // box or a block in an eighth of the time it plotted one pixel, so a box or
    // a block pops up where a line is watched growing: the 320 x 41 band a
    // typed letter clears in a tenth of a second (the work after a typed
    // letter stays under 0.2 s, quicker than a child types), the level-1
    // letter's copies in about 10 ms each.
    double copiedBytesPerSecond;
    // How far drawing may run ahead after a rest, in seconds of work: the
    // first strokes after a key appear at once.
    double burstSeconds;
    // A flood fill is charged in full for its first pixels, then at a
    // fraction: the fills of most pictures keep their pace, while a wall or a
    // sky of tens of thousands of pixels takes a few seconds instead of ten.
    double paintFullPixels;
    double paintFarShare;
};

constexpr PaceModel kOldMachinePace{
    .plottedPixelsPerSecond = 4000,
    .copiedBytesPerSecond = 32000,
    .burstSeconds = 0.075,
    .paintFullPixels = 4000,
    .paintFarShare = 0.1,
};

// Seconds of each kind of work under the model.
double plottedSeconds(const PaceModel& model, int pixels);
// Rows of width pixels from column left: each row costs the bytes it touches.
double copiedSeconds(const PaceModel& model, int left, int width, int rows);
double paintedSeconds(const PaceModel& model, int pixels, int paintedBefore);

class DrawingPace {
public:
    explicit DrawingPace(const PaceModel& model = kOldMachinePace);

    // Each charges its work at time now (seconds, any steady origin) and
    // returns how long the drawing must rest to keep the pace; 0 while
    // within the budget.
    double plotted(int pixels, double now) { return charge(plottedSeconds(model_, pixels), now); }
    double copied(int left, int width, int rows, double now) {
        return charge(copiedSeconds(model_, left, width, rows), now);
    }
    double painted(int pixels, int paintedBefore, double now) {
        return charge(paintedSeconds(model_, pixels, paintedBefore), now);
    }

    // Seconds of work at time now; the rest it calls for.
    double charge(double seconds, double now);

private:
    PaceModel model_;
    double budget_;  // seconds of work that may still run without a rest
    double last_ = 0;
    bool started_ = false;
};

}  // namespace tolimbo
