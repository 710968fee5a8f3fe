/*
 * Runs the parents' controls as a small state machine: each screen method returns the next Step,
 * and run() loops until a step returns done. Every step reads and writes the request through one
 * reference to program.play.request, which is the result the caller sees. A status screen's
 * extended key becomes a new request and is dispatched again, so Alt commands can follow one
 * another. The child's menu may lead to help or to quitting, which saves the options first.
 * Whether any text screen was drawn decides if a plain resume must prompt again.
 */
#include "parents/parents_controls.h"

#include "parents/alt_commands.h"
#include "parents/child_menu.h"
#include "parents/help_pages.h"
#include "parents/options_file.h"
#include "parents/personal_words_editor.h"
#include "parents/status_screen.h"
#include "state/program.h"

namespace tolimbo {

namespace {

enum class Step { dispatch, status, menu, help1, help2, done };

// One pass of the parents' controls, as a loop over its screens.
class ControlsRun {
public:
    // request_ aliases program.play.request, so each change made here is left for the caller
    // without a copy back.
    explicit ControlsRun(Program& program) : program_(program), request_(program.play.request) {}

    void run(Step step) {
        while (step != Step::done) {
            switch (step) {
                case Step::dispatch: step = dispatch(); break;
                case Step::status: step = status(); break;
                case Step::menu: step = menu(); break;
                case Step::help1: step = help(runHelpPage1(program_)); break;
                case Step::help2: step = help(runHelpPage2(program_)); break;
                case Step::done: break;
            }
        }
    }

private:
    Step dispatch() {
        if (escapeAllowed_ && request_ == request::escape) return Step::menu;
        if (request_ == scan::altH || request_ == scan::altF1) {
            textScreenShown_ = true;
            return Step::help1;
        }
        applyAltCommand(program_);
        if (request_ > request::endSaved) return Step::status;  // a setting changed (or the editor ran): show it
        // A key without a command: nothing shown means the play screen is intact.
        if (request_ == request::resume && textScreenShown_) request_ = request::promptAgain;
        return Step::done;
    }

    Step status() {
        textScreenShown_ = true;
        KeyEntry key = showStatusScreen(program_);
        if (!key.extended) return Step::done;
        request_ = key.code;
        escapeAllowed_ = false;  // an extended key's scan code is never Escape
        return Step::dispatch;
    }

    Step menu() {
        Options& options = program_.options;
        // Kept so that picking the Quit row, which sets level 7, leaves the previous level in the
        // options that quitting then saves.
        const int levelBefore = options.level;
        int result = runChildMenu(program_);
        if (options.level == 7) {  // the arrow on "Quit" counts as quitting
            options.level = levelBefore;
            result = menu_result::quit;
        }
        if (result == menu_result::help) {
            textScreenShown_ = true;
            return Step::help1;
        }
        if (result == menu_result::quit) {
            saveOptions(program_.platform.files, options);
            request_ = request::end;
        }
        return Step::done;
    }

    Step help(HelpExit exit) {
        switch (exit) {
            case HelpExit::toPage1: return Step::help1;
            case HelpExit::toPage2: return Step::help2;
            case HelpExit::leave: break;
        }
        return Step::done;
    }

    Program& program_;
    int& request_;
    bool textScreenShown_ = false;
    bool escapeAllowed_ = true;
};

}  // namespace

void runParentsControls(Program& program, int mode) {
    ControlsRun run(program);
    if (mode == 1) {
        loadOptions(program.platform.files, program.options);
        runPersonalWordsEditor(program, 1);
        // At start-up the escape option chooses the first screen: the child's menu when it is
        // escapeMenu, otherwise the status screen.
        run.run(program.options.escapeMode == option::escapeMenu ? Step::menu : Step::status);
    } else {
        run.run(Step::dispatch);
    }
}

}  // namespace tolimbo
