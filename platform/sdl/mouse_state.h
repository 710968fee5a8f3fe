#pragma once
// The mouse as the event pump sees it and the program's driver reads it.
#include <atomic>

namespace tolimbo {

struct MouseState {
    std::atomic<int> x{320};   // driver steps
    std::atomic<int> y{100};
    std::atomic<int> presses[3] = {0, 0, 0};  // left, right, middle
    // The driver's show/hide counter: the pointer shows when it is 0 or above.
    std::atomic<int> pointerLevel{-1};
};

}  // namespace tolimbo
