/*
 * Throws away keys already waiting, then checks for a key, signals that it is waiting, checks
 * again and idles, repeating until a key arrives.
 */
#include "parents/key_wait.h"

namespace tolimbo {

KeyEntry waitForKey(Platform& platform) {
    platform.keyboard.flush();
    for (;;) {
        if (auto key = platform.keyboard.readKey()) return *key;
        platform.keyboard.waitingForInput();
        if (auto key = platform.keyboard.readKey()) return *key;
        platform.clock.idle();
    }
}

}  // namespace tolimbo
