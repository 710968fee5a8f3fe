#pragma once
// tolimbo-library: makes, lists and unpacks picture libraries.
//   create LIB FILE...            members named after the files, in that order
//   list LIB                      one line a member: name, length, offset, date, time
//   extract LIB MEMBER [-o FILE]  the first member matching (? and * allowed);
//                                 written to FILE, or to its own name here
#include <iosfwd>
#include <string>
#include <vector>

namespace tolimbo {

// The tool's work: returns the exit status (0 done, 1 failed, 2 usage).
int runLibraryTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace tolimbo
