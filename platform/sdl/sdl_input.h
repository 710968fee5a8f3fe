#pragma once
// Keyboard and mouse events of the window, turned into the type-ahead buffer
// and the mouse driver's state. Main thread only.
#include <SDL.h>

#include "platform/host/host_keys.h"
#include "platform/host/letterbox.h"
#include "platform/sdl/key_buffer.h"
#include "platform/sdl/mouse_state.h"

namespace tolimbo {

HostKeyPress hostKeyPress(const SDL_KeyboardEvent& event);

class SdlInput {
public:
    SdlInput(KeyBuffer& keys, MouseState& mouse) : keys_(keys), mouse_(mouse) {}

    // textScreen: auto-repeat reaches the program only on the text screen.
    // area: where the screen sits in the window, for the pointer.
    void handle(const SDL_Event& event, bool textScreen, const ScreenArea& area);

private:
    KeyBuffer& keys_;
    MouseState& mouse_;
    bool swallowText_ = false;  // the key just pressed must not also type its text
};

}  // namespace tolimbo
