#pragma once
// The one way the program ends early: the end of play (exit code 0) and fatal
// errors unwind to the entry point as a ProgramExit. Nothing else throws.
#include <string>

namespace tolimbo {

struct ProgramExit {
    int code = 0;          // 0: the program ended normally
    std::string message;   // the fatal message shown to the person ("File not found")
    std::string file;      // the file concerned, when there is one
};

[[noreturn]] inline void fatalError(std::string message, std::string file = {}) {
    throw ProgramExit{1, std::move(message), std::move(file)};
}
[[noreturn]] inline void illegalFunctionCall(std::string detail = {}) {
    throw ProgramExit{1, "Illegal function call", std::move(detail)};
}
[[noreturn]] inline void endProgram() { throw ProgramExit{0, {}, {}}; }

}  // namespace tolimbo
