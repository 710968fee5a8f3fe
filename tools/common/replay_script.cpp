/*
 * Parses a text replay script into ScriptLines and plays them against the real program on a
 * headless host. runReplay installs a Runner in the host's idle and input-wait hooks. Each hook
 * call steps through the lines as far as program time and the program's state allow. The Runner
 * stops the program by throwing ProgramExit from inside a hook, and runReplay tells that apart
 * from the program's own end. The Runner keeps a reference to the parsed lines, so the script must
 * outlive the run.
 */
#include "tools/common/replay_script.h"

#include <cctype>
#include <charconv>
#include <map>
#include <sstream>

#include "media/fatal.h"
#include "tools/common/png_writer.h"
#include "tools/common/screen_text.h"

namespace tolimbo {

namespace {

// A program that stops asking for input for this long is taken to be stuck.
constexpr double kStallMs = 600.0 * 1000.0;
// The longest `wait` a script may ask for: an hour, far beyond any screen's pause.
constexpr double kLongestWaitSeconds = 3600.0;

// These are names for keys without a printable character, mapped to the character codes that `key`
// sends.
const std::map<std::string, int>& keyNames() {
    static const std::map<std::string, int> names = {
        {"esc", 27}, {"enter", 13}, {"backspace", 8}, {"space", 32}, {"tab", 9}};
    return names;
}

// These names are commands in their own right, mapped to extended scan codes.
const std::map<std::string, int>& extendedNames() {
    static const std::map<std::string, int> names = {
        {"f1", 59}, {"f2", 60}, {"f3", 61}, {"f4", 62}, {"f5", 63}, {"f6", 64}, {"f7", 65},
        {"f8", 66}, {"f9", 67}, {"f10", 68}, {"up", 72}, {"down", 80}, {"left", 75}, {"right", 77},
        {"pgup", 73}, {"pgdn", 81}};
    return names;
}

// Scan codes of the letter keys, A to Z, as Alt combinations report them.
constexpr int kLetterScanCodes[26] = {30, 48, 46, 32, 18, 33, 34, 35, 23, 36, 37, 38, 50,
                                      49, 24, 25, 16, 19, 31, 20, 22, 47, 17, 45, 21, 44};

std::string lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// The whole text must be the number, so "12x", "" and "+5" fail, and so does a value outside int,
// where from_chars sets ec.
bool parseInt(std::string_view s, int& value) {
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    return ec == std::errc() && end == s.data() + s.size();
}

// Splits on any run of whitespace, so repeated blanks yield no empty words.
std::vector<std::string> words(std::string_view s) {
    std::istringstream in{std::string(s)};
    std::vector<std::string> out;
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

// Key events carry a placeholder button and position, which deliver ignores for these kinds.
ScriptEvent keyEvent(int code) { return {ScriptEvent::Kind::key, code, MouseButton::left, 0, 0}; }
ScriptEvent extendedEvent(int code) { return {ScriptEvent::Kind::extended, code, MouseButton::left, 0, 0}; }

// One event command (what may follow `now`); false with `error` set when unreadable.
bool parseEvent(const std::string& command, std::string_view rest, std::vector<ScriptEvent>& events,
                std::string& error) {
    std::vector<std::string> args = words(rest);
    if (command == "key") {
        // A single character is sent as itself, so "key e" sends 'e' while "key esc" goes through
        // the names; matching the names ignores case.
        if (rest.size() == 1) {
            events.push_back(keyEvent(static_cast<unsigned char>(rest[0])));
            return true;
        }
        auto name = keyNames().find(lower(std::string(rest)));
        if (name == keyNames().end()) {
            error = "key takes one character or esc, enter, backspace, space, tab";
            return false;
        }
        events.push_back(keyEvent(name->second));
        return true;
    }
    if (command == "type") {
        if (rest.empty()) {
            error = "type needs text";
            return false;
        }
        // Every byte after the command becomes its own key, spaces included: "type a b" gives
        // three events. Trailing spaces are lost because the line was trimmed.
        for (char c : rest) events.push_back(keyEvent(static_cast<unsigned char>(c)));
        return true;
    }
    if (command == "ext") {
        int code = 0;
        if (args.size() != 1 || !parseInt(args[0], code) || code < 1 || code > 255) {
            error = "ext takes a scan code 1-255";
            return false;
        }
        events.push_back(extendedEvent(code));
        return true;
    }
    if (command == "alt") {
        std::string x = args.size() == 1 ? lower(args[0]) : "";
        if (x == "f1") {
            events.push_back(extendedEvent(104));
        } else if (x.size() == 1 && x[0] >= 'a' && x[0] <= 'z') {
            events.push_back(extendedEvent(kLetterScanCodes[x[0] - 'a']));
        } else if (x.size() == 1 && x[0] >= '0' && x[0] <= '9') {
            // With Alt, digits 1-9 map to scan codes 120-128 and 0 to 129, so "alt 3" gives 122.
            events.push_back(extendedEvent(x[0] == '0' ? 129 : 119 + (x[0] - '0')));
        } else {
            error = "alt takes a letter, a digit or f1";
            return false;
        }
        return true;
    }
    // F keys, arrows and page keys are whole commands, such as "f1" or "now up", and take no
    // arguments.
    if (auto name = extendedNames().find(command); name != extendedNames().end()) {
        if (!args.empty()) {
            error = command + " takes nothing after it";
            return false;
        }
        events.push_back(extendedEvent(name->second));
        return true;
    }
    if (command == "click") {
        int x = 0, y = 0;
        // Without exactly three words the button is empty, so the first test fails and the ||
        // short-circuits before args[1] and args[2] are read.
        std::string button = args.size() == 3 ? lower(args[0]) : "";
        if ((button != "left" && button != "right") || !parseInt(args[1], x) || !parseInt(args[2], y) || x < 0 ||
            x > 319 || y < 0 || y > 199) {
            error = "click takes left or right and a screen pixel X 0-319, Y 0-199";
            return false;
        }
        events.push_back({ScriptEvent::Kind::click, 0, button == "left" ? MouseButton::left : MouseButton::right,
                          x, y});
        return true;
    }
    error = "unknown command \"" + command + "\"";
    return false;
}

bool parseLine(std::string_view text, ScriptLine& line, std::string& error) {
    // The command ends at the first single space, and the rest keeps everything after it
    // unchanged, inner spaces included, which `type` and `key` depend on.
    std::size_t space = text.find(' ');
    std::string command = lower(std::string(text.substr(0, space)));
    std::string_view rest = space == std::string_view::npos ? std::string_view{} : text.substr(space + 1);
    if (command == "wait") {
        std::vector<std::string> args = words(rest);
        double seconds = -1;
        if (args.size() == 1) {
            std::istringstream in(args[0]);
            // The number must fill the whole word, so "2s" fails the eof check. The negated
            // comparison below also refuses negative values and NaN.
            if (!(in >> seconds) || !in.eof()) seconds = -1;
        }
        if (!(seconds >= 0)) {
            error = "wait takes a number of seconds";
            return false;
        }
        // Program time passes in small steps, so an absurd wait would never end.
        if (seconds > kLongestWaitSeconds) {
            error = "wait takes at most " + std::to_string(static_cast<int>(kLongestWaitSeconds)) +
                    " seconds (an hour of program time)";
            return false;
        }
        line.op = ScriptLine::Op::wait;
        line.seconds = seconds;
        return true;
    }
    if (command == "snap") {
        std::string file(rest);
        // The extension is compared without case, so "SHOT.PNG" is accepted, but a name shorter
        // than four characters cannot be. The path itself is kept as written.
        std::string ext = file.size() >= 4 ? lower(file.substr(file.size() - 4)) : "";
        if (ext != ".png" && ext != ".idx" && ext != ".txt") {
            error = "snap takes a file ending .png, .idx or .txt";
            return false;
        }
        line.op = ScriptLine::Op::snap;
        line.file = file;
        return true;
    }
    if (command == "now") {
        std::size_t inner = rest.find(' ');
        std::string what = lower(std::string(rest.substr(0, inner)));
        // After `now`, the next word is parsed as an ordinary event command, but the line is
        // marked to put all its events in at once.
        std::string_view args = inner == std::string_view::npos ? std::string_view{} : rest.substr(inner + 1);
        line.op = ScriptLine::Op::now;
        return parseEvent(what, args, line.events, error);
    }
    // Any other command is an event line, whose events go in one per input wait.
    line.op = ScriptLine::Op::events;
    return parseEvent(command, rest, line.events, error);
}

void deliver(HeadlessHost& host, const ScriptEvent& event) {
    switch (event.kind) {
    case ScriptEvent::Kind::key:
        // A key event is delivered as a plain (non-extended) key, with its code cut to one byte.
        host.pushKey({false, static_cast<std::uint8_t>(event.code)});
        break;
    case ScriptEvent::Kind::extended:
        host.pushExtended(event.code);
        break;
    case ScriptEvent::Kind::click:
        host.click(event.button, event.x, event.y);
        break;
    }
}

bool snap(const VideoMemory& video, const std::string& file) {
    // parseLine accepted only names ending in one of three extensions, so the last four characters
    // always exist, and anything not .png or .idx is .txt.
    std::string ext = lower(file.substr(file.size() - 4));
    if (ext == ".png") return writeScreenPng(video, file);
    if (ext == ".idx") return writeRawPixels(video, file);
    return writeTextScreen(video, file);
}

// Steps through the script from the host's hooks. The program is stopped by
// unwinding it with ProgramExit, as its own end does; `stopped` tells them apart.
class Runner {
public:
    // The Runner keeps references to the host and to the script's lines, so both must outlive it.
    Runner(HeadlessHost& host, const ReplayScript& script) : host_(host), lines_(script.lines) {}

    // Each input wait marks the program settled and resets the stall clock, and only here may
    // event lines deliver.
    void atInputWait() {
        lastInputWaitMs_ = host_.elapsedMs();
        settled_ = true;
        run(true);
    }

    // After running what it can, the Runner stops the program if 600 s of program time have passed
    // without an input wait while the next step needs one.
    void atIdle() {
        run(false);
        if (host_.elapsedMs() - lastInputWaitMs_ > kStallMs && needsInputWait())
            stop("the program did not wait for input for 600 s of program time");
    }

    // This runs before the entry is called, so leading `now` lines queue their events at once; a
    // snap or event line waits for the first input wait.
    void start() { run(false); }

    bool stopped = false;
    bool waiting = false;
    std::string error;

private:
    // Lines run until one has to wait for its moment.
    void run(bool inputWait) {
        // Each case either moves cursor_ on or returns to wait for a later hook call.
        while (cursor_ < lines_.size()) {
            const ScriptLine& line = lines_[cursor_];
            switch (line.op) {
            case ScriptLine::Op::now:
                for (const ScriptEvent& e : line.events) deliver(host_, e);
                ranAt(host_.elapsedMs());
                break;
            case ScriptLine::Op::wait:
                if (!waitStarted_) {
                    // The deadline counts from when the previous line ran, not from when a hook
                    // notices. After an event at 1500 ms, "wait 2" ends at 3500 ms even if the
                    // next hook call comes later.
                    waitUntilMs_ = lastRanMs_ + line.seconds * 1000.0;
                    waitStarted_ = true;
                }
                if (host_.elapsedMs() < waitUntilMs_) return;
                waitStarted_ = false;
                settled_ = true;  // the lines after a wait run at that moment
                // Later lines are timed from the deadline itself, so two "wait 1" lines in a row
                // end exactly 2000 ms after the line before them.
                ranAt(waitUntilMs_);
                break;
            case ScriptLine::Op::snap:
                // A snap waits until the program has taken the last event and waited for input
                // again, or until a wait has passed, so the picture shows the program's response.
                if (!settled_) return;
                if (!snap(host_.video, line.file)) stop("cannot write " + line.file);
                ranAt(host_.elapsedMs());
                break;
            case ScriptLine::Op::events:
                // settled_ goes false after each event and true only at the next input wait, so
                // "type abc" spreads its three keys over three input waits.
                if (!inputWait || !settled_) return;
                deliver(host_, line.events[eventInLine_]);
                settled_ = false;
                lastRanMs_ = host_.elapsedMs();
                if (++eventInLine_ == line.events.size()) {
                    eventInLine_ = 0;
                    ++cursor_;
                }
                break;
            }
        }
        // With the script used up, the program is stopped at its next input wait with no error,
        // and the result is marked as waiting.
        if (inputWait && settled_) {
            waiting = true;
            stop({});
        }
    }

    void ranAt(double ms) {
        lastRanMs_ = ms;
        ++cursor_;
    }

    // A stall counts only when the next step needs an input wait: an event line, a snap not yet
    // settled, or the end of the script. A pending `wait` needs only time.
    bool needsInputWait() const {
        if (cursor_ >= lines_.size()) return true;
        auto op = lines_[cursor_].op;
        return op == ScriptLine::Op::events || (op == ScriptLine::Op::snap && !settled_);
    }

    // The throw comes from inside a host hook, so it unwinds the program as its own exit would,
    // and `stopped` lets runReplay tell the two apart. An empty `why` marks a clean stop.
    [[noreturn]] void stop(std::string why) {
        stopped = true;
        error = std::move(why);
        throw ProgramExit{0, {}, {}};
    }

    HeadlessHost& host_;
    const std::vector<ScriptLine>& lines_;
    std::size_t cursor_ = 0;
    std::size_t eventInLine_ = 0;
    bool settled_ = false;  // the program has waited for input since the last event
    bool waitStarted_ = false;
    double waitUntilMs_ = 0;
    // This is the moment the previous line counted as run, and the base of the next wait's
    // deadline.
    double lastRanMs_ = 0;
    // This is updated at each input wait and compared in atIdle for the stall check.
    double lastInputWaitMs_ = 0;
};

}  // namespace

// Every line is counted, blank and comment lines included, so error numbers match the file. On
// failure, the lines read before the bad one stay in script.
bool parseReplayScript(std::string_view text, ReplayScript& script, std::string& error) {
    script.lines.clear();
    int number = 0;
    while (!text.empty()) {
        std::size_t end = text.find('\n');
        std::string_view raw = text.substr(0, end);
        // A last line without a newline is still read, and a final newline adds no extra line.
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        ++number;
        while (!raw.empty() && std::isspace(static_cast<unsigned char>(raw.back()))) raw.remove_suffix(1);
        while (!raw.empty() && std::isspace(static_cast<unsigned char>(raw.front()))) raw.remove_prefix(1);
        if (raw.empty() || raw.front() == '#') continue;
        ScriptLine line;
        line.number = number;
        std::string why;
        if (!parseLine(raw, line, why)) {
            error = "line " + std::to_string(number) + ": " + why;
            return false;
        }
        script.lines.push_back(std::move(line));
    }
    return true;
}

ReplayResult runReplay(HeadlessHost& host, const ReplayScript& script, const ProgramEntry& entry) {
    Runner runner(host, script);
    // The host's own hooks are saved here and put back after the run, so the host can be used
    // again.
    auto savedIdle = host.onIdle;
    auto savedWait = host.onWaitingForInput;
    host.onIdle = [&runner](HeadlessHost&) { runner.atIdle(); };
    host.onWaitingForInput = [&runner](HeadlessHost&) { runner.atInputWait(); };
    ReplayResult result;
    try {
        runner.start();
        entry(host.platform());
        // If the entry returns instead of ending with ProgramExit, the run counts as an error.
        result.error = "the program returned without ending";
    } catch (const ProgramExit& exit) {
        // A stop by the Runner fills in waiting or error, and only the program's own exit fills in
        // code, message and file.
        if (runner.stopped) {
            result.waiting = runner.waiting;
            result.error = runner.error;
        } else {
            result.code = exit.code;
            result.message = exit.message;
            result.file = exit.file;
        }
    }
    host.onIdle = savedIdle;
    host.onWaitingForInput = savedWait;
    return result;
}

std::string describeReplayResult(const ReplayResult& result) {
    // A runner error takes precedence over waiting, and waiting takes precedence over the exit
    // code.
    if (!result.error.empty()) return "error: " + result.error;
    if (result.waiting) return "waiting";
    std::string line = "ended " + std::to_string(result.code);
    if (!result.message.empty()) line += " " + result.message;
    if (!result.file.empty()) line += ": " + result.file;
    return line;
}

}  // namespace tolimbo
