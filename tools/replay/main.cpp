// tolimbo-replay: the real program on the headless host, fed by a script.
//
//   tolimbo-replay [--dir DIR] [--mouse] [--time HH:MM:SS] [--audio-log FILE] [--frames DIR] SCRIPT
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>

#include "platform/headless/headless_host.h"
#include "play/run_program.h"
#include "tools/common/frame_sampler.h"
#include "tools/common/png_writer.h"
#include "tools/common/replay_script.h"
#include "tools/common/window_frames.h"

namespace {

// Returned for bad arguments and also for unwritable output and replay errors.
constexpr int kUsageError = 2;

int usage(const std::string& why) {
    std::cerr << "tolimbo-replay: " << why << "\n"
              << "usage: tolimbo-replay [--dir DIR] [--mouse] [--time HH:MM:SS] [--audio-log FILE] [--frames DIR] "
                 "SCRIPT\n";
    return kUsageError;
}

// "09:30:05" reads 9, ':', 30, ':', 5; eof rejects trailing text, and a short "9:30" fails because
// the seconds are never read.
bool parseTime(const std::string& text, int& h, int& m, int& s) {
    char c1 = 0, c2 = 0;
    std::istringstream in(text);
    return (in >> h >> c1 >> m >> c2 >> s) && in.eof() && c1 == ':' && c2 == ':' && h >= 0 && h < 24 && m >= 0 &&
           m < 60 && s >= 0 && s < 60;
}

// Same line layout as the tone log but with two decimals; a file that could not be opened makes
// the flush fail.
bool writeAudioLog(const tolimbo::HeadlessHost& host, const std::string& path) {
    std::ofstream out(path);
    for (const tolimbo::RecordedTone& tone : host.tones()) {
        char line[96];
        std::snprintf(line, sizeof line, "%.2f %d %.2f\n", tone.startMs, tone.frequency, tone.durationMs);
        out << line;
    }
    return static_cast<bool>(out.flush());
}

// --frames: the screen as the window would show it, in program time, at most
// one frame each 1/30 s, as frame-00001.png ... with their moments in frames.txt.
constexpr double kFramesIntervalMs = 1000.0 / 30.0;

class FrameFiles {
public:
    // frames.txt is opened in the frames directory at construction and starts with a header line.
    explicit FrameFiles(const std::string& dir) : dir_(dir), list_(dir_ / "frames.txt") {
        list_ << "# file, program time in ms when the window shows it\n";
    }
    void write(const tolimbo::VideoMemory& video, double ms) {
        char name[32];
        // Numbering starts at 1 with five digits, so the first frame is frame-00001.png.
        std::snprintf(name, sizeof name, "frame-%05d.png", ++count_);
        // A failed PNG is still listed and the run goes on; ok reports it at the end.
        if (!tolimbo::writeScreenPng(video, (dir_ / name).string())) failed_ = true;
        char line[64];
        std::snprintf(line, sizeof line, "%s %.1f\n", name, ms);
        list_ << line;
    }
    // Flushing here is what surfaces a failed frames.txt.
    bool ok() { return !failed_ && static_cast<bool>(list_.flush()); }
    int count() const { return count_; }

private:
    std::filesystem::path dir_;
    std::ofstream list_;
    int count_ = 0;
    bool failed_ = false;
};

}  // namespace

int main(int argc, char** argv) {
    std::string dir = ".";
    std::string scriptPath;
    std::string audioLog;
    std::string framesDir;
    bool mouse = false;
    int hours = 10, minutes = 0, seconds = 0;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Options that take a value are checked first, so one given last is an error and never
        // read as the script.
        const bool takesValue = arg == "--dir" || arg == "--time" || arg == "--audio-log" || arg == "--frames";
        if (takesValue && i + 1 >= argc) return usage(arg + " needs a value");
        if (arg == "--dir") {
            dir = argv[++i];
        } else if (arg == "--time") {
            if (!parseTime(argv[++i], hours, minutes, seconds)) return usage("--time takes HH:MM:SS");
        } else if (arg == "--audio-log") {
            audioLog = argv[++i];
        } else if (arg == "--frames") {
            framesDir = argv[++i];
        } else if (arg == "--mouse") {
            mouse = true;
        } else if (!arg.empty() && arg[0] == '-') {
            return usage("unknown option " + arg);
        } else if (scriptPath.empty()) {
            scriptPath = arg;
        } else {
            return usage("one script only");
        }
    }
    if (scriptPath.empty()) return usage("no script given");
    if (!std::filesystem::is_directory(dir)) return usage("no directory " + dir);
    // The error code is ignored; whether the directory now exists is what decides.
    if (!framesDir.empty()) {
        std::error_code ec;
        std::filesystem::create_directories(framesDir, ec);
        if (!std::filesystem::is_directory(framesDir)) return usage("cannot make " + framesDir);
    }

    std::ifstream in(scriptPath, std::ios::binary);
    if (!in) return usage("cannot read " + scriptPath);
    std::ostringstream text;
    text << in.rdbuf();
    tolimbo::ReplayScript script;
    std::string error;
    if (!tolimbo::parseReplayScript(text.str(), script, error)) {
        std::cerr << scriptPath << ": " << error << "\n";
        return kUsageError;
    }

    tolimbo::HeadlessHost host(dir);
    host.setMousePresent(mouse);
    host.setTimeOfDay(hours, minutes, seconds);
    std::unique_ptr<FrameFiles> frameFiles;
    std::unique_ptr<tolimbo::FrameSampler> sampler;
    std::unique_ptr<tolimbo::WindowFrames> window;
    // Frames flow from WindowFrames, which drops unchanged screens, through FrameSampler, at most
    // one each 1/30 s, into FrameFiles. The lambdas capture these pointers by reference, so all
    // three must live until the sampler is finished.
    if (!framesDir.empty()) {
        frameFiles = std::make_unique<FrameFiles>(framesDir);
        sampler = std::make_unique<tolimbo::FrameSampler>(
            kFramesIntervalMs, [&](const tolimbo::VideoMemory& v, double ms) { frameFiles->write(v, ms); });
        window = std::make_unique<tolimbo::WindowFrames>(
            host, [&](const tolimbo::VideoMemory& v, double ms) { sampler->add(v, ms); });
    }
    tolimbo::ReplayResult result =
        tolimbo::runReplay(host, script, [](tolimbo::Platform& platform) { tolimbo::runProgram(platform); });
    if (window) {
        // The last screen is offered, then the window is destroyed to unhook it from the host
        // before the sampler is finished and the files checked.
        window->offer();
        window.reset();
        sampler->finish();
        if (!frameFiles->ok()) {
            std::cerr << "tolimbo-replay: cannot write the frames in " << framesDir << "\n";
            return kUsageError;
        }
    }
    if (!audioLog.empty() && !writeAudioLog(host, audioLog)) {
        std::cerr << "tolimbo-replay: cannot write " << audioLog << "\n";
        return kUsageError;
    }
    std::cout << tolimbo::describeReplayResult(result) << "\n";
    if (!result.error.empty()) return kUsageError;
    // A replay error returns 2; a replay that ended waiting for input returns 0, and otherwise the
    // program's own exit code is returned.
    return result.waiting ? 0 : result.code;
}
