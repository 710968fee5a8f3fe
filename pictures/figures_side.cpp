// The side-view figure, facing right: a head, three kinds of arms and five of
// legs, and the poses the moving pictures put together from them.
//
// Every shape is a closed outline given as points relative to the figure's
// start point S (x to the right, y up negative), then filled from a seed inside
// it. A part finds S from the pen: the head starts at S, the arms at the neck
// (0, -85), the legs at the hip (0, -60).
#include <initializer_list>

#include "media/draw_string.h"
#include "pictures/figures.h"

namespace tolimbo {

namespace {

struct Offset {
    int x, y;
};

constexpr int kNeckY = -85;
constexpr int kHipY = -60;

Offset startFromPen(Screen& s, int anchorY) { return {s.penX(), s.penY() - anchorY}; }

void outline(Screen& s, Offset o, std::initializer_list<Offset> points, int colour) {
    const Offset* prev = points.end() - 1;
    for (const Offset& p : points) {
        s.drawLine(at(o.x + prev->x, o.y + prev->y), at(o.x + p.x, o.y + p.y), colour);
        prev = &p;
    }
}

// The same without the closing stroke.
void polyline(Screen& s, Offset o, std::initializer_list<Offset> points, int colour) {
    for (const Offset* p = points.begin(); p + 1 != points.end(); ++p)
        s.drawLine(at(o.x + p->x, o.y + p->y), at(o.x + p[1].x, o.y + p[1].y), colour);
}

void fillFrom(Screen& s, Offset o, Offset seed, int paint, int border) {
    drawString(s, "bm=,=;p=,=", o.x + seed.x, o.y + seed.y, paint, border);
}

void leavePenAt(Screen& s, Offset o, int anchorY) { drawString(s, "bm=,=", o.x, o.y + anchorY); }

// A shoe is outlined and filled in its own colour.
void shoe(Screen& s, Offset o, std::initializer_list<Offset> points, Offset seed, int colour) {
    outline(s, o, points, colour);
    fillFrom(s, o, seed, colour, colour);
}

// A hand of the arm poses that carry one: a small filled blob.
void hand(Screen& s, Offset o, Offset centre, int colour) {
    s.drawEllipse(at(o.x + centre.x, o.y + centre.y), 2, colour);
    drawString(s, "p=,=", colour, colour);
}

}  // namespace

void drawSideHead(Canvas c) {
    Screen& s = c.screen;
    const FigureColours& f = c.state.figure;
    const Offset o = startFromPen(s, 0);
    // Back of the head, forehead, nose, mouth and chin; the neck below.
    outline(s, o,
            {{-4, -110}, {3, -110}, {7, -108}, {9, -104}, {9, -101}, {12, -98}, {9, -96}, {9, -93},
             {7, -89},   {3, -88},  {-3, -88}, {-6, -91}, {-9, -96}, {-9, -106}},
            f.hairlineColour);
    s.drawLine(at(o.x - 2, o.y - 88), at(o.x - 2, o.y + kNeckY), f.hairlineColour);
    s.drawLine(at(o.x + 3, o.y - 88), at(o.x + 3, o.y + kNeckY), f.hairlineColour);
    // The hair at the back is the part the face does not fill.
    polyline(s, o, {{3, -110}, {0, -106}, {-4, -104}, {-6, -100}, {-9, -96}}, f.hairlineColour);
    fillFrom(s, o, {5, -98}, f.skinColour, f.hairlineColour);
    // Eye, ear and mouth in black over the face.
    s.drawLine(at(o.x + 5, o.y - 102), at(o.x + 6, o.y - 102), 0);
    s.setPixel(at(o.x + 5, o.y - 101), 0);
    s.drawEllipse(at(o.x - 1, o.y - 97), 2, 0);
    s.drawLine(at(o.x + 7, o.y - 92), at(o.x + 9, o.y - 92), 0);
    if (f.capColour != 0) {
        outline(s, o, {{-10, -105}, {-9, -110}, {-5, -114}, {3, -114}, {8, -111}, {9, -107}, {16, -106}, {16, -105}},
                f.capColour);
        fillFrom(s, o, {0, -112}, f.capColour, f.capColour);
    }
    leavePenAt(s, o, kNeckY);
}

void drawSideArmsSwing(Canvas c) {
    Screen& s = c.screen;
    const FigureColours& f = c.state.figure;
    const Offset o = startFromPen(s, kNeckY);
    const int skin = f.skinColour;
    outline(s, o, {{-4, -85}, {4, -85}, {5, -84}, {5, -60}, {-5, -60}, {-5, -84}}, skin);
    // The front arm and the back arm hang from the torso's sides.
    outline(s, o, {{5, -83}, {13, -71}, {10, -68}, {5, -75}}, skin);
    outline(s, o, {{-5, -83}, {-13, -71}, {-10, -68}, {-5, -75}}, skin);
    hand(s, o, {12, -67}, skin);
    hand(s, o, {-12, -67}, skin);
    fillFrom(s, o, {0, -72}, f.shirtColour, skin);
    fillFrom(s, o, {7, -76}, f.shirtColour, skin);
    fillFrom(s, o, {-7, -76}, f.shirtColour, skin);
    leavePenAt(s, o, kHipY);
}

void drawSideArmsRun(Canvas c) {
    Screen& s = c.screen;
    const FigureColours& f = c.state.figure;
    const Offset o = startFromPen(s, kNeckY);
    const int skin = f.skinColour;
    outline(s, o, {{-1, -85}, {7, -85}, {5, -60}, {-5, -60}}, skin);
    // Both arms bent at the elbow: the front one forward and up, the back one back and up.
    outline(s, o, {{7, -84}, {14, -75}, {19, -81}, {21, -79}, {14, -71}, {6, -77}}, skin);
    outline(s, o, {{-1, -83}, {-9, -78}, {-13, -84}, {-15, -82}, {-10, -74}, {-2, -76}}, skin);
    fillFrom(s, o, {1, -72}, f.shirtColour, skin);
    fillFrom(s, o, {10, -77}, f.shirtColour, skin);
    fillFrom(s, o, {-6, -78}, f.shirtColour, skin);
    hand(s, o, {21, -82}, f.handColour);
    hand(s, o, {-15, -85}, f.handColour);
    leavePenAt(s, o, kHipY);
}

void drawSideArmsForward(Canvas c) {
    Screen& s = c.screen;
    const FigureColours& f = c.state.figure;
    const Offset o = startFromPen(s, kNeckY);
    const int skin = f.skinColour;
    // The torso and the arms reaching forward as one outline.
    outline(s, o, {{-4, -85}, {3, -85}, {15, -81}, {15, -77}, {5, -78}, {5, -60}, {-5, -60}, {-5, -84}}, skin);
    fillFrom(s, o, {0, -72}, f.shirtColour, skin);
    hand(s, o, {17, -79}, f.handColour);
    leavePenAt(s, o, kHipY);
}

void drawSideLegsStand(Canvas c) {
    Screen& s = c.screen;
    const FigureColours& f = c.state.figure;
    const Offset o = startFromPen(s, kHipY);
    const int leg = f.legwearColour;
    outline(s, o, {{-5, -60}, {5, -60}, {5, -41}, {-5, -41}}, leg);
    fillFrom(s, o, {0, -50}, leg, leg);
    s.drawLine(at(o.x, o.y - 52), at(o.x, o.y - 41), 0);  // the two legs told apart
    s.drawLine(at(o.x - 4, o.y - 40), at(o.x + 4, o.y - 40), f.skinColour);
    shoe(s, o, {{-4, -39}, {5, -39}, {9, -37}, {9, -36}, {-4, -36}}, {0, -37}, f.shoeColour);
    leavePenAt(s, o, 0);
}

void drawSideLegsStepA(Canvas c) {
    Screen& s = c.screen;
    const FigureColours& f = c.state.figure;
    const Offset o = startFromPen(s, kHipY);
    outline(s, o, {{-5, -60}, {5, -60}, {8, -41}, {3, -41}, {0, -51}, {-4, -41}, {-9, -41}}, f.skinColour);
    fillFrom(s, o, {0, -56}, f.legwearColour, f.skinColour);
    shoe(s, o, {{3, -40}, {9, -40}, {12, -38}, {12, -36}, {3, -36}}, {6, -38}, f.shoeColour);
    shoe(s, o, {{-9, -40}, {-3, -40}, {0, -38}, {0, -36}, {-9, -36}}, {-6, -38}, f.shoeColour);
    leavePenAt(s, o, 0);
}

void drawSideLegsStepB(Canvas c) {
    Screen& s = c.screen;
    const FigureColours& f = c.state.figure;
    const Offset o = startFromPen(s, kHipY);
    outline(s, o, {{-5, -60}, {5, -60}, {17, -42}, {12, -40}, {0, -52}, {-8, -41}, {-13, -42}}, f.skinColour);
    fillFrom(s, o, {0, -56}, f.legwearColour, f.skinColour);
    shoe(s, o, {{12, -40}, {18, -40}, {21, -38}, {21, -36}, {12, -36}}, {15, -38}, f.shoeColour);
    shoe(s, o, {{-14, -40}, {-8, -40}, {-5, -38}, {-5, -36}, {-14, -36}}, {-11, -38}, f.shoeColour);
    leavePenAt(s, o, 0);
}

void drawSideLegsKick(Canvas c) {
    Screen& s = c.screen;
    const FigureColours& f = c.state.figure;
    const Offset o = startFromPen(s, kHipY);
    // The standing leg straight down, the kicking leg swung forward and up.
    outline(s, o, {{-5, -60}, {5, -60}, {17, -52}, {15, -47}, {1, -52}, {0, -41}, {-5, -41}}, f.skinColour);
    fillFrom(s, o, {-2, -52}, f.legwearColour, f.skinColour);
    shoe(s, o, {{-5, -40}, {4, -40}, {7, -38}, {7, -36}, {-5, -36}}, {0, -38}, f.shoeColour);
    shoe(s, o, {{17, -52}, {21, -53}, {24, -50}, {23, -47}, {15, -47}}, {20, -50}, f.shoeColour);
    leavePenAt(s, o, 0);
}

void drawSideLegsRun(Canvas c) {
    Screen& s = c.screen;
    const FigureColours& f = c.state.figure;
    const Offset o = startFromPen(s, kHipY);
    const int leg = f.legwearColour;
    // The front knee lifted and bent, the back leg stretched out behind.
    outline(s, o, {{-5, -60}, {5, -60}, {14, -52}, {12, -41}, {8, -41}, {9, -49}, {1, -52}, {-11, -42}, {-14, -45}},
            leg);
    fillFrom(s, o, {0, -56}, leg, leg);
    shoe(s, o, {{8, -40}, {13, -40}, {16, -38}, {16, -36}, {8, -36}}, {11, -38}, f.shoeColour);
    shoe(s, o, {{-12, -41}, {-15, -44}, {-19, -41}, {-16, -39}}, {-15, -41}, f.shoeColour);
    leavePenAt(s, o, 0);
}

void sidePoseWalkA(Canvas c) {
    drawSideHead(c);
    drawSideArmsSwing(c);
    drawSideLegsStepA(c);
}

void sidePoseWalkB(Canvas c) {
    drawSideHead(c);
    drawSideArmsSwing(c);
    drawSideLegsStepB(c);
}

void sidePosePushA(Canvas c) {
    drawSideHead(c);
    drawSideArmsForward(c);
    drawSideLegsStepA(c);
}

void sidePosePushB(Canvas c) {
    drawSideHead(c);
    drawSideArmsForward(c);
    drawSideLegsStepB(c);
}

void sidePoseKick(Canvas c) {
    drawSideHead(c);
    drawSideArmsForward(c);
    drawSideLegsKick(c);
}

void sidePoseRun(Canvas c) {
    drawSideHead(c);
    drawSideArmsRun(c);
    drawSideLegsRun(c);
}

void sidePoseStand(Canvas c) {
    drawSideHead(c);
    drawSideArmsForward(c);
    drawSideLegsStand(c);
}

}  // namespace tolimbo
