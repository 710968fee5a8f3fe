#pragma once
// Waiting for a key on the parents' text screens: keys typed before the screen
// was shown are thrown away; the mouse is not looked at.
#include "platform/platform.h"

namespace tolimbo {

KeyEntry waitForKey(Platform& platform);

}  // namespace tolimbo
