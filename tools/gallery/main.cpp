// tolimbo-gallery DIR: PNGs of what the child sees, for review, with an
// index.html contact sheet.
#include <filesystem>
#include <iostream>

#include "media/fatal.h"
#include "tools/common/gallery.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: tolimbo-gallery DIR\n";
        return 2;
    }
    const std::filesystem::path dir = argv[1];
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (!std::filesystem::is_directory(dir)) {
        std::cerr << "tolimbo-gallery: cannot make " << dir << "\n";
        return 2;
    }
    try {
        const auto failed = tolimbo::writeGallery(dir.string());
        for (const auto& name : failed) std::cerr << "tolimbo-gallery: cannot write " << name << "\n";
        return failed.empty() ? 0 : 1;
    } catch (const tolimbo::ProgramExit& exit) {
        std::cerr << "tolimbo-gallery: " << exit.message << (exit.file.empty() ? "" : ": " + exit.file) << "\n";
        return 1;
    }
}
