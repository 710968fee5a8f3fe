#pragma once
// The program people use: a real window, keyboard, mouse, clock and sound.
//
// The program runs on a thread of its own; the main thread pumps the window's
// events into the keyboard and mouse state and shows the video memory the
// program offers at its waits, at the display's refresh.
//
// Ending: a parent ends the program with its own keys. In a window, the close
// button sends the program Alt-Q; should it not end by itself within a few
// seconds (or the button is pressed again, or the process is interrupted), the
// host calls endProgram on the program thread at its next wait. endProgram
// belongs to the caller, which unwinds the program to its entry point; in full
// screen the window system's close request is ignored.
#include <functional>
#include <string>

#include "platform/platform.h"

namespace tolimbo {

struct SdlHostOptions {
    bool fullScreen = true;
    int display = 0;  // the monitor, counted from 0
    std::string directory = ".";  // the program's files
};

// Runs program on the SDL host and returns its exit code (1 when no window
// can be opened).
int runOnSdlHost(const SdlHostOptions& options, const std::function<int(Platform&)>& program,
                 const std::function<void()>& endProgram);

}  // namespace tolimbo
