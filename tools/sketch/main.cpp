// tolimbo-sketch: runs a sketch script on a cleared graphics screen and shows
// where the pen and the drawing colour ended, optionally writing the screen.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "media/screen.h"
#include "platform/headless/headless_host.h"
#include "tools/common/png_writer.h"
#include "tools/common/sketch_script.h"

namespace {

int usage() {
    std::cerr << "usage: tolimbo-sketch [-o FILE.png] [--raw FILE.idx] [SCRIPT]\n"
                 "Runs SCRIPT (standard input when none is named), one statement a line:\n";
    // The help lists every statement's usage straight from the statement table.
    for (const tolimbo::SketchStatement& s : tolimbo::sketchStatements()) std::cerr << "  " << s.usage << '\n';
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::string pngPath, rawPath, scriptPath;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // -o and --raw take the next word; given last, they fall through and print the usage
        // because they start with '-'.
        if ((arg == "-o" || arg == "--raw") && i + 1 < argc) {
            (arg == "-o" ? pngPath : rawPath) = argv[++i];
        } else if (arg == "-h" || arg == "--help" || (arg.size() > 1 && arg[0] == '-') || !scriptPath.empty()) {
            return usage();
        } else {
            scriptPath = arg;
        }
    }

    std::ostringstream script;
    // With no script named, the whole of standard input is read as the script.
    if (scriptPath.empty()) {
        script << std::cin.rdbuf();
    } else {
        std::ifstream in(scriptPath, std::ios::binary);
        if (!in) {
            std::cerr << "tolimbo-sketch: cannot read " << scriptPath << '\n';
            return 1;
        }
        script << in.rdbuf();
    }

    tolimbo::HeadlessHost host;
    tolimbo::Screen screen(host.platform());
    tolimbo::SketchContext context(screen);
    // Every script starts from the same cleared screen with the same colours, so its results can
    // be repeated.
    tolimbo::startSketchScreen(screen);
    const tolimbo::SketchResult result = tolimbo::runSketch(context, script.str());

    // What was drawn before a failing line is still written: it shows where it went wrong.
    int status = 0;
    if (result.line != 0) {
        std::cerr << (scriptPath.empty() ? "<stdin>" : scriptPath) << ':' << result.line << ": " << result.message
                  << '\n';
        status = 1;
    }
    // The pen and colour are reported even after a failing line.
    std::cout << "pen " << screen.penX() << ' ' << screen.penY() << '\n'
              << "colour " << screen.drawingColour() << '\n';
    // The PNG and raw outputs are independent; each failure sets status 1 without stopping the
    // other.
    if (!pngPath.empty() && !tolimbo::writeScreenPng(host.video, pngPath)) {
        std::cerr << "tolimbo-sketch: cannot write " << pngPath << '\n';
        status = 1;
    }
    if (!rawPath.empty() && !tolimbo::writeRawPixels(host.video, rawPath)) {
        std::cerr << "tolimbo-sketch: cannot write " << rawPath << '\n';
        status = 1;
    }
    return status;
}
