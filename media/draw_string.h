#pragma once
// The draw-string notation: a turtle-style vector language in which the big
// letters, the pictures and many pen moves are written.
//
// A value reference is written `=` in the text and takes the next value handed
// to drawString, in order: drawString(screen, "bm=,=;c=", x, y, colour).
// RefValue and the lexical rules live in media/notation_scanner.h.
#include <initializer_list>
#include <span>
#include <string_view>
#include <vector>

#include "media/notation_scanner.h"
#include "media/screen.h"

namespace tolimbo {

void drawStringRefs(Screen& screen, std::string_view text, std::span<const RefValue> refs);

inline void drawString(Screen& screen, std::string_view text) { drawStringRefs(screen, text, {}); }

template <class... Values>
void drawString(Screen& screen, std::string_view text, Values... values) {
    const RefValue refs[] = {RefValue(values)...};
    drawStringRefs(screen, text, std::span<const RefValue>(refs, sizeof...(Values)));
}

}  // namespace tolimbo
