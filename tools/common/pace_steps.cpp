#include "tools/common/pace_steps.h"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string_view>

#include "media/draw_string.h"
#include "media/fatal.h"
#include "media/glyphs.h"
#include "parents/personal_words_file.h"
#include "pictures/picture_dispatch.h"
#include "platform/host/drawing_pace.h"
#include "platform/host/window_pace.h"
#include "platform/headless/headless_host.h"
#include "platform/host/pc_clock.h"
#include "state/graphics_screen.h"
#include "play/play_loop.h"
#include "play/spelling_loop.h"
#include "pictures/word_display.h"
#include "play/word_lists.h"

namespace tolimbo {

namespace {

constexpr double kDaySeconds = 86400;
constexpr double kStartOfDaySeconds = 10 * 3600;  // the headless clock starts at 10:00:00

// The window's clock and pace on the headless host's virtual time: a reading
// gives the PC's last tick, and a rest the pace asks for lets that much time pass.
class WindowTime : public Clock, public Pacer {
public:
    explicit WindowTime(HeadlessHost& host) : host_(host) {}

    TimeOfDay now() override { return timeOfDayAtLastTick(sinceMidnight()); }
    void idle() override { host_.idle(); }
    // A pause as the window waits it: its time rounded up to whole ticks.
    bool waitPause(double pause) override {
        const double until = seconds() + tickRoundedPause(pause);
        while (seconds() < until) host_.idle();
        return true;
    }

    // Work is tallied as the window charges it (a share during quick strokes).
    void plotted(int pixels) override {
        work.plotted += share_ * plottedSeconds(kOldMachinePace, pixels);
        rest(pace_.plotted(pixels, seconds()));
    }
    void copied(int left, int width, int rows) override {
        work.copied += copiedSeconds(kOldMachinePace, left, width, rows);
        rest(pace_.copied(left, width, rows, seconds()));
    }
    void painted(int pixels, int paintedBefore) override {
        work.painted += share_ * paintedSeconds(kOldMachinePace, pixels, paintedBefore);
        rest(pace_.painted(pixels, paintedBefore, seconds()));
    }
    void quickStrokes(bool on) override {
        pace_.quickStrokes(on);
        share_ = on ? pace_.figures().quickStrokeShare : 1.0;
    }
    void countedLoop(int passes) override { rest(pace_.countedLoop(passes)); }
    // Each step of a motion stays on the screen a frame at least.
    void motionStep() override { rest(pace_.motionStep(seconds())); }
    void motionEnded() override { pace_.motionEnded(); }

    double seconds() const { return host_.elapsedMs() / 1000.0; }
    double sinceMidnight() const {
        const double s = kStartOfDaySeconds + seconds();
        return s - kDaySeconds * static_cast<int>(s / kDaySeconds);
    }
    PaceWork work;

private:
    void rest(double s) {
        if (s > 0) host_.advanceMs(s * 1000.0);
    }

    HeadlessHost& host_;
    WindowPace pace_;
    double share_ = 1.0;
};

// A family for the personal words.
const char* const kSampleEntries[25] = {
    "Ann", "Marie", "Lee", "Mary", "Tom", "Sue", "Ben", "Bob", "Jane", "Rose", "F", "5", "Max",
    "M", "", "", "", "", "5551234", "Rex", "Kitty", "Boston", "MA", "June", "12",
};

// One program as after its start-up, at the given level, with the mouse.
struct Session {
    HeadlessHost host;
    WindowTime time{host};
    Platform base = host.platform();
    Platform platform{base.video, base.keyboard, base.mouse, time, time, base.speaker, base.files};
    Program program{platform};

    explicit Session(int level) {
        // Input comes at once when the program waits: a step ends within 1 ms
        // of its work.
        host.idleStepMs = 1;
        host.setMousePresent(true);
        buildWordTable(program.words);
        program.upperWidths = kUpperWidths;
        program.lowerWidths = kLowerWidths;
        PlayState& play = program.play;
        play.upperColour = 1;
        play.lowerColour = 2;
        play.drawColour = 3;
        play.figure = FigureColours{1, 2, 3, 3, 3, 3, 2, 2};
        play.halfTurn = 3.1418f;
        Options& o = program.options;
        o.level = level;
        o.caseMode = 1;
        o.escapeMode = 2;
        o.wordsLimit = 999;
        o.picturesOn = 1;
        o.songsOn = 1;
        o.mouseFlag = 1;
        for (int n = 1; n <= 25; ++n) personalEntry(program.personal, n) = kSampleEntries[n - 1];
        program.personal.personalInitials = personalInitials(program.personal);
        enterGraphicsScreen(program);
        drawString(program.screen, "s4");
    }

