#pragma once
// Keyboard type-ahead buffer and mouse driver, as the program needs them.
#include <optional>
#include <cstdint>

namespace tolimbo {

// One entry of the type-ahead buffer: an ordinary character code (1-255), or an
// extended key reported by its scan code (F1 59 ... F10 68, Alt-H 35, ...).
struct KeyEntry {
    bool extended = false;
    std::uint8_t code = 0;
    friend bool operator==(const KeyEntry&, const KeyEntry&) = default;
};

class Keyboard {
public:
    virtual ~Keyboard() = default;
    virtual std::optional<KeyEntry> readKey() = 0;  // never waits
    virtual void flush() = 0;                       // empties the type-ahead buffer
    // Called by the program's input waits each time they find nothing: the program
    // now waits for the person, not for time. Scripted hosts put their next input in here.
    virtual void waitingForInput() {}
};

enum class MouseButton { left = 0, right = 1, middle = 2 };

struct MousePosition {
    int x = 0;  // driver steps 0-639
    int y = 0;  // 0-199
};

class Mouse {
public:
    virtual ~Mouse() = default;
    virtual bool reset() = 0;  // presence test: true when a mouse is there
    virtual void showPointer() = 0;
    virtual void hidePointer() = 0;
    virtual MousePosition position() = 0;
    // Presses of the button since the last query of that button; reading clears it.
    virtual int takePresses(MouseButton button) = 0;
};

}  // namespace tolimbo
