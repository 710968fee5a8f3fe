#include "pictures/shared_drawings.h"

#include "media/draw_string.h"

namespace tolimbo {

void drawOpenBox(Screen& s) {
    // Front face, the top edges and the side.
    drawString(s, "u30;r56;D30;l56;bu30;m+50,-25;nd24;r56;nm-50,+25;d30;m-50,+25");
    // Front and side in colour 2; the front's right edge redrawn black so the corner shows.
    drawString(s, "bU2;bl2;p2,15");
    drawString(s, "br4;p2,15;bl2;bd2;c0;u30;c15");
}

void drawFork(Screen& s, int x, int y) {
    // Handle, neck, head and four tines as one closed outline, from the bottom centre.
    drawString(s, "bm=,=;c15", x, y);
    drawString(s, "l3;h2;u48;m+2,-18;u6;m-5,-4;m-3,-4;m-1,-6;u30;r3;d28;r4;u28;r3;d28;r4;u28;r3;d28;r4;u28;r3;"
                  "d30;m-1,+6;m-3,+4;m-5,+4;d6;m+2,+18;d48;g2;l3");
    drawString(s, "bu20;p15,15");
}

void drawSpoon(Screen& s, int x, int y) {
    // The oval bowl, 28 wide, its bottom 60 above the spoon's foot.
    s.drawEllipse(at(x, y - 83), 23, 3, -1, -1, 23.0 / 14.0);
    // The handle, its two sides reaching into the bowl so the outline is closed.
    drawString(s, "bm=,=", x - 3, y - 62);
    drawString(s, "d17;m-2,+39;m+1,+4;f2;r4;e2;m+1,-4;m-2,-39;u17");
    drawString(s, "bm=,=;p15,15", x, y - 83);
    drawString(s, "bm=,=;p15,15", x, y - 30);
}

void drawKnife(Screen& s, int x, int y) {
    // Handle, bolster and a blade with a rounded tip, from the bottom centre.
    drawString(s, "bm=,=;c15", x, y);
    drawString(s, "l3;h2;m-1,-4;u52;m-1,-2;u4;m+1,-2;u80;m+2,-3;m+3,-1;m+4,+1;f3;m+2,+5;m+2,+7;d59;"
                  "m-1,+5;m-2,+3;d7;m-1,+2;d52;m-1,+4;g2;l3");
    drawString(s, "bu30;p15,15");
    // The handle told from the blade: a black seam and two rivets.
    s.drawLine(at(x - 5, y - 62), at(x + 6, y - 62), 0);
    s.fillBox(at(x - 1, y - 20), at(x, y - 19), 0);
    s.fillBox(at(x - 1, y - 44), at(x, y - 43), 0);
    drawString(s, "c15");
}

void drawCoin(Screen& s, int row, int column, std::string_view value, float radius, int dx) {
    drawString(s, "bm=,=", 8 * column, 8 * row);
    s.moveCursor(row, column);
    s.printText(value, Ending::none);
    s.drawEllipse(step(dx, -4), radius);
}

void drawTable(Screen& s) {
    // Legs and the front edge of the top.
    s.fillBox(at(72, 140), at(75, 60), 3);
    s.fillBox(at(210, 140), at(213, 60), 3);
    s.fillBox(at(87, 130), at(90, 60), 3);
    s.fillBox(at(225, 130), at(228, 53), 3);
    s.fillBox(at(67, 60), at(217, 55), 3);
    // The top surface and its side edge.
    drawString(s, "bm67,55;m+15,-10;r150;nm-15,10;d5;m-15,10;bm+2,-3;p15,15");
    drawString(s, "bu8;p1,15;c15");
}

}  // namespace tolimbo
