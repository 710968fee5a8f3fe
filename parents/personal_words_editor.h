#pragma once
// The personal-words editor (Alt-C): the 25 entries on a text screen, changed
// one at a time and kept only when the parent saves.

namespace tolimbo {

struct Program;

// mode 1 only loads personal.kbx; mode 2 runs the editor. Both start from the
// text screen cleared in blue on light grey.
void runPersonalWordsEditor(Program& program, int mode);

}  // namespace tolimbo
