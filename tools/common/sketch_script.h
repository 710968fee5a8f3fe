#pragma once
// Sketch scripts: one drawing statement per line, run on the headless host by
// tolimbo-sketch and by tests. A statement is a name and its words:
//
//   draw bm=(-5),=(10);c=(2)     # a draw string; =(v) is a value reference
//   circle @16 @16 16 1 0.8 0 1.05
//
// '#' starts a comment line; blank lines are ignored. New statements are rows
// of the table in sketch_statements.cpp.
#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "media/screen.h"

namespace tolimbo {

struct SketchContext {
    explicit SketchContext(Screen& s) : screen(s) {
        for (ImageBuffer& b : buffers) b.assign(kImageBufferWords, 0);
    }
    Screen& screen;
    std::array<ImageBuffer, 3> buffers;  // image buffers 1-3
};

// The words of one statement after its name, read in order. The first
// malformed word is remembered and reads after it give 0.
class SketchArgs {
public:
    SketchArgs(std::vector<std::string> words, std::string rest) : words_(std::move(words)), rest_(std::move(rest)) {}

    // The text after the name, as written (draw strings, printed text).
    const std::string& rest() const { return rest_; }
    int integer(std::string_view what);
    float real(std::string_view what);
    // A word that may be left out: missing at the end, or written `-`.
    std::optional<int> optionalInteger(std::string_view what);
    std::optional<float> optionalReal(std::string_view what);
    // X and Y; each written @N is N relative to the pen.
    Pt point(const Screen& screen);
    // One of the given words.
    std::string choice(std::string_view what, std::initializer_list<std::string_view> allowed);
    // "" when every word was read and well-formed, else what was wrong.
    std::string finish();

private:
    const std::string* take(std::string_view what);
    bool leftOut();  // at the end, or on a `-` (which it passes)
    void fail(std::string message);

    std::vector<std::string> words_;
    std::string rest_;
    std::size_t next_ = 0;
    std::string error_;
};

// A statement returns "" when it ran, or what was wrong.
using SketchHandler = std::string (*)(SketchContext&, SketchArgs&);
struct SketchStatement {
    std::string_view name;
    std::string_view usage;
    SketchHandler run;
};
std::span<const SketchStatement> sketchStatements();

struct SketchResult {
    int line = 0;         // 0 when the whole script ran, else the failing line (from 1)
    std::string message;
};

// The starting point of every sketch: a cleared graphics screen, background 0, palette 1.
void startSketchScreen(Screen& screen);
// Runs the script line by line; stops at the first line that fails.
SketchResult runSketch(SketchContext& context, std::string_view script);

}  // namespace tolimbo
