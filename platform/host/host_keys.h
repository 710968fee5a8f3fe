#pragma once
// Key presses as a windowed host sees them, and their translation into the
// program's type-ahead entries. Free of any window system so it can be tested;
// the SDL host turns its key events into HostKeyPress.
#include <cstdint>

#include "platform/input.h"

namespace tolimbo {

enum class HostKey : std::uint8_t {
    other,      // a key that types text on this layout (or none at all)
    printable,  // a key whose unshifted character is plain ASCII: see HostKeyPress::character
    enter, backspace, escape, tab,
    f1, f2, f3, f4, f5, f6, f7, f8, f9, f10, f11, f12,
    up, down, left, right, pageUp, pageDown, home, end, insert, del,
};

struct HostKeyPress {
    HostKey key = HostKey::other;
    char character = 0;  // HostKey::printable: 'a'-'z', '0'-'9', '-', '=', ... as unshifted
    bool alt = false;    // the left Alt key; right Alt is AltGr on many layouts and types text
    bool ctrl = false;
    bool shift = false;
    bool repeat = false; // sent by the keyboard's auto-repeat
};

struct KeyDownOutcome {
    bool hasEntry = false;
    KeyEntry entry;
    // The text this press produces must not also reach the program (Alt and
    // Ctrl combinations, unwanted repeats).
    bool swallowText = false;
};

// Ordinary text arrives separately (as typed text) and is not reported here.
// repeatWanted: whether auto-repeated presses reach the program at all.
KeyDownOutcome translateKeyDown(const HostKeyPress& press, bool repeatWanted);

}  // namespace tolimbo
