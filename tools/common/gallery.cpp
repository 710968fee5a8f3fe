#include "tools/common/gallery.h"

#include <filesystem>
#include <fstream>

#include "media/draw_string.h"
#include "media/glyphs.h"
#include "parents/personal_words_file.h"
#include "pictures/picture_dispatch.h"
#include "platform/headless/headless_host.h"
#include "state/graphics_screen.h"
#include "pictures/word_display.h"
#include "play/word_lists.h"
#include "tools/common/glyph_sheet.h"
#include "tools/common/hand_sheet.h"
#include "tools/common/png_writer.h"

namespace tolimbo {

namespace {

namespace fs = std::filesystem;

// A family for the pictures that use the personal entries.
const char* const kSampleEntries[25] = {
    "Ann", "Marie", "Lee", "Mary", "Tom", "Sue", "Ben", "Bob", "Jane", "Rose", "F", "5", "Max",
    "M", "", "", "", "", "5551234", "Rex", "Kitty", "Boston", "MA", "June", "12",
};

// One program on its own host, as at the start of a run at level 5: every
// picture starts from the state a child's run would give it.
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

std::vector<std::string> writeGallery(const std::string& directory) {
    const fs::path dir = directory;
    std::vector<std::string> failed;
    auto save = [&](const VideoMemory& video, const std::string& name) {
        if (!writeScreenPng(video, (dir / name).string())) failed.push_back(name);
    };

    if (!writeGlyphSheet((dir / "glyphs.png").string())) failed.push_back("glyphs.png");
    for (const auto& [name, scale] : {std::pair{"hands.png", 1}, std::pair{"hands-3x.png", 3}})
        if (!writeBuiltHandSheet((dir / name).string(), scale)) failed.push_back(name);

    const char* const caseNames[3] = {"upper", "both", "lower"};
    std::vector<Shot> letters[3];
    for (int caseMode = 0; caseMode < 3; ++caseMode) {
        for (int letter = 0; letter < 26; ++letter) {
            Session s(caseMode);
            s.program.options.level = 1;
            showLetterScreen(canvasOf(s.program), letter, s.program.options.fingerSpellOn);
            std::string name =
                std::string("letter-") + caseNames[caseMode] + "-" + static_cast<char>('a' + letter) + ".png";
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
            play.highlightLetter = letter == kLetterX ? kLetterX : kNoHighlight;
            drawWordCentred(canvasOf(s.program));
            showWordPicture(s.program, letter, static_cast<int>(k) + 1);
            std::string name = std::string(1, static_cast<char>('a' + letter)) + twoDigits(static_cast<int>(k) + 1) +
                               "-" + fileWord(list[k].word) + ".png";
            save(s.host.video, name);
            const bool drawn = list[k].drawn();
            words.push_back({name, std::string(list[k].word) + (drawn ? "" : " (no picture yet)")});
        }
    }

    std::ofstream html(dir / "index.html");
    html << "<!doctype html>\n<meta charset=\"utf-8\">\n<title>Tolimbo gallery</title>\n"
            "<style>body{background:#222;color:#ddd;font-family:sans-serif}"
            ".sheet{display:flex;flex-wrap:wrap;gap:8px}figure{margin:0}"
            "img{width:320px;image-rendering:pixelated}figcaption{text-align:center}</style>\n"
            "<h1>Tolimbo gallery</h1>\n<h2>Glyphs</h2>\n<img src=\"glyphs.png\" style=\"width:auto\">\n"
            "<h2>Finger-spelling hands</h2>\n<img src=\"hands.png\" style=\"width:auto\">\n";
    for (int caseMode = 0; caseMode < 3; ++caseMode)
        section(html, std::string("Level 1, ") + caseNames[caseMode] + " case", letters[caseMode]);
    section(html, "Words at level 5", words);
    if (!html.flush()) failed.push_back("index.html");
    return failed;
}

}  // namespace tolimbo
