// The statements of sketch scripts: one handler per statement, in one table.
#include <cmath>

#include "media/draw_string.h"
#include "media/glyphs.h"
#include "tools/common/sketch_script.h"

namespace tolimbo {

namespace {

// `=(v)` in the text of a draw statement is a value reference holding v: a
// whole number is an integer variable, anything else a real one.
std::string parseReferences(std::string_view text, std::vector<RefValue>& refs, std::string& error) {
    // Each =(v) keeps its '=' in the output and drops "(v)", with v appended to refs in order;
    // "bm=(-5),=(10);c=(2)" becomes "bm=,=;c=" with refs -5, 10 and 2. On an error the text so far
    // is returned and error is set.
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        out += text[i];
        if (text[i] != '=' || i + 1 >= text.size() || text[i + 1] != '(') continue;
        const std::size_t close = text.find(')', i + 2);
        if (close == std::string_view::npos) {
            error = "reference without ')'";
            return out;
        }
        const std::string value(text.substr(i + 2, close - i - 2));
        char* end = nullptr;
        // A value with no '.', 'e' or 'E' is read as a base-10 long, so "10" is an integer and
        // "1.5" or "1e3" is a real.
        if (value.find_first_of(".eE") == std::string::npos) {
            const long v = std::strtol(value.c_str(), &end, 10);
            refs.emplace_back(v);
        } else {
            refs.emplace_back(std::strtof(value.c_str(), &end));
        }
        // The empty check is needed because parsing "" leaves end on the terminator, which would
        // otherwise pass; any character after the number fails, so "3x" is rejected.
        if (value.empty() || *end != '\0') {
            error = "reference is not a number: " + value;
            return out;
        }
        // Jumps to the ')' so that the loop's increment resumes just after it and the value is
        // never copied.
        i = close;
    }
    return out;
}

// Draw works on the raw text after the name and never calls finish, so its words are not checked.
std::string draw(SketchContext& c, SketchArgs& a) {
    std::vector<RefValue> refs;
    std::string error;
    const std::string text = parseReferences(a.rest(), refs, error);
    if (!error.empty()) return error;
    drawStringRefs(c.screen, text, refs);
    return {};
}

std::string pset(SketchContext& c, SketchArgs& a) {
    const Pt p = a.point(c.screen);
    // A colour that is left out, either missing or written '-', becomes 3.
    const int colour = a.optionalInteger("colour").value_or(3);
    // finish runs after every word has been read and before anything is drawn, so a malformed or
    // extra word fails the statement with the screen untouched.
    if (std::string e = a.finish(); !e.empty()) return e;
    c.screen.setPixel(p, colour);
    return {};
}

std::string preset(SketchContext& c, SketchArgs& a) {
    const Pt p = a.point(c.screen);
    if (std::string e = a.finish(); !e.empty()) return e;
    c.screen.clearPixel(p);
    return {};
}

std::string line(SketchContext& c, SketchArgs& a) {
    const Pt p1 = a.point(c.screen);
    const Pt p2 = a.point(c.screen);
    const int colour = a.optionalInteger("colour").value_or(3);
    if (std::string e = a.finish(); !e.empty()) return e;
    c.screen.drawLine(p1, p2, colour);
    return {};
}

// One handler serves box and fillbox: filled selects fillBox over drawBox, and the colour word is
// required in both.
template <bool filled>
std::string box(SketchContext& c, SketchArgs& a) {
    const Pt p1 = a.point(c.screen);
    const Pt p2 = a.point(c.screen);
    const int colour = a.integer("colour");
    if (std::string e = a.finish(); !e.empty()) return e;
    if (filled)
        c.screen.fillBox(p1, p2, colour);
    else
        c.screen.drawBox(p1, p2, colour);
    return {};
}

std::string circle(SketchContext& c, SketchArgs& a) {
    const Pt centre = a.point(c.screen);
    const float radius = a.real("radius");
    const int colour = a.optionalInteger("colour").value_or(3);
    // A left-out start or end is passed on as -1 and a left-out aspect as 0; because each optional
    // word can be written '-', a later word can still be given after a skipped one.
    const double start = a.optionalReal("start").value_or(-1);
    const double end = a.optionalReal("end").value_or(-1);
    const double aspect = a.optionalReal("aspect").value_or(0);
    if (std::string e = a.finish(); !e.empty()) return e;
    c.screen.drawEllipse(centre, radius, colour, start, end, aspect);
    return {};
}

// Image buffers are numbered 1-3 in scripts.
ImageBuffer* buffer(SketchContext& c, int number) {
    // Script numbers 1-3 map to indexes 0-2, so buffer 2 is buffers[1]; any other number gives
    // nullptr.
    return number >= 1 && number <= 3 ? &c.buffers[static_cast<std::size_t>(number - 1)] : nullptr;
}

std::string save(SketchContext& c, SketchArgs& a) {
    const Pt p1 = a.point(c.screen);
    const Pt p2 = a.point(c.screen);
    ImageBuffer* b = buffer(c, a.integer("buffer"));
    if (std::string e = a.finish(); !e.empty()) return e;
    // The buffer number is checked only after finish, so a malformed word is reported first.
    if (!b) return "buffer must be 1-3";
    c.screen.saveBlock(p1, p2, *b);
    return {};
}

std::string put(SketchContext& c, SketchArgs& a) {
    const Pt p = a.point(c.screen);
    ImageBuffer* b = buffer(c, a.integer("buffer"));
    // Only "copy" or "xor" are accepted, and anything that passes other than "xor" is put as a
    // copy.
    const std::string mode = a.choice("mode", {"copy", "xor"});
    if (std::string e = a.finish(); !e.empty()) return e;
    if (!b) return "buffer must be 1-3";
    c.screen.putBlock(p, *b, mode == "xor" ? PutMode::xorMode : PutMode::copy);
    return {};
}

std::string palette(SketchContext& c, SketchArgs& a) {
    const int p = a.integer("palette");
    if (std::string e = a.finish(); !e.empty()) return e;
    // -1 is passed as the first argument, the one background gives its colour, and the palette as
    // the second.
    c.screen.setGraphicsColours(-1, p);
    return {};
}

std::string background(SketchContext& c, SketchArgs& a) {
    const int colour = a.integer("colour");
    if (std::string e = a.finish(); !e.empty()) return e;
    c.screen.setGraphicsColours(colour);
    return {};
}

std::string locate(SketchContext& c, SketchArgs& a) {
    const int row = a.integer("row");
    const int column = a.integer("column");
    if (std::string e = a.finish(); !e.empty()) return e;
    c.screen.moveCursor(row, column);
    return {};
}

// The text after the name is printed as written; finish is never called, so nothing in it counts
// as a stray word.
std::string print(SketchContext& c, SketchArgs& a) {
    c.screen.printText(a.rest());
    return {};
}

// A big letter at the pen, as the program draws it (LOWER 1: lower case).
std::string glyph(SketchContext& c, SketchArgs& a) {
    const int index = a.integer("index");
    const int size = a.integer("size");
    const int colour = a.integer("colour");
    const int lowerCase = a.integer("lower");
    if (std::string e = a.finish(); !e.empty()) return e;
    // The range is checked after finish so word errors come first; the table's usage lists what
    // the 30 indexes draw.
    if (index < 0 || index > 29) return "index must be 0-29";
    drawGlyph(c.screen, index, size, colour, lowerCase);
    return {};
}

std::string cls(SketchContext& c, SketchArgs& a) {
    // cls takes no words, so finish fails on any.
    if (std::string e = a.finish(); !e.empty()) return e;
    c.screen.clearScreen();
    return {};
}

// tolimbo-sketch prints each row's usage in this order when it shows its help.
const SketchStatement kStatements[] = {
    {"draw", "draw TEXT (=(v) is a value reference)", draw},
    {"pset", "pset X Y [C]", pset},
    {"preset", "preset X Y", preset},
    {"line", "line X1 Y1 X2 Y2 [C]", line},
    {"box", "box X1 Y1 X2 Y2 C", box<false>},
    {"fillbox", "fillbox X1 Y1 X2 Y2 C", box<true>},
    {"circle", "circle X Y R [C [START [END [ASPECT]]]] (- leaves one out)", circle},
    {"save", "save X1 Y1 X2 Y2 B (B 1-3)", save},
    {"put", "put X Y B copy|xor", put},
    {"palette", "palette P", palette},
    {"background", "background C", background},
    {"locate", "locate ROW COL", locate},
    {"print", "print TEXT", print},
    {"cls", "cls", cls},
    {"glyph", "glyph INDEX SIZE COLOUR LOWER (0-25 A-Z, 26 space, 27 - 28 ' 29 .; LOWER 1 lower case)", glyph},
};

}  // namespace

// The span views the static table, so it stays valid for the whole run.
std::span<const SketchStatement> sketchStatements() { return kStatements; }

}  // namespace tolimbo
