#pragma once
#include <cstdint>

namespace tolimbo {

// Timer ticks of the tone generator: 1,193,182 / 2048 per second.
constexpr double kTicksPerSecond = 1193182.0 / 2048.0;

// What sounds during one timer tick.
struct ToneTick {
    int frequency = 0;       // Hz; 0 is silence
    std::uint32_t entry = 0; // changes whenever a new tone or silence starts
};

// The program's tune player as the host's time source sees it. The host calls
// tick() once per timer tick: from the audio callback (real sound) or from the
// virtual clock (headless).
class ToneSource {
public:
    virtual ~ToneSource() = default;
    virtual ToneTick tick() = 0;
    // Something is queued or sounding; while nothing is, ticks change nothing
    // until more is queued, so a host may let its timer rest.
    virtual bool busy() const { return true; }
};

class Speaker {
public:
    virtual ~Speaker() = default;
    // Connects the program's player to the host's timer; nullptr disconnects.
    virtual void attach(ToneSource* source) = 0;
};

}  // namespace tolimbo
