// tolimbo-picture PHOTO WORD [-o DIR]: a photo as the picture of a personal word.
#include <iostream>

#include "tools/common/picture_tool.h"

int main(int argc, char** argv) {
    return tolimbo::runPictureTool({argv + 1, argv + argc}, std::cout, std::cerr);
}
