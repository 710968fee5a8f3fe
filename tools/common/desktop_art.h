#pragma once
// The pictures a desktop shows for the program, drawn by the program's own
// code: the menu icon (its big letters) and the screenshots of the software
// centre (its screens, enlarged).
#include <cstdint>
#include <string>
#include <vector>

namespace tolimbo {

// The icon at size x size pixels, 4 bytes a pixel (RGB and alpha), row by row:
// a big cyan "A" and magenta "a" on the black screen, its corners rounded.
std::vector<std::uint8_t> drawIcon(int size);

// Writes DIR/NxN/apps/NAME.png for each size, as the hicolor theme lays
// icons out. Returns the files it could not write.
std::vector<std::string> writeIcons(const std::string& dir, const std::string& name, const std::vector<int>& sizes);

// Writes the screenshots the AppStream metainfo names into DIR (word-apple.png,
// letter-b.png, word-house.png), each screen enlarged `scale` times, pixel for
// pixel. Returns the files it could not write.
std::vector<std::string> writeScreenshots(const std::string& dir, int scale);

}  // namespace tolimbo
