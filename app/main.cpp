// tolimbo [--window]: the program on a real screen, full screen unless asked.
#include <cstdio>
#include <cstring>

#include "app/program_exit.h"
#include "media/fatal.h"
#include "platform/sdl/sdl_host.h"
#include "play/run_program.h"

int main(int argc, char** argv) {
    tolimbo::SdlHostOptions options;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--window") == 0) {
            options.fullScreen = false;
        } else {
            std::fprintf(stderr, "usage: tolimbo [--window]\n");
            return 2;
        }
    }
    return tolimbo::runOnSdlHost(
        options,
        [](tolimbo::Platform& platform) {
            return tolimbo::runToExit(platform, [](tolimbo::Platform& p) { tolimbo::runProgram(p); });
        },
        // Called on the program thread when the person asks the host to end it.
        [] { tolimbo::endProgram(); });
}
