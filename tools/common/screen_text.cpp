/*
 * Reads the text screen's characters out as plain lines, one per row with trailing blanks trimmed
 * and no colours, and writes them to a file.
 */
#include "tools/common/screen_text.h"

#include <fstream>

namespace tolimbo {

std::string textScreenCharacters(const VideoMemory& video) {
    std::string text;
    // Any width other than 40 is read as 80, and NUL cells become spaces so the trimming treats
    // them as blank.
    const int width = video.textWidth == 40 ? 40 : 80;
    for (int row = 1; row <= kTextRows; ++row) {
        std::string line;
        for (int column = 1; column <= width; ++column) {
            char c = static_cast<char>(video.cell(row, column).ch);
            line += c == '\0' ? ' ' : c;
        }
        // On an all-blank line find_last_not_of returns npos, and npos + 1 wraps to 0, so the
        // whole line is erased.
        line.erase(line.find_last_not_of(' ') + 1);
        text += line + '\n';
    }
    return text;
}

bool writeTextScreen(const VideoMemory& video, const std::string& path) {
    std::ofstream out(path, std::ios::binary);
    out << textScreenCharacters(video);
    // Success means the stream is still good after flushing, so a file that could not be opened
    // also reports false.
    return static_cast<bool>(out.flush());
}

}  // namespace tolimbo
