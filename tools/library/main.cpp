// tolimbo-library create|list|extract: picture libraries (.GXL) made and read.
#include <iostream>

#include "tools/common/library_tool.h"

int main(int argc, char** argv) {
    return tolimbo::runLibraryTool({argv + 1, argv + argc}, std::cout, std::cerr);
}
