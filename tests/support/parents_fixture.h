#pragma once
// A run of the program on the headless host with its files in memory, and
// input delivered the way a person gives it: one key (or one typed line, or
// one click) each time the program waits for input and has found none.
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <string>

#include "media/fatal.h"
#include "parents/options_file.h"
#include "parents/alt_commands.h"
#include "parents/parents_controls.h"
#include "platform/headless/headless_host.h"
#include "state/program.h"
#include "tests/support/memory_files.h"
#include "tests/support/stored_options.h"

namespace tolimbo::testing {

class PatientHost : public HeadlessHost {
public:
    PatientHost() {
        onWaitingForInput = [this](HeadlessHost&) {
            if (script_.empty()) return;
            auto next = std::move(script_.front());
            script_.pop_front();
            next(*this);
        };
    }

    void key(int code) { script_.push_back([code](HeadlessHost& h) { h.pushChar(static_cast<char>(code)); }); }
    void ext(int scanCode) { script_.push_back([scanCode](HeadlessHost& h) { h.pushExtended(scanCode); }); }
    // A typed line and Enter.
    void line(const std::string& text) {
        script_.push_back([text](HeadlessHost& h) { h.pushText(text + "\r"); });
    }
    void click(MouseButton button, int x, int y) {
        script_.push_back([button, x, y](HeadlessHost& h) { h.click(button, x, y); });
    }
    // Runs when the program next waits, with no input: a look at the screen then.
    void then(std::function<void(HeadlessHost&)> look) { script_.push_back(std::move(look)); }
    bool scriptDone() const { return script_.empty(); }

private:
    std::deque<std::function<void(HeadlessHost&)>> script_;
};

class ParentsTest : public ::testing::Test {
protected:
    ParentsTest()
        : platform{host.video, host, host, host, host, host, files}, program(platform) {
        program.upperWidths = {40, 35, 37, 41, 38, 38, 38, 37, 18, 35, 33, 37, 40, 37, 40,
                               35, 40, 35, 36, 37, 40, 39, 46, 40, 40, 37, 25, 32, 22, 22};
        program.lowerWidths = {29, 29, 27, 29, 28, 28, 29, 23, 12, 28, 24, 12, 35, 24, 28,
                               29, 29, 23, 30, 26, 28, 24, 34, 25, 24, 30, 25, 32, 22, 22};
        files.files["NUMBLEVL.kbx"] = optionsLine(storedOptions(1, 1, 4, 1, 0, 3, 1));
        std::string personal;
        for (int i = 0; i < 25; ++i) personal += "\r\n";
        files.files["personal.kbx"] = personal;
    }

    void useOptions(const Options& o) {
        int mouseFlag = program.options.mouseFlag;
        program.options = o;
        program.options.mouseFlag = mouseFlag;
    }
    void withMouse() {
        host.setMousePresent(true);
        host.reset();  // as the start-up's mouse detection does
        program.options.mouseFlag = 1;
    }

    // Runs the parents' controls; returns the request they leave. Ending the
    // program is reported as the request it would have been (-1 for a fatal end).
    int controls(int mode, int request) {
        program.play.request = request;
        try {
            runParentsControls(program, mode);
        } catch (const ProgramExit& e) {
            ADD_FAILURE() << "program ended: " << e.message << " " << e.file;
            return -1;
        }
        EXPECT_TRUE(host.scriptDone()) << "input left over";
        return program.play.request;
    }
    // One text row as it shows, 80 characters.
    std::string row(int r) const {
        std::string text;
        for (int c = 1; c <= 80; ++c) text += static_cast<char>(host.video.cell(r, c).ch);
        return text;
    }
    // The row with its trailing blanks removed.
    std::string trimmed(int r) const {
        std::string text = row(r);
        return text.substr(0, text.find_last_not_of(' ') + 1);
    }
    int attr(int r, int c) const { return host.video.cell(r, c).attr; }
    std::string optionsFile() { return files.files["NUMBLEVL.kbx"]; }

    PatientHost host;
    MemoryFiles files;
    Platform platform;
    Program program;
};

// Colour attributes: foreground in the low bits, background (mod 8) above.
constexpr int attrOf(int foreground, int background) { return (background % 8) << 4 | foreground; }

}  // namespace tolimbo::testing
