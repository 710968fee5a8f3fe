/*
 * Turns the arguments after the program's name into a CommandLine in one pass from left to right,
 * and supplies the usage text. Options are matched by exact name. The two that take a value accept
 * it after '=' or as the next argument. Parsing stops at the first problem, whose message goes
 * into the error field; fields set before it keep their values.
 */
#include "app/command_line.h"

#include <charconv>

namespace tolimbo {

namespace {

// Only plain decimal digits filling the whole text pass: "2" gives 2, while "", "+1", "1x", "-1"
// and a number too large for int fail and leave display untouched.
bool parseDisplay(const std::string& text, int& display) {
    int value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end || value < 0) return false;
    display = value;
    return true;
}

}  // namespace

CommandLine parseCommandLine(const std::vector<std::string>& args) {
    CommandLine line;
    // Any branch that sets an error ends the loop here, including the unknown-argument case, which
    // has no break of its own.
    for (std::size_t i = 0; i < args.size() && line.error.empty(); ++i) {
        const std::string& arg = args[i];
        // Both "--data-dir DIR" and "--data-dir=DIR", as most programs take them.
        std::string name = arg, value;
        bool inlineValue = false;
        // Only an argument starting with "--" is split, at its first '='. For example,
        // "--display=1" gives name "--display" and value "1", while "-h=1" stays whole and is
        // reported as unknown.
        if (const auto eq = arg.find('='); arg.rfind("--", 0) == 0 && eq != std::string::npos) {
            name = arg.substr(0, eq);
            value = arg.substr(eq + 1);
            inlineValue = true;
        }
        const bool takesValue = name == "--data-dir" || name == "--display";
        if (!takesValue && inlineValue) {
            line.error = "option " + name + " takes no value";
            break;
        }
        if (takesValue && !inlineValue) {
            if (i + 1 >= args.size()) {
                line.error = "option " + name + " needs a value";
                break;
            }
            // The next argument is taken whatever it looks like, so "--data-dir --window" names a
            // folder called "--window".
            value = args[++i];
        }
        if (name == "-h" || name == "--help") {
            line.help = true;
        } else if (name == "-V" || name == "--version") {
            line.version = true;
        } else if (name == "--window") {
            line.window = true;
        } else if (name == "--data-dir") {
            if (value.empty()) line.error = "option --data-dir needs a folder";
            line.dataDir = value;
        } else if (name == "--display") {
            if (!parseDisplay(value, line.display)) line.error = "--display takes a monitor number (0, 1, ...)";
        } else {
            line.error = "unknown argument " + arg;
        }
    }
    return line;
}

std::string usageText() {
    return "usage: tolimbo [--window] [--display N] [--data-dir DIR]\n"
           "Letters and words for young children, full screen.\n"
           "\n"
           "  --window        in a window instead of full screen\n"
           "  --display N     full screen on monitor N (0 is the first)\n"
           "  --data-dir DIR  keep the settings and words in DIR instead of the\n"
           "                  per-user folder ($XDG_DATA_HOME/tolimbo, else\n"
           "                  ~/.local/share/tolimbo); a missing file is copied\n"
           "                  there from the shipped defaults\n"
           "  -h, --help      show this help\n"
           "  -V, --version   show the version\n"
           "\n"
           "In the program: Alt-H the parents' help screens, Alt-C the child's own\n"
           "words, Alt-E save and end, Alt-Q end.\n";
}

}  // namespace tolimbo
