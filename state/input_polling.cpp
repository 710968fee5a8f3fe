/*
 * Turns mouse presses and keys into one InputEvent. pollInput asks the mouse first, so a press is
 * taken before any waiting key; waitInput repeats the poll, idling the clock after each empty one.
 */
#include "state/input_polling.h"

#include "state/mouse.h"
#include "state/options.h"

namespace tolimbo {

void pollInput(Platform& platform, int mouseFlag, InputEvent& event) {
    // Only kind is reset, so an empty poll reads as kNoInput while code, x and y keep earlier
    // values.
    event.kind = kNoInput;
    if (mouseFlag != option::noMouse) {
        pollMouse(platform.mouse, event);
        if (event.kind != kNoInput) return;
    }
    auto key = platform.keyboard.readKey();
    if (!key) return;
    event.kind = key->extended ? kExtendedKey : kOrdinaryKey;
    event.code = key->code;
}

void waitInput(Platform& platform, int mouseFlag, InputEvent& event) {
    pollInput(platform, mouseFlag, event);
    while (event.kind == kNoInput) {
        platform.keyboard.waitingForInput();
        pollInput(platform, mouseFlag, event);
        if (event.kind == kNoInput) platform.clock.idle();
    }
}

}  // namespace tolimbo
