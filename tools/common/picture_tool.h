#pragma once
// tolimbo-picture PHOTO WORD [-o DIR]: a parent's photo (PNG or JPEG) as the
// picture file of a personal word, written as DIR/BASENAME.p11 (DIR: here).
#include <iosfwd>
#include <string>
#include <vector>

namespace tolimbo {

// Returns the exit status: 0 written, 1 failed (nothing written), 2 usage.
int runPictureTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace tolimbo
