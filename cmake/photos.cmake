# tolimbo-picture reads parents' photos: PNG through libpng, JPEG through libjpeg(-turbo).
find_package(JPEG REQUIRED)
target_link_libraries(tools_common PUBLIC JPEG::JPEG)
