#pragma once
// The finger-spelling hands as a small vector form, drawn by rules a reviewer
// can read in a diff. Each hand is drawn in its own box of 100 x 125 square
// units (x right, y down) and rendered at the two sizes the program shows.
//
//   letter A                 a new hand
//   box X1 Y1 X2 Y2 R        a rounded rectangle
//   ellipse CX CY RX RY      an ellipse
//   finger R X Y X Y ...     a stroke of radius R through the points, round ends
//   poly X Y X Y X Y ...     a filled polygon
//   hole CX CY RX RY         an opening: background with an edge round it
//   nail CX CY RX RY         a mark-coloured ellipse (thumb and finger nails)
//   crease X Y X Y ...       a one-pixel edge-coloured line (finger separations)
//   arrow R X Y X Y ...      a traced path in the mark colour, head at the end
//   & SHAPE                  joins the shape before: one outline round both
//
// Shapes are painted in order, each filled with the skin colour and edged with
// the edge colour, so a later finger stands in front of an earlier palm.
// `#` starts a comment.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tools/common/pcx_writer.h"

namespace tolimbo {

enum class HandShapeKind { box, ellipse, finger, poly, hole, nail, crease, arrow };

struct HandPart {
    HandShapeKind kind = HandShapeKind::box;
    std::vector<double> values;  // the numbers of the line, as written
};

struct HandShape {
    std::vector<HandPart> parts;  // more than one when joined with &
};

struct HandDrawing {
    char letter = 'A';
    std::vector<HandShape> shapes;
};

// Colours of the letter screens' palette 1: 1 cyan, 2 magenta, 3 light grey.
constexpr int kHandSkin = 3;
constexpr int kHandEdge = 2;
constexpr int kHandMark = 1;

struct HandSize {
    double unitsToPixelsX;  // the screen's pixels are 1.2 times as tall as wide
    double unitsToPixelsY;
    int width;
    int height;
    int edgeX;  // edge thickness in pixels, across and down
    int edgeY;
    double top;  // the box's first unit shown: the small hands leave out some wrist
};

// Large: level 1's middle column, from (111, 70). Small: a level-6 cell of 63 x 50.
constexpr HandSize kLargeHand{1.2, 1.0, 120, 125, 2, 1, 0};
constexpr HandSize kSmallHand{0.52, 0.434, 52, 49, 1, 1, 6};

// The hands of a source text; nothing, with "line N: reason" in error, when a
// line cannot be read.
std::optional<std::vector<HandDrawing>> parseHandArt(std::string_view text, std::string& error);

// A hand as a 2-bit picture for the 320x200 screen (palette 1, black background).
PcxPicture renderHand(const HandDrawing& hand, const HandSize& size);

}  // namespace tolimbo
