// tolimbo-art: the desktop's pictures of the program, drawn at build time:
// the menu icons in the hicolor layout and the software centre's screenshots.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "tools/common/desktop_art.h"

int main(int argc, char** argv) {
    const std::string usage =
        "usage: tolimbo-art icons DIR NAME SIZE...  (writes DIR/SIZExSIZE/apps/NAME.png)\n"
        "       tolimbo-art screenshots DIR            (the metainfo's screenshots, enlarged 3 times)\n";
    // Both commands need a command word and a directory, so fewer than two arguments is a usage
    // error, with exit status 2 as for every bad command line.
    if (argc < 3) {
        std::fputs(usage.c_str(), stderr);
        return 2;
    }
    const std::string what = argv[1], dir = argv[2];
    std::vector<std::string> failed;
    // Icons also need the name in argv[3] and at least one size, so argc must exceed 4.
    if (what == "icons" && argc > 4) {
        std::vector<int> sizes;
        for (int i = 4; i < argc; ++i) {
            const int size = std::atoi(argv[i]);
            // atoi gives 0 for text that is not a number, so such text fails this range check too.
            if (size < 8 || size > 1024) {
                std::fprintf(stderr, "tolimbo-art: size %s is not 8-1024\n", argv[i]);
                return 2;
            }
            sizes.push_back(size);
        }
        failed = tolimbo::writeIcons(dir, argv[3], sizes);
    } else if (what == "screenshots" && argc == 3) {
        failed = tolimbo::writeScreenshots(dir, 3);
    } else {
        std::fputs(usage.c_str(), stderr);
        return 2;
    }
    for (const std::string& file : failed) std::fprintf(stderr, "tolimbo-art: cannot write %s\n", file.c_str());
    // Status 0 when every file was written and 1 when any was not; usage errors already returned
    // 2.
    return failed.empty() ? 0 : 1;
}