    // Seconds and work of what `step` does.
    PaceStep measure(std::string group, std::string name, const std::function<void()>& step) {
        const double start = time.seconds();
        const PaceWork before = time.work;
        step();
        return {std::move(group), std::move(name), time.seconds() - start,
                {time.work.plotted - before.plotted, time.work.copied - before.copied,
                 time.work.painted - before.painted}};
    }
};

struct Input {
    std::string name;
    int key = 0;  // a character, or 0 for a click
    MouseButton button = MouseButton::right;
    int x = 0, y = 0;
};

Input key(char c, std::string name = {}) {
    return {name.empty() ? std::string("\"") + c + "\"" : std::move(name), static_cast<unsigned char>(c)};
}

// Runs `loop` on the session, giving it one input each time it waits for the
// child, and times each from the input to the next wait.
void timeInputs(Session& s, const std::string& group, const std::vector<Input>& inputs,
                const std::function<void()>& loop, std::vector<PaceStep>& steps) {
    struct Stop {};
    std::size_t next = 0;
    double start = 0;
    PaceWork before;
    s.host.onWaitingForInput = [&](HeadlessHost& host) {
        if (next > 0) {
            const PaceWork& w = s.time.work;
            steps.push_back({group, inputs[next - 1].name, s.time.seconds() - start,
                             {w.plotted - before.plotted, w.copied - before.copied, w.painted - before.painted}});
        }
        if (next == inputs.size()) throw Stop{};
        const Input& in = inputs[next++];
        start = s.time.seconds();
        before = s.time.work;
        if (in.key != 0)
            host.pushChar(static_cast<char>(in.key));
        else
            host.click(in.button, in.x, in.y);
    };
    try {
        loop();
    } catch (const Stop&) {
    }
    s.host.onWaitingForInput = nullptr;
}

void levelOne(std::vector<PaceStep>& steps) {
    Session s(1);
    std::vector<Input> inputs;
    for (char c = 'a'; c <= 'z'; ++c) inputs.push_back(key(c));
    std::vector<PaceStep> letters;
    timeInputs(s, "level 1", inputs, [&] { playLoop(s.program); }, letters);
    // The letters differ little: the typical one and the slowest stand for them.
    auto byTime = [](const PaceStep& a, const PaceStep& b) { return a.seconds < b.seconds; };
    std::sort(letters.begin(), letters.end(), byTime);
    if (letters.empty()) return;
    PaceStep median = letters[letters.size() / 2], slowest = letters.back();
    median.name = "letter " + median.name + " (median of a-z)";
    slowest.name = "letter " + slowest.name + " (slowest of a-z)";
    steps.push_back(median);
    steps.push_back(slowest);
}

// At level 5 the first words are the list's: no personal word stands in for them.
void levelFive(std::vector<PaceStep>& steps) {
    {
        Session s(5);
        s.program.personal = {};
        s.program.options.picturesOn = 0;
        timeInputs(s, "level 5", {key('a', "\"a\": apple, pictures off"), key('h', "\"h\": house, pictures off")},
                   [&] { playLoop(s.program); }, steps);
    }
    Session s(5);
    s.program.personal = {};
    timeInputs(s, "level 5",
               {key('a', "\"a\": apple and its picture"),
                {"right click: the panel and the digits", 0, MouseButton::right, 160, 100}},
               [&] { playLoop(s.program); }, steps);
}

void levelSix(std::vector<PaceStep>& steps) {
    Session s(6);
    std::vector<Input> inputs;
    for (char c : std::string("lemo")) inputs.push_back(key(c));
    inputs.push_back(key('n', "\"n\": lemon and its picture"));
    inputs.push_back(key('\r', "Enter: a new line"));
    inputs.push_back(key('R', "\"R\" after the picture: a clear screen"));
    inputs.push_back(key('e'));
    inputs.push_back(key('x', "\"x\": Rex and its picture"));
    inputs.push_back(key('\r', "Enter"));
    for (char c : std::string("abcdefghij")) inputs.push_back(key(c));  // a line nearly across the screen
    inputs.push_back(key('\b', "Backspace"));
    inputs.push_back({"right click: the panel", 0, MouseButton::right, 160, 100});
    inputs.push_back(key('k', "\"k\" with the panel shown"));
    inputs.push_back({"right click: the panel away", 0, MouseButton::right, 160, 100});
    timeInputs(s, "level 6", inputs, [&] { spellingLoop(s.program, SpellingEntry::start); }, steps);
}

// "b07 boat": the letter, the entry's number from 1, the word.
std::string entryName(int letter, int entry, std::string_view word) {
    char prefix[16];
    std::snprintf(prefix, sizeof prefix, "%c%02d ", 'a' + letter, entry);
    std::string name = prefix;
    name.append(word);
    return name;
}

void pictures(std::vector<PaceStep>& steps) {
    for (int letter = 0; letter < 26; ++letter) {
        const auto& list = pictureTable[static_cast<std::size_t>(letter)];
        for (std::size_t k = 0; k < list.size(); ++k) {
            if (!list[k].drawn()) continue;  // not drawn yet
            Session s(5);
            PlayState& play = s.program.play;
            play.currentWord = std::string(list[k].word);
            play.highlightLetter = letter == kLetterX ? kLetterX : 99;
            const std::string name = entryName(letter, static_cast<int>(k) + 1, list[k].word);
            PaceStep word = s.measure("word", name, [&] { drawWordCentred(canvasOf(s.program)); });
            PaceStep picture = s.measure("picture", name, [&] {
                showWordPicture(s.program, letter, static_cast<int>(k) + 1);
            });
            steps.push_back(word);
            steps.push_back(picture);
        }
    }
}

}  // namespace

std::vector<PaceStep> measurePaceSteps() {
    std::vector<PaceStep> steps;
    levelOne(steps);
    levelFive(steps);
    levelSix(steps);
    pictures(steps);
    return steps;
}

std::string formatPaceSteps(const std::vector<PaceStep>& steps) {
    std::string out;
    char line[200];
    std::snprintf(line, sizeof line, "%-8s %-44s %8s %8s %8s %8s\n", "step", "", "seconds", "plotted", "copied",
                  "painted");
    out += line;
    for (const PaceStep& s : steps) {
        std::snprintf(line, sizeof line, "%-8s %-44s %8.2f %8.2f %8.2f %8.2f\n", s.group.c_str(), s.name.c_str(),
                      s.seconds, s.work.plotted, s.work.copied, s.work.painted);
        out += line;
    }
    return out;
}

}  // namespace tolimbo
