#include "state/mouse.h"

namespace tolimbo {

int detectMouse(Mouse& mouse) { return mouse.reset() ? 1 : 2; }

void showMousePointer(Mouse& mouse) { mouse.showPointer(); }

void hideMousePointer(Mouse& mouse) { mouse.hidePointer(); }

void pollMouse(Mouse& mouse, InputEvent& event) {
    int left = mouse.takePresses(MouseButton::left);
    mouse.takePresses(MouseButton::middle);  // read so it does not pile up; play has no use for it
    int right = mouse.takePresses(MouseButton::right);
    InputKind kind = right > 0 ? kRightButton : (left > 0 ? kLeftButton : kNoInput);
    if (kind == kNoInput) return;
    MousePosition at = mouse.position();
    event.kind = kind;
    event.x = at.x / 2;
    event.y = at.y;
}

}  // namespace tolimbo
