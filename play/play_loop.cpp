/*
 * Runs the play of levels 1-5: each cycle drains the input left from drawing, resets the word line
 * to 16-pixel glyphs centred at x 159, y 155, waits for a fresh event, and passes it to
 * dispatchEvent. The loop returns only when dispatch asks for the parents' controls.
 */
#include "play/play_loop.h"

#include "media/draw_string.h"
#include "state/mouse.h"
#include "state/input_polling.h"
#include "play/key_dispatch.h"

namespace tolimbo {

InputEvent takeInputAfterDrawing(Program& program) {
    InputEvent event;
    do {
        pollInput(program.platform, program.options.mouseFlag, event);
    } while (event.kind == kOrdinaryKey || event.kind == kRightButton || event.kind == kLeftButton);
    return event;
}

void playLoop(Program& program) {
    PlayState& play = program.play;
    Platform& platform = program.platform;
    const bool mouse = program.options.mouseFlag == option::mousePresent;
    for (;;) {
        InputEvent event = takeInputAfterDrawing(program);
        drawString(program.screen, "s4");
        play.glyphSize = 16;
        play.wordX = 159;
        play.wordY = 155;
        play.highlightLetter = kNoHighlight;
        // An extended key kept from drawing is dispatched at once, without waiting.
        if (event.kind != kExtendedKey) {
            // The pointer shows only while the loop waits, never while it draws.
            if (mouse) showMousePointer(platform.mouse);
            waitInput(platform, program.options.mouseFlag, event);
            if (mouse) hideMousePointer(platform.mouse);
        }
        if (dispatchEvent(program, event) == LoopStep::parentsControls) return;
    }
}

}  // namespace tolimbo
