// tolimbo-gallery DIR: PNGs of what the child sees, for review, with an
// index.html contact sheet. Pictures fill in as their routines land.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "media/draw_string.h"
#include "media/fatal.h"
#include "media/glyphs.h"
#include "parents/personal_words_file.h"
#include "pictures/picture_dispatch.h"
#include "platform/headless/headless_host.h"
#include "play/graphics_screen.h"
#include "play/word_display.h"
#include "play/word_lists.h"
#include "tools/common/png_writer.h"

namespace fs = std::filesystem;
using namespace tolimbo;

namespace {

// A family for the pictures that use the personal entries.
const char* const kSampleEntries[25] = {
    "Ann", "Marie", "Lee", "Mary", "Tom", "Sue", "Ben", "Bob", "Jane", "Rose", "F", "5", "Max",
    "M", "", "", "", "", "5551234", "Rex", "Kitty", "Boston", "MA", "June", "12",
};

// One program on its own host, as at the start of a run at level 5.
struct Session {
    HeadlessHost host;
    Program program{host.platform()};
    explicit Session(int caseMode) {
        buildWordTable(program.words);
        program.upperWidths = kUpperWidths;
        program.lowerWidths = kLowerWidths;
        Options& o = program.options;
        o.level = 5;
        o.caseMode = caseMode;
        o.escapeMode = 2;
        o.wordsLimit = 999;
        o.picturesOn = 1;
        o.songsOn = 1;
        for (int n = 1; n <= 25; ++n) personalEntry(program.personal, n) = kSampleEntries[n - 1];
        program.personal.personalInitials = personalInitials(program.personal);
        enterGraphicsScreen(program);
        drawString(program.screen, "s4");
    }
};

std::string fileWord(std::string_view word) {
    std::string out;
    for (char c : word) out += c == ' ' ? '_' : c;
    return out;
}

std::string twoDigits(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

// The glyphs of both cases, each enlarged twice on a cell as wide as its advance,
// with the cell outlined so a glyph leaving it shows.
bool glyphSheet(const std::string& path) {
    constexpr int kCellW = 56, kCellH = 60, kPerRow = 10, kScale = 2, kOrigin = 8;
    const int width = kPerRow * kCellW * kScale;
    const int height = 6 * kCellH * kScale;
    std::vector<std::uint8_t> rgb(static_cast<std::size_t>(width * height * 3), 0);
    for (int lower = 0; lower < 2; ++lower) {
        for (int index = 0; index < 30; ++index) {
            Session s(lower);
            drawString(s.program.screen, "bm=,=", kOrigin, kOrigin);
            drawGlyph(s.program.screen, index, 16, lower ? 2 : 1, lower == 1);
            int advance = (lower ? kLowerWidths : kUpperWidths)[static_cast<std::size_t>(index)];
            int cellX = (index % kPerRow) * kCellW, cellY = (lower * 3 + index / kPerRow) * kCellH;
            for (int y = 0; y < kCellH; ++y)
                for (int x = 0; x < kCellW; ++x) {
                    std::uint32_t colour = graphicsRgb(s.host.video, s.host.video.pixel(x, y));
                    bool inCell = x >= kOrigin && x < kOrigin + advance && y >= kOrigin && y < kOrigin + 48;
                    bool edge = inCell && (x == kOrigin || x == kOrigin + advance - 1 || y == kOrigin ||
                                           y == kOrigin + 31 || y == kOrigin + 47);
                    if (s.host.video.pixel(x, y) == 0 && edge) colour = 0x404040;
                    for (int dy = 0; dy < kScale; ++dy)
                        for (int dx = 0; dx < kScale; ++dx) {
                            std::size_t i = static_cast<std::size_t>(((cellY + y) * kScale + dy) * width +
                                                                     (cellX + x) * kScale + dx) * 3;
                            rgb[i] = static_cast<std::uint8_t>(colour >> 16);
                            rgb[i + 1] = static_cast<std::uint8_t>(colour >> 8);
                            rgb[i + 2] = static_cast<std::uint8_t>(colour);
                        }
                }
        }
    }
    return writeRgbPng(path, width, height, rgb);
}

struct Shot {
    std::string file;
    std::string caption;
};

void section(std::ofstream& html, const std::string& title, const std::vector<Shot>& shots) {
    html << "<h2>" << title << "</h2>\n<div class=\"sheet\">\n";
    for (const Shot& s : shots)
        html << "<figure><img src=\"" << s.file << "\"><figcaption>" << s.caption << "</figcaption></figure>\n";
    html << "</div>\n";
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: tolimbo-gallery DIR\n";
        return 2;
    }
    const fs::path dir = argv[1];
    std::error_code ec;
    fs::create_directories(dir, ec);
    if (!fs::is_directory(dir)) {
        std::cerr << "tolimbo-gallery: cannot make " << dir << "\n";
        return 2;
    }
    int failures = 0;
    auto save = [&](const VideoMemory& video, const std::string& name) {
        if (!writeScreenPng(video, (dir / name).string())) {
            std::cerr << "tolimbo-gallery: cannot write " << name << "\n";
            ++failures;
        }
    };

    try {
        if (!glyphSheet((dir / "glyphs.png").string())) ++failures;

        const char* const caseNames[3] = {"upper", "both", "lower"};
        std::vector<Shot> letters[3];
        for (int caseMode = 0; caseMode < 3; ++caseMode) {
            for (int letter = 0; letter < 26; ++letter) {
                Session s(caseMode);
                s.program.options.level = 1;
                showLetterScreen(s.program, letter);
                std::string name = std::string("letter-") + caseNames[caseMode] + "-" +
                                   static_cast<char>('a' + letter) + ".png";
                save(s.host.video, name);
                letters[caseMode].push_back({name, std::string(1, static_cast<char>('A' + letter))});
            }
        }

        std::vector<Shot> words;
        for (int letter = 0; letter < 26; ++letter) {
            const auto& list = pictureTable[static_cast<std::size_t>(letter)];
            for (std::size_t k = 0; k < list.size(); ++k) {
                Session s(1);
                PlayState& play = s.program.play;
                // The level-5 screen of word k: the word at the bottom, then its picture.
                play.currentWord = std::string(list[k].word);
                play.highlightLetter = letter == kLetterX ? kLetterX : 99;
                drawWordCentred(s.program);
                showWordPicture(s.program, letter, static_cast<int>(k) + 1);
                std::string name = std::string(1, static_cast<char>('a' + letter)) + twoDigits(static_cast<int>(k) + 1) +
                                   "-" + fileWord(list[k].word) + ".png";
                save(s.host.video, name);
                bool drawn = list[k].routine != nullptr || list[k].numberMode >= 0;
                words.push_back({name, std::string(list[k].word) + (drawn ? "" : " (no picture yet)")});
            }
        }

        std::ofstream html(dir / "index.html");
        html << "<!doctype html>\n<meta charset=\"utf-8\">\n<title>Tolimbo gallery</title>\n"
                "<style>body{background:#222;color:#ddd;font-family:sans-serif}"
                ".sheet{display:flex;flex-wrap:wrap;gap:8px}figure{margin:0}"
                "img{width:320px;image-rendering:pixelated}figcaption{text-align:center}</style>\n"
                "<h1>Tolimbo gallery</h1>\n<h2>Glyphs</h2>\n<img src=\"glyphs.png\" style=\"width:auto\">\n";
        for (int caseMode = 0; caseMode < 3; ++caseMode)
            section(html, std::string("Level 1, ") + caseNames[caseMode] + " case", letters[caseMode]);
        section(html, "Words at level 5", words);
        if (!html.flush()) ++failures;
    } catch (const ProgramExit& exit) {
        std::cerr << "tolimbo-gallery: " << exit.message << (exit.file.empty() ? "" : ": " + exit.file) << "\n";
        return 1;
    }
    return failures == 0 ? 0 : 1;
}
