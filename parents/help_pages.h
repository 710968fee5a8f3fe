#pragma once
// The two parents' help pages: levels and the keys of the program on page 1,
// the options on page 2. Both leave the last extended key's code in request.
#include <optional>

#include "parents/option_change.h"

namespace tolimbo {

struct Program;

enum class HelpExit { leave, toPage1, toPage2 };

// The changes the plain keys make: page 1 compares exactly ("1"-"6"); page 2
// is given the key already upper-cased ("P", "N", "U", ...).
std::optional<OptionChange> helpPage1Choice(int key);
std::optional<OptionChange> helpPage2Choice(int key);

// Each shows its page and acts on keys until the page is left: leave (E, or
// Alt-Q / Alt-E on page 1) or the other page (PgDn / PgUp).
HelpExit runHelpPage1(Program& program);
HelpExit runHelpPage2(Program& program);

}  // namespace tolimbo
