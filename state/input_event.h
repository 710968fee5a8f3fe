#pragma once
// One input event of play: a key, or a mouse button pressed.

namespace tolimbo {

enum InputKind : int { kNoInput = 0, kOrdinaryKey = 1, kExtendedKey = 2, kRightButton = 3, kLeftButton = 4 };

struct InputEvent {
    InputKind kind = kNoInput;
    int code = 0;  // ordinary key: character code 1-255; extended key: scan code
    int x = 0;     // mouse buttons: pointer in screen pixels, x 0-319
    int y = 0;     //                                          y 0-199
};

}  // namespace tolimbo
