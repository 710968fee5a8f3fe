// Still pictures of furniture and of the house.
#include "media/draw_string.h"
#include "pictures/pictures.h"
#include "pictures/shared_drawings.h"

namespace tolimbo {

void picChair(Canvas c) {
    Screen& s = c.screen;
    // The seat with its front and side edges, then the back rising from its far edge.
    drawString(s, "c15;bm120,95;r45;m+20,-12;l45;m-20,+12;d5;r45;m+20,-12;u5");
    drawString(s, "bm140,83;u43;m+5,-4;m+17,-2;m+18,+2;m+5,+4;d43");
    drawString(s, "bm150,90;p2,15;bm140,98;p15,15;bm180,89;p15,15;bm162,60;p1,15");
    // Four legs, the far left one seen between the near ones.
    s.fillBox(at(120, 100), at(123, 140), 3);
    s.fillBox(at(162, 100), at(165, 140), 3);
    s.fillBox(at(182, 88), at(185, 128), 3);
    s.fillBox(at(140, 100), at(143, 128), 3);
}

void picDesk(Canvas c) {
    Screen& s = c.screen;
    // Front with the space for the knees, the top and the side, all in colour 3.
    drawString(s, "c15;bm65,45;r200;d95;l50;u68;l100;d68;l50;u95");
    drawString(s, "bm65,45;m+19,-22;r200;d95;m-19,+22");
    drawString(s, "bm90,100;p15,15;bm150,35;p15,15;bm275,80;p15,15");
    // The edges and the drawers in black.
    s.drawLine(at(65, 45), at(265, 45), 0);
    s.drawLine(at(265, 45), at(284, 23), 0);
    s.drawLine(at(265, 45), at(265, 140), 0);
    s.drawLine(at(66, 50), at(264, 50), 0);
    s.drawLine(at(115, 50), at(115, 72), 0);
    s.drawLine(at(215, 50), at(215, 72), 0);
    s.drawLine(at(66, 97), at(114, 97), 0);
    s.drawLine(at(216, 80), at(264, 80), 0);
    s.drawLine(at(216, 110), at(264, 110), 0);
    const int knobs[6][2] = {{90, 120}, {90, 75}, {165, 60}, {240, 65}, {240, 95}, {240, 125}};
    for (const auto& k : knobs) {
        s.drawEllipse(at(k[0], k[1]), 3, 2);
        drawString(s, "p2,2");
    }
    // The top in colour 2, up to the black edges.
    drawString(s, "bm100,40;p2,0;c15");
}

void picDoor(Canvas c) {
    Screen& s = c.screen;
    // Floor line and the door's frame, closed down to the floor.
    drawString(s, "bm0,130;r320;l210;u110;r70;d60");
    s.drawEllipse(step(-10, 0), 3);
    drawString(s, "p15,15;bm180,80;d50");
    // Two panels on the door.
    s.drawBox(at(120, 30), at(170, 70), 3);
    s.drawBox(at(120, 90), at(170, 122), 3);
    drawString(s, "bm115,100;p1,15;bm145,50;p1,15;bm145,106;p1,15");
    drawString(s, "bm50,80;p2,15");
}

void picHouse(Canvas c) {
    Screen& s = c.screen;
    s.setGraphicsColours(-1, 0);
    // The outline of walls and roof, then the gable's edge, the eaves and the corner.
    drawString(s, "c15;bm130,130;r48;m+42,-6;u60;m-24,-30;m-42,+6;m-24,+30;d60");
    drawString(s, "bm178,130;u60;m+42,-6;bm178,70;m-24,-30");
    // Door, windows with crossbars, a round window in the gable.
    s.fillBox(at(147, 106), at(161, 130), 3);
    drawString(s, "bm185,80;m+12,-2;d14;m-12,+2;u14;bm191,79;d14;bm185,87;m+12,-2");
    drawString(s, "bm204,77;m+11,-2;d14;m-11,+2;u14;bm209,76;d14;bm204,84;m+11,-2");
    s.drawEllipse(at(154, 60), 6);
    // Walls red, roof brown, the corner redrawn black so the two walls part.
    drawString(s, "bm138,120;p2,15;bm200,110;p2,15;bm190,50;p3,15");
    s.drawLine(at(178, 71), at(178, 130), 0);
    s.setPixel(at(158, 118), 0);
    drawString(s, "c15");
}

void picTable(Canvas c) { drawTable(c.screen); }

void picWindows(Canvas c) {
    Screen& s = c.screen;
    drawString(s, "bm0,144;r320");
    for (int x : {50, 175}) {
        // Frame, the cross of bars and the sill; the bars are black between two lines.
        s.drawBox(at(x, 20), at(x + 74, 121), 3);
        s.drawBox(at(x + 3, 23), at(x + 71, 118), 3);
        s.drawLine(at(x + 35, 23), at(x + 35, 118), 3);
        s.drawLine(at(x + 39, 23), at(x + 39, 118), 3);
        s.drawLine(at(x + 3, 68), at(x + 71, 68), 3);
        s.drawLine(at(x + 3, 72), at(x + 71, 72), 3);
        s.fillBox(at(x - 5, 122), at(x + 79, 127), 3);
        // The four panes.
        drawString(s, "bm=,=;p15,15", x + 20, 45);
        drawString(s, "bm=,=;p15,15", x + 55, 45);
        drawString(s, "bm=,=;p15,15", x + 20, 95);
        drawString(s, "bm=,=;p15,15", x + 55, 95);
    }
    drawString(s, "bm150,100;p1,15;c15");
}

}  // namespace tolimbo
