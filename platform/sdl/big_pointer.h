#pragma once
// The mouse pointer: a big, high-contrast arrow a small child finds at once.
#include <SDL.h>

namespace tolimbo {

// Null when the system cannot make colour cursors; the system arrow is used then.
SDL_Cursor* createBigPointer();

}  // namespace tolimbo
