// tolimbo-gallery [--personal FILE] [--time HH:MM:SS] DIR: PNGs of what the
// child sees, for review, with an index.html contact sheet. The personal words
// come from FILE (personal.kbx format), by default the sample family kept
// beside this tool; the clock shows HH:MM:SS, by default 10:00:00.
#include <filesystem>
#include <iostream>
#include <string>

#include "media/fatal.h"
#include "tools/common/gallery.h"

int main(int argc, char** argv) {
    std::string personal = TOLIMBO_SAMPLE_PERSONAL;
    tolimbo::TimeOfDay clock{10, 0, 0, 0};
    std::filesystem::path dir;
    int i = 1;
    bool usable = true;
    for (; usable && i + 1 < argc; i += 2) {
        const std::string option = argv[i];
        if (option == "--personal") {
            personal = argv[i + 1];
        } else if (option == "--time") {
            const auto time = tolimbo::parseTimeOfDay(argv[i + 1]);
            usable = time.has_value();
            if (usable) clock = *time;
        } else {
            break;
        }
    }
    if (!usable || argc != i + 1 || argv[i][0] == '-') {
        std::cerr << "usage: tolimbo-gallery [--personal FILE] [--time HH:MM:SS] DIR\n";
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
        const auto failed = tolimbo::writeGallery(dir.string(), family, clock);
        for (const auto& name : failed) std::cerr << "tolimbo-gallery: cannot write " << name << "\n";
        return failed.empty() ? 0 : 1;
    } catch (const tolimbo::ProgramExit& exit) {
        std::cerr << "tolimbo-gallery: " << exit.message << (exit.file.empty() ? "" : ": " + exit.file) << "\n";
        return 1;
    }
}
