#include "parents/parents_controls.h"

#include "parents/alt_commands.h"
#include "parents/options_file.h"
#include "parents/personal_words_file.h"
#include "play/program.h"

namespace tolimbo {

void runParentsControls(Program& program, int mode) {
    Files& files = program.platform.files;
    int& request = program.play.request;
    if (mode == 1) {
        loadOptions(files, program.options);
        loadPersonalWords(files, program.personal);
        return;
    }
    if (request == 27 || request == scan::altH || request == scan::altF1) return;
    applyAltCommand(program);
}

}  // namespace tolimbo
