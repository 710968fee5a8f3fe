#pragma once
#include <cstdint>

namespace tolimbo {

struct TimeOfDay {
    int hours = 0, minutes = 0, seconds = 0, hundredths = 0;
};

class Clock {
public:
    virtual ~Clock() = default;
    virtual TimeOfDay now() = 0;
    // Called by every busy wait between clock reads: the host may sleep, pump
    // events or advance virtual time here.
    virtual void idle() = 0;
    // A pause of the given seconds waited by the host in its own way: true
    // when it has waited; false (the default) leaves the program to read the
    // clock until the time is up.
    virtual bool waitPause(double seconds) {
        (void)seconds;
        return false;
    }
};

// Drawing pace: the screen services report the work they do, by kind, so a
// host can slow drawing down until a person can watch it. The headless host
// ignores it.
class Pacer {
public:
    virtual ~Pacer() = default;
    // Pixels set one by one: points, lines, curves.
    virtual void plotted(int pixels) = 0;
    // A block of whole rows written byte by byte, starting at column left:
    // filled boxes, blocks saved and put back, characters on the graphics
    // screen. The old machine did this far faster than plotting.
    virtual void copied(int left, int width, int rows) {
        (void)left;
        plotted(width * rows);
    }
    // Pixels of one flood fill, after paintedBefore pixels of the same fill: a
    // host may charge the far reaches of a big fill less, so that a wall does
    // not keep a child waiting ten seconds.
    virtual void painted(int pixels, int paintedBefore) {
        (void)paintedBefore;
        plotted(pixels);
    }
    // On while a picture repeats a small stroke hundreds of times (rain,
    // falling snow, a field of grass), or while the key panel's letters are
    // drawn: a host may charge those strokes and fills a share of their
    // pixels, so that the whole shower is seen within a few seconds and the
    // panel a child clicked for within a second.
    virtual void quickStrokes(bool on) { (void)on; }
    // Passes of a counted busy loop: time the old machine spent without
    // drawing. A host gives each pass its length; the headless host none.
    virtual void countedLoop(int passes) { (void)passes; }
    // A moving picture has put one whole step of its motion on the screen.
    // While a motion lasts a host may show the screen at these marks only,
    // each for at least one refresh, so every step is seen and no half-moved
    // copy (a block taken away and not yet put back) is; the gallery's frames
    // are taken so.
    virtual void motionStep() {}
    // The motion is over: the host shows the screen as it goes again.
    virtual void motionEnded() {}
};

}  // namespace tolimbo
