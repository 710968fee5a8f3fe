#include "media/glyphs.h"

#include <string>
#include <vector>

#include "media/draw_string.h"
#include "media/fatal.h"

namespace tolimbo {

// Advances in pixels: A-Z, then space, hyphen, apostrophe, period.
const std::array<int, 30> kUpperWidths = {
    40, 35, 37, 41, 38, 38, 38, 37, 18, 35,  //
    33, 37, 40, 37, 40, 35, 40, 35, 36, 37,  //
    40, 39, 46, 40, 40, 37, 25, 32, 22, 22,
};
const std::array<int, 30> kLowerWidths = {
    29, 29, 27, 29, 28, 28, 29, 23, 12, 28,  //
    24, 12, 35, 24, 28, 29, 29, 23, 30, 26,  //
    28, 24, 34, 25, 24, 30, 25, 32, 22, 22,
};

namespace {

// A length that may depend on the glyph's size value r: perSize * r + plus.
struct SizeExpr {
    double perSize = 0;
    double plus = 0;
    constexpr SizeExpr(double value) : plus(value) {}
    constexpr SizeExpr(double per, double value) : perSize(per), plus(value) {}
    double of(int size) const { return perSize * size + plus; }
};
constexpr SizeExpr operator+(SizeExpr a, double b) { return {a.perSize, a.plus + b}; }
constexpr SizeExpr operator-(SizeExpr a) { return {-a.perSize, -a.plus}; }
constexpr SizeExpr operator-(SizeExpr a, SizeExpr b) { return {a.perSize - b.perSize, a.plus - b.plus}; }
constexpr SizeExpr operator/(SizeExpr a, double b) { return {a.perSize / b, a.plus / b}; }

constexpr SizeExpr r{1, 0};  // the size value handed to drawGlyph

// One step of a glyph: a draw string, an ellipse or arc in the glyph colour, or
// the black box of the space. In a draw string "{c}" stands for a reference to
// the glyph colour and "{s}" for one to the size value.
struct GlyphStep {
    enum class Kind { text, ellipse, blackBox } kind = Kind::text;
    const char* text = "";
    SizeExpr dx = 0, dy = 0;     // centre relative to the pen
    SizeExpr radius = 0;
    float start = -1, end = -1;  // radians; -1 when not given (whole ellipse)
    float aspect = 0;            // 0: the screen's default aspect
};
using Glyph = std::vector<GlyphStep>;

GlyphStep s(const char* text) { return {GlyphStep::Kind::text, text}; }
GlyphStep arc(SizeExpr dx, SizeExpr dy, SizeExpr radius, float start, float end, float aspect = 0) {
    return {GlyphStep::Kind::ellipse, "", dx, dy, radius, start, end, aspect};
}
GlyphStep whole(SizeExpr dx, SizeExpr dy, SizeExpr radius, float aspect = 0) {
    return arc(dx, dy, radius, -1, -1, aspect);
}
// The space: blacks out its cell, both corners included.
const GlyphStep kBlackBox{GlyphStep::Kind::blackBox};
// The round body of the lower-case letters, and rings drawn inside it around the same centre.
constexpr float kFullTurn = 6.2831f;
GlyphStep standard(int dx = 10, float start = 0, float end = kFullTurn) { return arc(dx, 24, 10, start, end); }
GlyphStep ring(int radius, float start = 0, float end = kFullTurn) { return arc(0, 0, radius, start, end); }

const std::array<Glyph, 30> kUpperGlyphs = {{
    /* A */ {s("br16;m-16,32;r4;m+6,-12;nr12;bm+2,-4;nr8;m+4,-8;m+4,8;bm+2,4;m+6,12;r4;m-16,-32;bd2")},
    /* B */ {s("nr19;d32;r4;nr15;bu4;nr15;u10;nr15;bu4;nr15;u10;nr15;bu4;r15;bd4;m+3,3;d4;m-3,3;bd4;m+3,3;d4;m-3,3;"
               "bd4;r2;m+6,-5;u7;m-4,-4;m+4,-4;u7;m-6,-5;l2;bd1")},
    /* C */ {arc(r, r, r, 0.8f, 5.58f, 1.05f), arc(0, 0, r - r / 4, 0.9f, 5.48f, 1.05f),
             s("bm+8,-9;m+3,-2;bm-11,11;bm+8,8;m+3,2;bl2")},
    /* D */ {s("d32;r24;m+8,-8;u16;m-8,-8;l24;bm+4,4;d24;r20;m+4,-4;u16;m-4,-4;l20;bh2")},
    /* E */ {s("d32;r28;u4;l24;u10;r12;u4;l12;u10;r24;u4;l28;bf2")},
    /* F */ {s("d32;r4;u14;r12;u4;l12;u10;r24;u4;l28;bf3")},
    /* G */ {arc(r, r, r, 0.8f, 0, 1.05f), arc(0, 0, r - r / 4, 0.9f, 6, 1.05f),
             s("bm+9,-10;m+2,-2;bm-12,12;br1;nr14;d2;r11;bu1")},
    /* H */ {s("d32;r4;u14;r20;d14;r4;u32;l4;d14;l20;u14;l4;bf2")},
    /* I */ {s("br2;d4;r2;d24;l2;d4;r8;u4;l2;u24;r2;u4;l8;bf2")},
    /* J */ {s("br22;nd20;r4;d26;m-4,4;m-6,2;l2;m-6,-2;m-4,-4;u6;r4;d5;m+2,2;m+4,1;r2;m+4,-1;m+2,-2;u6;br2")},
    /* K */ {s("d32;r4;u12;m+4,-4;m+12,16;r4;m-14,-18;m+14,-14;l4;m-16,16;u16;l4;bf2")},
    /* L */ {s("d32;r28;u4;l24;u28;l4;bf2")},
    /* M */ {s("d32;r4;u26;m+12,18;m+12,-18;d26;r4;u32;l4;m-12,18;m-12,-18;l4;bf2")},
    /* N */ {s("d32;r4;u26;m+20,26;r4;u32;l4;d26;m-20,-26;l4;bf2")},
    /* O */ {whole(r, r, r, 1.05f), whole(0, 0, r - r / 4, 1.05f), s("bd2;bu={s}")},
    /* P */ {s("nr20;d32;r4;u16;nr16;bu4;nr16;u8;r16;m+2,2;d4;m-2,2;bd4;r2;m+6,-4;u8;m-6,-4;l2;bd2")},
    /* Q */ {whole(r, r, r, 1.1f), whole(0, 0, r - r / 4, 1.1f),
             s("bm+2,4;nm+10,12;br1;nm+10,12;br1;nm+10,12;br8")},
    /* R */ {s("nr20;d32;r4;u16;R4;m+12,16;r6;m-12,-16;r4;bl14;bu4;nr14;u8;r14;m+2,2;d4;m-2,2;bd4;r2;m+6,-4;u8;"
               "m-6,-4;l2;bd2")},
    /* S */ {s("br28;d4;l20;m-4,2;d6;m+4,2;r16;m+4,2;d14;m-4,2;l24;u4;r20;m+4,-2;u6;m-4,-2;l16;m-4,-2;u14;m+4,-2;"
               "r24;bg2")},
    /* T */ {s("r28;d4;l12;d28;l4;u28;l12;u4;bf2")},
    /* U */ {s("nd20;r4;nd20;br24;nd20;r4;nd20"), arc(-r, r + 4, r, 3.1428f, 0, 0.83f),
             arc(0, 0, r - r / 4, 3.1428f, 0, 0.83f), s("br14")},
    /* V */ {s("m+16,32;m+16,-32;l4;m-12,24;m-12,-24;l4;bf2")},
    /* W */ {s("m+8,32;m+10,-20;m+10,20;m+8,-32;l4;m-6,20;m-8,-16;m-8,16;m-6,-20;l4;bf2")},
    /* X */ {s("r2;m+14,14;m+14,-14;r2;d2;m-14,14;m+14,14;d2;l2;m-14,-14;m-14,14;l2;u2;m+14,-14;m-14,-14;u2;bf2")},
    /* Y */ {s("r2;m+14,14;m+14,-14;r2;d2;m-14,14;d16;l4;u16;m-14,-14;u2;bf2")},
    /* Z */ {s("r26;d4;m-20,24;r20;d4;l26;u4;m+20,-24;l20;u4;bf2")},
    /* space      */ {kBlackBox},
    /* hyphen     */ {s("bd16;nr20;d1;nr20;d1;nr20")},
    /* apostrophe */ {s("br8;m+2,8;m-2,8;r2;m+2,-8;m-2,-8;l2;bm+2,8")},
    /* period     */ {arc(r, 30, 4, 0, kFullTurn)},
}};

const std::array<Glyph, 30> kLowerGlyphs = {{
    /* a */ {standard(), ring(7), s("br8;p={c},={c}"), s("bl1;u8;r3;d16;l3;u8;r2;bd7;p={c},={c}"), s("bu14")},
    /* b */ {standard(11), ring(7), s("bl8;p={c},={c}"), s("r1;u24;l3;d32;r3;u8;l2;bd7;p={c},={c}"), s("bu20")},
    /* c */ {standard(10, 0.7f, 5.5f), ring(9, 0.7f, 5.5f), ring(8, 0.7f, 5.5f), ring(7, 0.7f, 5.5f), s("bl8")},
    /* d */ {standard(), ring(7), s("br8;p={c},={c}"), s("l1;u24;r3;d32;l3;u8;r2;bd7;p={c},={c}"), s("bu17")},
    /* e */ {standard(10, 0, 5.5f), ring(9, 0, 5.5f), ring(8, 0, 5.5f), ring(7, 0, 5.5f), s("r10;l1;u2;l18;d2;r9;bu1")},
    /* f */ {s("bm+7,3;br14;l12;m-2,2;d10;l7;d3;r7;d15;r3;u15;r7;u3;l7;u7;m+2,-2;r9;u3;bg2")},
    /* g */ {standard(), ring(7), s("br8;p={c},={c}"), s("l1;d10;m-2,4;l14;d2;r17;m+2,-4;u20;l3;d8;br2;bu7;p={c},={c}"),
             s("bd17")},
    /* h */ {s("bd3;nr4;d29;r4;u10;m+1,-2;r6;m+1,2;d10;r4;u12;m-2,-4;l10;u13;bg2")},
    /* i */ {s("br1;bd16;d16;r4;u16;l4;r2;bd1;p={c},={c}"), whole(0, -8, 3)},
    /* j */ {s("bm+12,16;d16"), arc(-4, 0, 4, 3.1428f, 0), arc(0, 0, 8, 3.1428f, 0),
             s("bl4;l4;br16;u16;l4;r2;bd1;p={c},={c}bu8"), whole(0, 0, 2)},
    /* k */ {s("bd3;d29;r3;u7;m+2,-1;m+8,8;r3;m-10,-10;m+10,-5;l4;m-9,4;u18;l3;bf2")},
    /* l */ {s("bd3;d29;r4;u29;l4;r2;bd1")},
    /* m */ {s("bd18;d14;r4;u10;m+1,-2;r6;m+1,2;d10;r4;u10;m+1,-2;r6;m+1,2;d10;r4;u12;m-2,-4;l9;m-3,2;m-3,-2;l9;"
               "m-2,2;bf2")},
    /* n */ {s("bd16;nr4;d16;r4;u10;m+1,-2;r6;m+1,2;d10;r4;u12;m-2,-4;l7;m-3,2;u2;bg2")},
    /* o */ {standard(), ring(7), s("br9")},
    /* p */ {standard(11), ring(7), s("bl8;p={c},={c}"), s("r1;d16;l3;u24;r3;d8;l2;bu7;p={c},={c}"), s("bd17")},
    /* q */ {standard(), ring(7), s("br8;p={c},={c}"), s("l1;d16;r3;u24;l3;d8;r2;bu7;p={c},={c}"), s("bd17")},
    /* r */ {s("bd16;nr4;d16;r4;u10;m+4,-3;r7;u3;l9;m-2,2;u2;bg2")},
    /* s */ {s("bd16;br22;d2;l19;m-1,2;d1;m+1,2;r18;m+1,2;d5;m-1,2;l21;u2;r19;m+1,-2;u1;m-1,-2;l18;m-1,-2;u5;"
               "m+1,-2;r21;d1;bl1")},
    /* t */ {s("bm+7,3;d8;l7;d3;r7;d18;r3;u18;r7;u3;l7;u8;l3;bf1")},
    /* u */ {s("bd16;nd10;r2;d9;m+5,5;r7;m+5,-5;u9;r2;d10;m-6,6;l9;m-6,-6;br2")},
    /* v */ {s("bd16;m+8,16;m+8,-16;l3;m-5,11;m-5,-11;l3;bm+2,1")},
    /* w */ {s("bd16;m+8,16;m+5,-9;m+5,9;m+8,-16;l3;m-5,11;m-5,-9;m-5,9;m-5,-11;l3;r1;bf2")},
    /* x */ {s("bd16;r2;m+7,7;m+7,-7;r2;d1;m-7,7;m+7,7;d1;l2;m-7,-7;m-7,7;l2;u1;m+7,-7;m-7,-7;u1;bm+1,1")},
    /* y */ {s("bd16;m+7,14;m-4,8;r3;m+4,-8;m+7,-14;l3;m-5,11;m-5,-11;l3;r1;bf2")},
    /* z */ {s("bd16;r22;d2;m-18,12;r18;d2;l22;u2;m+18,-12;l18;u2;bm+1,1;p={c},={c}"), s("bd14")},
    /* space      */ {kBlackBox},
    /* hyphen     */ {s("bd16;nr20;d1;nr20;d1;nr20")},
    /* apostrophe */ {s("bd4;m+2,6;m-2,6;r3;m+2,-6;m-2,-6;l3;bm+3,6")},
    /* period     */ {arc(10, 30, 4, 0, kFullTurn)},
}};

// Turns "{c}" and "{s}" into value references and hands the string over.
void drawGlyphString(Screen& screen, const char* text, int size, int colour) {
    std::string plain;
    std::vector<RefValue> refs;
    for (const char* p = text; *p != '\0'; ++p) {
        if (p[0] == '{' && (p[1] == 'c' || p[1] == 's') && p[2] == '}') {
            refs.emplace_back(p[1] == 'c' ? colour : size);
            p += 2;
        } else {
            plain += *p;
        }
    }
    drawStringRefs(screen, plain, refs);
}

void performStep(Screen& screen, const GlyphStep& st, int size, int colour) {
    switch (st.kind) {
    case GlyphStep::Kind::text:
        drawGlyphString(screen, st.text, size, colour);
        break;
    case GlyphStep::Kind::ellipse: {
        const Pt centre = step(static_cast<int>(st.dx.of(size)), static_cast<int>(st.dy.of(size)));
        screen.drawEllipse(centre, static_cast<float>(st.radius.of(size)), colour, st.start, st.end, st.aspect);
        break;
    }
    case GlyphStep::Kind::blackBox: {
        const int x = screen.penX(), y = screen.penY();
        screen.fillBox(at(x, y), at(x + 25, y + 32), 0);
        break;
    }
    }
}

}  // namespace

void drawGlyph(Screen& screen, int index, int size, int colour, int lowerCase) {
    if (index < 0 || index > 29) illegalFunctionCall("glyph index " + std::to_string(index));
    drawString(screen, "c=", colour);
    const Glyph& glyph = (lowerCase == 1 ? kLowerGlyphs : kUpperGlyphs)[static_cast<std::size_t>(index)];
    for (const GlyphStep& st : glyph) performStep(screen, st, size, colour);
    // Every outline is closed around the pen: fill it in its own colour.
    if (index != 26) drawString(screen, "p=,=", colour, colour);
}

}  // namespace tolimbo
