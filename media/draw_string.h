#pragma once
// The draw-string notation: a turtle-style vector language in which the big
// letters, the pictures and many pen moves are written.
//
// A value reference is written `=` in the text and takes the next value handed
// to drawString, in order: drawString(screen, "bm=,=;c=", x, y, colour).
#include <initializer_list>
#include <span>
#include <string_view>
#include <vector>

#include "media/screen.h"

namespace tolimbo {

// The value of one reference: a 16-bit integer or a single-precision real of the caller.
struct RefValue {
    double value = 0;
    bool real = false;
    RefValue(int v) : value(v) {}
    RefValue(short v) : value(v) {}
    RefValue(long v) : value(static_cast<double>(v)) {}
    RefValue(float v) : value(v), real(true) {}
    RefValue(double v) : value(v), real(true) {}
};

void drawStringRefs(Screen& screen, std::string_view text, std::span<const RefValue> refs);

inline void drawString(Screen& screen, std::string_view text) { drawStringRefs(screen, text, {}); }

template <class... Values>
void drawString(Screen& screen, std::string_view text, Values... values) {
    const RefValue refs[] = {RefValue(values)...};
    drawStringRefs(screen, text, std::span<const RefValue>(refs, sizeof...(Values)));
}

}  // namespace tolimbo
