/*
 * Renders the gallery of screens a child sees. Each picture gets a fresh Session, a headless host
 * with a program set up as at the start of a level-5 run, draws one screen, and saves the host's
 * video memory as a PNG. Word pictures are also played in the window's time: WindowFrames passes
 * frames to a FrameSampler, which thins them into a ScreenAnimation for the GIF, and each word
 * adds a line of timings to times.txt. index.html then captions every picture by section.
 * letterScreen and wordScreen reuse the same setup for the screenshots, and readPersonalFile
 * serves the loader one file through OneFile.
 */
#include "tools/common/gallery.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <utility>

#include "media/draw_string.h"
#include "media/glyphs.h"
#include "parents/personal_words_file.h"
#include "pictures/picture_dispatch.h"
#include "platform/headless/headless_host.h"
#include "state/graphics_screen.h"
#include "pictures/word_display.h"
#include "play/word_lists.h"
#include "tools/common/figure_sheet.h"
#include "tools/common/glyph_sheet.h"
#include "tools/common/frame_sampler.h"
#include "tools/common/hand_sheet.h"
#include "tools/common/png_writer.h"
#include "tools/common/screen_animation.h"
#include "tools/common/window_frames.h"

namespace tolimbo {

namespace {

namespace fs = std::filesystem;

// The one file a personal-words reader is given: `path`, under the name the
// program asks for.
class OneFile : public Files {
public:
    explicit OneFile(std::string path) : path_(std::move(path)) {}
    // Whatever name is asked for maps to the same file.
    std::optional<std::string> lookup(const std::string&) override { return "personal.kbx"; }
    // Reads the whole file on every call, then slices it: an offset at or past the end gives an
    // empty string, and a file that cannot be opened gives nothing.
    std::optional<std::string> read(const std::string&, std::size_t offset, std::size_t limit) override {
        std::ifstream in(path_, std::ios::binary);
        if (!in) return std::nullopt;
        std::string text(std::istreambuf_iterator<char>(in), {});
        return offset >= text.size() ? std::string() : text.substr(offset, limit);
    }
    // Writing, renaming and listing all fail or come back empty, so the reader can only read.
    bool writeAll(const std::string&, const std::string&) override { return false; }
    bool rename(const std::string&, const std::string&) override { return false; }
    std::vector<std::string> list(const std::string&) override { return {}; }

private:
    std::string path_;
};

// The personal entries that have a name to file their screen under.
const char* const kEntryNames[22] = {
    "child",  "middle", "last",  "mom",   "dad",   "sister", "brother", "uncle", "aunt",  "grandma", "sex",
    "age",    "friend", "friend_sex", "free15", "free16", "free17", "free18", "phone", "dog", "cat", "city",
};

// One program on its own host, as at the start of a run at level 5: every
// picture starts from the state a child's run would give it.
struct Session {
    HeadlessHost host;
    // Declared after host, so it is built on the host's platform once the host exists.
    Program program{host.platform()};
    Session(int caseMode, const PersonalEntries& family, TimeOfDay clock = {10, 0, 0, 0}) {
        // The clock is set first, so a picture that reads the time of day sees it.
        host.setTimeOfDay(clock.hours, clock.minutes, clock.seconds, clock.hundredths);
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
        program.personal = family;
        // The initials are derived from the entries just copied.
        program.personal.personalInitials = personalInitials(program.personal);
        enterGraphicsScreen(program);
        drawString(program.screen, "s4");
    }
};

std::string fileWord(std::string_view word) {
    std::string out;
    // Blanks become underscores: "ice cream" gives "ice_cream".
    for (char c : word) out += c == ' ' ? '_' : c;
    return out;
}

// Padded by appending: GCC 12 misreads a literal prefixed to a string as an
// overlapping copy (-Wrestrict) in Release builds.
std::string twoDigits(int n) {
    // 4 gives "04", 12 gives "12", and 100 or more gives three digits or more.
    std::string digits(n < 10 ? 1 : 0, '0');
    return digits += std::to_string(n);
}

struct Shot {
    std::string file;
    std::string caption;
    std::string animation;  // the GIF of the drawing as the window shows it, if any
};

void section(std::ofstream& html, const std::string& title, const std::vector<Shot>& shots) {
    html << "<h2>" << title << "</h2>\n<div class=\"sheet\">\n";
    for (const Shot& s : shots) {
        html << "<figure><img src=\"" << s.file << "\"><figcaption>" << s.caption;
        if (!s.animation.empty()) html << " <a href=\"" << s.animation << "\">moving</a>";
        html << "</figcaption></figure>\n";
    }
    html << "</div>\n";
}

// Frames are kept at most every 1/30 s, as a person needs to follow them; the
// end stays three seconds before the animation starts again.
constexpr double kAnimationFrameMs = 1000.0 / 30.0;
constexpr double kAnimationHoldMs = 3000.0;

std::string secondsText(double ms) {
    char text[32];
    // For example, 2400 ms gives "2.4 s".
    std::snprintf(text, sizeof text, "%.1f s", ms / 1000.0);
    return text;
}

}  // namespace

VideoMemory letterScreen(int caseMode, int letter) {
    Session s(caseMode, PersonalEntries{});
    // The session starts at level 5; the letter screen is a level-1 screen.
    s.program.options.level = 1;
    showLetterScreen(canvasOf(s.program), letter, s.program.options.fingerSpellOn);
    return s.host.video;
}

VideoMemory wordScreen(int letter, int number) {
    // number counts from 1, hence the -1.
    const auto& entry = pictureTable[static_cast<std::size_t>(letter)][static_cast<std::size_t>(number - 1)];
    Session s(1, PersonalEntries{});
    PlayState& play = s.program.play;
    // The level-5 screen: the word at the bottom, then its picture.
    play.currentWord = std::string(entry.word);
    // Only the letter X's words are highlighted.
    play.highlightLetter = letter == kLetterX ? kLetterX : kNoHighlight;
    drawWordCentred(canvasOf(s.program));
    showWordPicture(s.program, letter, number);
    return s.host.video;
}

PersonalEntries readPersonalFile(const std::string& path) {
    OneFile file(path);
    PersonalEntries entries;
    loadPersonalWords(file, entries);
    return entries;
}

std::optional<TimeOfDay> parseTimeOfDay(std::string_view text) {
    // Exactly 8 characters with colons at 2 and 5: "07:30:05" gives 7, 30, 5, while "7:30:05" is
    // rejected.
    if (text.size() != 8 || text[2] != ':' || text[5] != ':') return std::nullopt;
    int parts[3] = {};
    for (int i = 0; i < 3; ++i) {
        const char tens = text[3 * i], ones = text[3 * i + 1];
        if (tens < '0' || tens > '9' || ones < '0' || ones > '9') return std::nullopt;
        parts[i] = (tens - '0') * 10 + (ones - '0');
    }
    if (parts[0] > 23 || parts[1] > 59 || parts[2] > 59) return std::nullopt;
    return TimeOfDay{parts[0], parts[1], parts[2], 0};
}

std::vector<std::string> writeGallery(const std::string& directory, const PersonalEntries& family,
                                      TimeOfDay clock) {
    const fs::path dir = directory;
    std::vector<std::string> failed;
    // A failure records the bare file name, not the full path.
    auto save = [&](const VideoMemory& video, const std::string& name) {
        if (!writeScreenPng(video, (dir / name).string())) failed.push_back(name);
    };

    if (!writeGlyphSheet((dir / "glyphs.png").string())) failed.push_back("glyphs.png");
    // The same hand sheet at scales 1 and 3.
    for (const auto& [name, scale] : {std::pair{"hands.png", 1}, std::pair{"hands-3x.png", 3}})
        if (!writeBuiltHandSheet((dir / name).string(), scale)) failed.push_back(name);

    const char* const caseNames[3] = {"upper", "both", "lower"};
    std::vector<Shot> letters[3];
    for (int caseMode = 0; caseMode < 3; ++caseMode) {
        for (int letter = 0; letter < 26; ++letter) {
            // A fresh session for each letter, so no screen inherits what the last one drew.
            Session s(caseMode, family);
            s.program.options.level = 1;
            showLetterScreen(canvasOf(s.program), letter, s.program.options.fingerSpellOn);
            std::string name =
                std::string("letter-") + caseNames[caseMode] + "-" + static_cast<char>('a' + letter) + ".png";
            save(s.host.video, name);
            letters[caseMode].push_back({name, std::string(1, static_cast<char>('A' + letter)), ""});
        }
    }

    std::vector<Shot> words;
    // Write errors show only when it is flushed after the word loop.
    std::ofstream times(dir / "times.txt");
    times << "# word, seconds the picture takes in the window, frames the window shows, motion steps\n";
    for (int letter = 0; letter < 26; ++letter) {
        const auto& list = pictureTable[static_cast<std::size_t>(letter)];
        for (std::size_t k = 0; k < list.size(); ++k) {
            Session s(1, family, clock);
            PlayState& play = s.program.play;
            // The level-5 screen of word k: the word at the bottom, then its picture.
            play.currentWord = std::string(list[k].word);
            play.highlightLetter = letter == kLetterX ? kLetterX : kNoHighlight;
            drawWordCentred(canvasOf(s.program));
            // The picture played in the window's time, its frames kept for the GIF.
            ScreenAnimation animation;
            FrameSampler sampler(kAnimationFrameMs, [&](const VideoMemory& v, double ms) { animation.add(v, ms); });
            // Frame times are passed on relative to this start, so each GIF begins at 0.
            const double startMs = s.host.elapsedMs();
            int steps = 0;
            {
                // steps is read inside this block while the window still exists; sampler.finish
                // only runs once the window has ended.
                WindowFrames window(s.host, [&](const VideoMemory& v, double ms) { sampler.add(v, ms - startMs); });
                // The screen is offered before and after the picture, so the word alone and the
                // finished picture are both among the frames.
                window.offer();
                showWordPicture(s.program, letter, static_cast<int>(k) + 1);
                window.offer();
                steps = window.motionSteps();
            }
            sampler.finish();
            const double tookMs = s.host.elapsedMs() - startMs;
            std::string stem(1, static_cast<char>('a' + letter));
            // Letter 8, word 2, "ice cream" gives the stem "i02-ice_cream".
            stem += twoDigits(static_cast<int>(k) + 1) + "-" + fileWord(list[k].word);
            const std::string name = stem + ".png";
            save(s.host.video, name);
            std::string gif;
            // A GIF is written only when more than one frame was kept; otherwise the caption gets
            // no link.
            if (animation.frames() > 1) {
                gif = stem + ".gif";
                if (!animation.write((dir / gif).string(), kAnimationHoldMs)) failed.push_back(gif);
            }
            // Words with no picture drawn get a note in their caption instead of a time.
            const bool drawn = list[k].drawn();
            words.push_back({name,
                             std::string(list[k].word) + (drawn ? ", " + secondsText(tookMs) : " (no picture yet)"),
                             gif});
            // Each line holds the stem, seconds, kept frames and motion steps, in the order of the
            // file's header.
            times << stem << " " << tookMs / 1000.0 << " " << animation.frames() << " " << steps << "\n";
        }
    }
    if (!times.flush()) failed.push_back("times.txt");

    // The personal words at level 5: the word at the bottom, then its picture.
    std::vector<Shot> personal;
    for (int entry = 1; entry <= 22; ++entry) {
        // Entries with a blank initial have no personal word and are skipped.
        if (personalInitials(family)[static_cast<std::size_t>(entry - 1)] == ' ') continue;
        Session s(1, family);
        PlayState& play = s.program.play;
        play.currentWord = personalEntry(family, entry);
        drawWordCentred(canvasOf(s.program));
        showPersonalPicture(s.program, entry);
        // Entry 4 gives personal-04-mom.png.
        std::string name = "personal-" + twoDigits(entry) + "-" + kEntryNames[entry - 1] + ".png";
        save(s.host.video, name);
        personal.push_back({name, std::to_string(entry) + " " + kEntryNames[entry - 1] + ": " +
                                      personalEntry(family, entry) + " (" +
                                      std::string(personalPictureMap(entry).name) + ")",
                            ""});
    }

    std::vector<Shot> figures;
    for (const FigureSheet& sheet : figureSheets()) {
        Session s(1, family);
        sheet.draw(canvasOf(s.program));
        save(s.host.video, sheet.file);
        figures.push_back({sheet.file, sheet.caption, ""});
    }

    std::ofstream html(dir / "index.html");
    html << "<!doctype html>\n<meta charset=\"utf-8\">\n<title>Tolimbo gallery</title>\n"
            "<style>body{background:#222;color:#ddd;font-family:sans-serif}"
            ".sheet{display:flex;flex-wrap:wrap;gap:8px}figure{margin:0}"
            "img{width:320px;image-rendering:pixelated}figcaption{text-align:center}</style>\n"
            "<h1>Tolimbo gallery</h1>\n<h2>Glyphs</h2>\n<img src=\"glyphs.png\" style=\"width:auto\">\n"
            "<h2>Finger-spelling hands</h2>\n<img src=\"hands.png\" style=\"width:auto\">\n";
    // Sections follow the order of the page: the three case modes, then words, personal words and
    // figure sheets.
    for (int caseMode = 0; caseMode < 3; ++caseMode)
        section(html, std::string("Level 1, ") + caseNames[caseMode] + " case", letters[caseMode]);
    section(html, "Words at level 5", words);
    section(html, "Personal words at level 5", personal);
    section(html, "Figure parts and poses", figures);
    if (!html.flush()) failed.push_back("index.html");
    return failed;
}

}  // namespace tolimbo
