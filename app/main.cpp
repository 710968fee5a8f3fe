// tolimbo: the program on a real screen, full screen unless asked, with its
// files in the per-user folder.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/instance_lock.h"
#include "app/program_exit.h"
#include "app/user_data.h"
#include "media/fatal.h"
#include "platform/sdl/sdl_host.h"
#include "play/run_program.h"

#ifndef TOLIMBO_VERSION
#define TOLIMBO_VERSION "unknown"
#endif
#ifndef TOLIMBO_INSTALLED_DATA_DIR
#define TOLIMBO_INSTALLED_DATA_DIR ""
#endif

namespace {

// The folder the running program was started from, links resolved: the
// shipped files are found beside it wherever the package put it.
std::string programDirectory() {
    std::error_code error;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::string() : exe.parent_path().string();
}

// Makes and seeds the data folder; false when there is none to work in.
bool prepareDataDirectory(const std::string& directory) {
    const auto shipped =
        tolimbo::findShippedData(tolimbo::shippedDataCandidates(programDirectory(), TOLIMBO_INSTALLED_DATA_DIR));
    if (!shipped) {
        // The program names the file it misses; the folder may be complete already.
        std::error_code error;
        std::filesystem::create_directories(directory, error);
        if (error) {
            std::fprintf(stderr, "tolimbo: cannot make the folder %s (%s)\n", directory.c_str(),
                         error.message().c_str());
            return false;
        }
        return true;
    }
    const std::vector<std::string> problems = tolimbo::seedDataDirectory(*shipped, directory);
    for (const std::string& problem : problems) std::fprintf(stderr, "tolimbo: %s\n", problem.c_str());
    return std::filesystem::is_directory(directory);
}

}  // namespace

int main(int argc, char** argv) {
    const tolimbo::CommandLine line = tolimbo::parseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    if (!line.error.empty()) {
        std::fprintf(stderr, "tolimbo: %s\n%s", line.error.c_str(), tolimbo::usageText().c_str());
        return 2;
    }
    if (line.help) {
        std::fputs(tolimbo::usageText().c_str(), stdout);
        return 0;
    }
    if (line.version) {
        std::printf("tolimbo %s\n", TOLIMBO_VERSION);
        return 0;
    }

    const std::string directory = line.dataDir.empty()
                                      ? tolimbo::userDataDirectory(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"))
                                      : line.dataDir;
    if (directory.empty()) {
        std::fprintf(stderr, "tolimbo: no home folder to keep the settings in; give one with --data-dir DIR\n");
        return 1;
    }
    if (!prepareDataDirectory(directory)) return 1;

    tolimbo::InstanceLock lock(tolimbo::instanceLockPath(std::getenv("XDG_RUNTIME_DIR"), directory));
    if (lock.state() == tolimbo::InstanceLock::State::heldByAnother) {
        std::fprintf(stderr, "tolimbo: already running\n");
        return 1;
    }
    if (lock.state() == tolimbo::InstanceLock::State::failed) {
        std::fprintf(stderr, "tolimbo: cannot check for another start (%s)\n", lock.failure().c_str());
    }

    tolimbo::SdlHostOptions options;
    options.fullScreen = !line.window;
    options.display = line.display < 0 ? 0 : line.display;
    options.directory = directory;
    return tolimbo::runOnSdlHost(
        options,
        [](tolimbo::Platform& platform) {
            return tolimbo::runToExit(platform, [](tolimbo::Platform& p) { tolimbo::runProgram(p); });
        },
        // Called on the program thread when the person asks the host to end it.
        [] { tolimbo::endProgram(); });
}
