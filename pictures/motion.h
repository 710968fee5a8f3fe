#pragma once
// The steps of a moving picture, marked for the host: a picture that moves a
// copy across the screen says where each step is whole (the copy put at its
// new place, the old one gone), so the screen is shown there and only there
// until the motion ends. Steps are not slowed here; the host does that.
#include "media/screen.h"

namespace tolimbo {

class Motion {
public:
    explicit Motion(Screen& screen) : pacer_(screen.platform().pacer) {}
    ~Motion() { pacer_.motionEnded(); }
    Motion(const Motion&) = delete;
    Motion& operator=(const Motion&) = delete;

    void step() { pacer_.motionStep(); }

private:
    Pacer& pacer_;
};

}  // namespace tolimbo
