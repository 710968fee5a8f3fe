/*
 * Gathers references to the program's members into the views pictures draw with; neither view may
 * outlive the Program it came from.
 */
#include "pictures/canvas.h"

#include "state/program.h"

namespace tolimbo {

Canvas canvasOf(Program& program) {
    return Canvas{program.screen,       program.tunes,       program.play,
                  program.zones,        program.imageBuffers, program.upperWidths,
                  program.lowerWidths,  program.options.caseMode};
}

PictureInputs inputsOf(const Program& program) { return PictureInputs{program.options, program.personal}; }

}  // namespace tolimbo
