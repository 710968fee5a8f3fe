/*
 * Builds a colour mouse cursor by drawing the 16x16 character map into a 48x48 ARGB surface, each
 * cell becoming 3x3 pixels, and handing the surface to SDL.
 */
#include "platform/sdl/big_pointer.h"

#include <cstdint>

namespace tolimbo {

namespace {

// 'X' black outline, 'o' white, '.' clear; each cell becomes 3x3 pixels.
constexpr const char* kArrow[16] = {
    "X...............",
    "XX..............",
    "XoX.............",
    "XooX............",
    "XoooX...........",
    "XooooX..........",
    "XoooooX.........",
    "XooooooX........",
    "XoooooooX.......",
    "XooooXXXXX......",
    "XooXooX.........",
    "XoX.XooX........",
    "XX..XooX........",
    "X....XooX.......",
    ".....XooX.......",
    "......XX........",
};
constexpr int kScale = 3;

}  // namespace

SDL_Cursor* createBigPointer() {
    const int size = 16 * kScale;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) return nullptr;
    SDL_LockSurface(surface);
    for (int y = 0; y < size; ++y) {
        // Each row is found through the surface's pitch, which can be wider than size times 4
        // bytes.
        auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(surface->pixels) + y * surface->pitch);
        for (int x = 0; x < size; ++x) {
            // Integer division picks the map cell; e.g. pixel 47 reads cell 15.
            char c = kArrow[y / kScale][x / kScale];
            // Alpha 0xFF makes black and white opaque; clear cells have alpha 0 and are fully
            // transparent.
            row[x] = c == 'X' ? 0xFF000000u : c == 'o' ? 0xFFFFFFFFu : 0x00000000u;
        }
    }
    SDL_UnlockSurface(surface);
    // The hot spot (1,1) lies inside the 3x3 block of the arrow's tip cell.
    SDL_Cursor* cursor = SDL_CreateColorCursor(surface, 1, 1);
    // The surface is freed whether or not the cursor was made; a null cursor leaves the caller to
    // use the system arrow.
    SDL_FreeSurface(surface);
    return cursor;
}

}  // namespace tolimbo
