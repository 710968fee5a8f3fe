#pragma once
// Scripted sessions: the real program on the headless host, fed one line at a
// time. Events are delivered when the program next waits for input; `now` puts
// them in at once; `wait` lets program time pass; `snap` writes the screen.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/headless/headless_host.h"

namespace tolimbo {

struct ScriptEvent {
    enum class Kind { key, extended, click } kind = Kind::key;
    int code = 0;  // character code or scan code
    MouseButton button = MouseButton::left;
    int x = 0, y = 0;  // screen pixels
};

struct ScriptLine {
    enum class Op { events, now, wait, snap } op = Op::events;
    int number = 0;                  // line number in the script, from 1
    std::vector<ScriptEvent> events; // events: one per input wait; now: all at once
    double seconds = 0;              // wait
    std::string file;                // snap: .png, .idx or .txt
};

struct ReplayScript {
    std::vector<ScriptLine> lines;
};

// False with `error` naming the line when the script has a line it cannot read.
bool parseReplayScript(std::string_view text, ReplayScript& script, std::string& error);

struct ReplayResult {
    bool waiting = false;  // the script ran out and the program waits for input
    int code = 0;          // the program's exit code when it ended
    std::string message;   // its fatal message, if any
    std::string file;      // the file that message names, if any
    std::string error;     // the runner's own failure (a snap not written, a stalled program)
};

using ProgramEntry = std::function<void(Platform&)>;

// Runs `entry` on `host` under the script until the program ends or waits for
// input with nothing left to give it. Snap paths are taken as they stand.
ReplayResult runReplay(HeadlessHost& host, const ReplayScript& script, const ProgramEntry& entry);

// The line printed for a result: "waiting", or "ended CODE" with the message.
std::string describeReplayResult(const ReplayResult& result);

}  // namespace tolimbo
