#include "media/draw_string.h"

#include <cmath>
#include <cstdint>

#include "media/fatal.h"

namespace tolimbo {

namespace {

constexpr float kAspect = 213.0f / 256.0f;        // of the 320x200 screen
constexpr float kRadiansPerDegree = 0.017453292f;

// The pen moves in 16 bits; the sum is formed wide, since a pen set by a line
// or a box may lie anywhere in the int range.
int wrap16(long long v) { return static_cast<std::int16_t>(static_cast<std::uint16_t>(v)); }

void setAngle(DrawState& state, int degrees) {
    const float theta = static_cast<float>(degrees) * kRadiansPerDegree;
    const float s = std::sin(theta);
    state.angle = degrees;
    state.angleSet = true;
    state.rotCos = std::cos(theta);
    state.rotSinX = s / kAspect;
    state.rotSinY = -s * kAspect;
}

// One component of a rotated move in 1/256 pixel: the whole part (toward
// minus infinity) moves the pen, the fraction accumulates in `frac`.
int rotatedPart(float v, int& frac) {
    const long fixed = std::lrint(v * 256.0f);  // nearest, halves to even
    int whole = static_cast<int>(fixed >> 8);
    frac += static_cast<int>(fixed & 255);
    if (frac > 255) {
        frac &= 255;
        whole += 1;
    }
    return whole;
}

class Interpreter {
public:
    Interpreter(Screen& screen, std::string_view text, std::span<const RefValue> refs)
        : screen_(screen), state_(screen.drawState()), in_(text, refs, "draw string") {}

    void run() {
        state_.blankNext = false;
        state_.keepNext = false;
        while (!in_.atEnd()) command(in_.next());
    }

private:
    void command(char c) {
        switch (c) {
            case 'U': relativeMove(0, -length()); break;
            case 'D': relativeMove(0, length()); break;
            case 'L': relativeMove(-length(), 0); break;
            case 'R': relativeMove(length(), 0); break;
            case 'E': { const int n = length(); relativeMove(n, -n); break; }
            case 'F': { const int n = length(); relativeMove(n, n); break; }
            case 'G': { const int n = length(); relativeMove(-n, n); break; }
            case 'H': { const int n = length(); relativeMove(-n, -n); break; }
            case 'M': move(); break;
            case 'B': state_.blankNext = true; break;
            case 'N': state_.keepNext = true; break;
            case 'C': screen_.setDrawingColour(in_.requiredNumber()); break;  // clamped: above 3 draws 3
            case 'P': paint(); break;
            case 'S': {
                const int n = in_.requiredNumber();
                if (n < 1 || n > 255) in_.fail("scale outside 1-255");
                state_.scale = n;
                break;
            }
            case 'A': {
                const int n = in_.requiredNumber();
                if (n < 0 || n > 3) in_.fail("angle outside 0-3");
                setAngle(state_, 90 * n);
                break;
            }
            case 'T': {
                if (!in_.accept('A')) in_.fail("T without A");
                const int n = in_.number();
                if (n < -360 || n > 360) in_.fail("angle outside -360 to 360");
                setAngle(state_, n < 0 ? n + 360 : n);
                break;
            }
            default: in_.fail("not a command");
        }
    }

    int length() { return in_.optionalNumber().value_or(1); }

    // Both numbers of M and P, with the comma between them.
    std::pair<int, int> pair() {
        const int first = in_.number();
        if (!in_.accept(',')) in_.fail("comma missing");
        return {first, in_.number()};
    }

    void move() {
        // Only a written sign makes M relative; a reference is always absolute.
        const char first = in_.peek();
        const bool relative = first == '+' || first == '-';
        const auto [x, y] = pair();
        if (relative) {
            relativeMove(x, y);
            return;
        }
        int fracX = 128, fracY = 128;
        lineTo(x, y, fracX, fracY);
    }

    void relativeMove(int dx, int dy) {
        if (state_.scale != 0) {
            dx = wrap16(dx * state_.scale) / 4;
            dy = wrap16(dy * state_.scale) / 4;
        }
        int fracX = state_.fracX, fracY = state_.fracY;
        if (state_.angleSet) {
            const float fx = static_cast<float>(dx), fy = static_cast<float>(dy);
            const float rx = fx * state_.rotCos + fy * state_.rotSinX;
            const float ry = fy * state_.rotCos + fx * state_.rotSinY;
            dx = rotatedPart(rx, fracX);
            dy = rotatedPart(ry, fracY);
        }
        lineTo(wrap16(static_cast<long long>(screen_.penX()) + dx), wrap16(static_cast<long long>(screen_.penY()) + dy),
               fracX, fracY);
    }

    // Steps 4-6 of every move: draw unless blank, move unless kept.
    void lineTo(int x, int y, int fracX, int fracY) {
        if (!state_.blankNext) screen_.rasterLine(screen_.penX(), screen_.penY(), x, y, screen_.drawingColour());
        if (!state_.keepNext) {
            screen_.setPen(x, y);
            state_.fracX = fracX;
            state_.fracY = fracY;
        }
        state_.blankNext = false;
        state_.keepNext = false;
    }

    // The fill clamps both colours and takes the paint colour as the drawing
    // colour, even when the seed is off the screen and nothing fills.
    void paint() {
        const auto [paintColour, border] = pair();
        screen_.floodFill(paintColour, border);
    }

    Screen& screen_;
    DrawState& state_;
    NotationScanner in_;
};

}  // namespace

void drawStringRefs(Screen& screen, std::string_view text, std::span<const RefValue> refs) {
    if (screen.video().kind != ScreenKind::graphics) illegalFunctionCall("draw string on the text screen");
    Interpreter(screen, text, refs).run();
}

}  // namespace tolimbo
