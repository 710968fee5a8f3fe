#pragma once
// Everything the program is given by its host.
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/input.h"
#include "platform/sound.h"
#include "platform/video.h"

namespace tolimbo {

struct Platform {
    VideoMemory& video;
    Keyboard& keyboard;
    Mouse& mouse;
    Clock& clock;
    Pacer& pacer;
    Speaker& speaker;
    Files& files;
};

}  // namespace tolimbo
