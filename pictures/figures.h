#pragma once
// The figure builder: the kit every picture of people is put together from.
//
// Each part starts at the pen and leaves it where the next part of the same
// figure begins. Colours come only from state.figure (FigureColours), which the
// parts read and never change; the pictures dress their people by changing it.
//
// Front view. A figure is placed at its start point S: a head routine starts
// there and draws its circle 100 above S, then leaves the pen at the chin, 4
// left of the head's centre line on the bottom of the circle, and the scale at
// "s4". A body hangs from the chin at the scale in force ("s6" makes a grown-up:
// one and a half times as long) and ends about 38 above S at "s4".
//
// Side view, facing right: from S the head's top is 110 above S (115 with the
// cap); drawSideHead leaves the pen at the neck 85 above S, the arms leave it
// at the hip 60 above S, and the legs, whose feet end 36 above S, bring it back
// to S.
#include "pictures/canvas.h"

namespace tolimbo {

// Front-view heads, all at "s4": circle, hair and face.
void drawGirlHead(Canvas c);   // radius 12; curls (hairStyle 1) or fringe and bunches (2)
void drawWomanHead(Canvas c);  // radius 14 in skinColour; curls
void drawManHead(Canvas c);    // radius 14; short hair
void drawBoyHead(Canvas c);    // radius 12; short hair

// Front-view bodies from the chin.
void drawFemaleBody(Canvas c);   // arms down, skirt and legs
void drawMaleBody(Canvas c);     // arms down, trousers
void drawBodyArmsOut(Canvas c);  // arms stretched out sideways, skirt and legs
void drawBodyArmsUp(Canvas c);   // arms raised up and out, skirt and legs
void drawBodyYoyoArm(Canvas c);  // right arm out, left arm down, skirt and legs
// The skirt with the legs and shoes alone, from the left end of the waist
// (where the torsos above leave the pen).
void drawSkirtAndLegs(Canvas c);

// Whole front-view people at S = (x, y). A grown-up's body is drawn at "s6";
// every figure leaves the scale at "s4".
void drawGirl(Canvas c, int x, int y);
void drawBoy(Canvas c, int x, int y);
void drawWoman(Canvas c, int x, int y);
void drawMan(Canvas c, int x, int y);

// Side-view parts.
void drawSideHead(Canvas c);         // profile with eye, ear, nose and chin; a cap unless capColour is 0
void drawSideArmsSwing(Canvas c);    // straight torso, one arm forward and one back
void drawSideArmsRun(Canvas c);      // torso leaning forward, both arms bent
void drawSideArmsForward(Canvas c);  // both arms reaching forward at shoulder height
void drawSideLegsStand(Canvas c);    // legs straight, feet together
void drawSideLegsStepA(Canvas c);    // front foot 3 forward
void drawSideLegsStepB(Canvas c);    // front foot 12 forward
void drawSideLegsKick(Canvas c);     // front leg swung 18 forward and up
void drawSideLegsRun(Canvas c);      // a long stride, knee bent

// Whole side-view poses from S at the pen.
void sidePoseWalkA(Canvas c);
void sidePoseWalkB(Canvas c);
void sidePosePushA(Canvas c);
void sidePosePushB(Canvas c);
void sidePoseKick(Canvas c);
void sidePoseRun(Canvas c);
void sidePoseStand(Canvas c);

}  // namespace tolimbo
