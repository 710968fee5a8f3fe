#pragma once
// Picture libraries for tests, made by tolimbo-library's own code from member
// files written into a test directory: fixtures are built, never hand-edited.
#include <filesystem>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/temp_dir.h"
#include "tools/common/library_tool.h"
#include "tools/common/pcx_writer.h"

namespace tolimbo::testing {

using Members = std::vector<std::pair<std::string, std::string>>;  // file name, bytes

// Writes the members into dir/members and the library to dir/library; returns
// the library's bytes.
inline std::string makeLibrary(const TempDir& dir, const std::string& library, const Members& members) {
    std::filesystem::create_directories(dir.path() / "members");
    std::vector<std::string> args = {"create", (dir.path() / library).string()};
    for (const auto& [name, bytes] : members) {
        dir.write("members/" + name, bytes);
        args.push_back((dir.path() / "members" / name).string());
    }
    std::ostringstream out, err;
    EXPECT_EQ(runLibraryTool(args, out, err), 0) << err.str();
    return dir.read(library);
}

// A small image whose every pixel tells where it is: colour (x + 2y) mod 3 + 1.
inline PcxPicture patternPicture(int width, int height, int shift = 0) {
    PcxPicture p;
    p.width = width;
    p.height = height;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) p.pixels.push_back(static_cast<std::uint8_t>((x + 2 * y + shift) % 3 + 1));
    return p;
}

// One member per letter of `letters`, named letter + extension, each a
// pattern shifted by its letter so that hands can be told apart.
inline Members handMembers(const std::string& letters, const std::string& extension, int width, int height) {
    Members members;
    for (char c : letters)
        members.push_back({std::string(1, c) + extension, encodePcx(patternPicture(width, height, c - 'A'))});
    return members;
}

}  // namespace tolimbo::testing
