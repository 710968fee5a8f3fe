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

// Scan codes of the extended keys the program knows by name (the keyboard
// reports an extended key as a 0 byte and one of these).
namespace scan {
constexpr int altQ = 16, altE = 18, altU = 22, altP = 25, altH = 35, altL = 38, altC = 46, altB = 48, altN = 49;
constexpr int alt1 = 120, alt2 = 121, alt3 = 122, alt4 = 123, alt5 = 124, alt6 = 125;
constexpr int f8 = 66, f9 = 67, f10 = 68, altF1 = 104;
constexpr int up = 72, pgUp = 73, left = 75, down = 80, pgDn = 81;
}  // namespace scan

// Character codes of the ordinary keys the program knows by name.
namespace charcode {
constexpr int backspace = 8, enter = 13, escape = 27;
}  // namespace charcode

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
