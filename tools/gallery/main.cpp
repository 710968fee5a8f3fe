// tolimbo-gallery [--personal FILE] DIR: PNGs of what the child sees, for
// review, with an index.html contact sheet. The personal words come from FILE
// (personal.kbx format), by default the sample family kept beside this tool.
#include <filesystem>
#include <iostream>
#include <string>

#include "media/fatal.h"
#include "tools/common/gallery.h"

int main(int argc, char** argv) {
    std::string personal = TOLIMBO_SAMPLE_PERSONAL;
    std::filesystem::path dir;
    int i = 1;
    if (argc == 4 && std::string(argv[1]) == "--personal") {
        personal = argv[2];
        i = 3;
    }
    if (argc != i + 1 || argv[i][0] == '-') {
        std::cerr << "usage: tolimbo-gallery [--personal FILE] DIR\n";
        return 2;
    }
    dir = argv[i];
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (!std::filesystem::is_directory(dir)) {
        std::cerr << "tolimbo-gallery: cannot make " << dir << "\n";
        return 2;
    }
    try {
        const tolimbo::PersonalEntries family = tolimbo::readPersonalFile(personal);
        const auto failed = tolimbo::writeGallery(dir.string(), family);
        for (const auto& name : failed) std::cerr << "tolimbo-gallery: cannot write " << name << "\n";
        return failed.empty() ? 0 : 1;
    } catch (const tolimbo::ProgramExit& exit) {
        std::cerr << "tolimbo-gallery: " << exit.message << (exit.file.empty() ? "" : ": " + exit.file) << "\n";
        return 1;
    }
}
