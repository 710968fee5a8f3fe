#pragma once
// Sheets of the figure builder's parts and poses for the gallery.
#include <span>

#include "pictures/canvas.h"

namespace tolimbo {

struct FigureSheet {
    const char* file;     // the PNG's name in the gallery
    const char* caption;
    void (*draw)(Canvas);  // draws the sheet on a cleared screen
};

std::span<const FigureSheet> figureSheets();

}  // namespace tolimbo
