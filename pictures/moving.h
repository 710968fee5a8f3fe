#pragma once
// Pictures that show their word by motion: a shape is drawn, copied into an
// image buffer and moved with the copy, by xor moving (put away at the old
// place, put at the new; the screen behind stays) or by copy moving (put at the
// new place only, with blank edges that wipe the trail).
#include "pictures/canvas.h"

namespace tolimbo {

void picBall(Canvas);
void picIn(Canvas);
void picOut(Canvas);
void picUp(Canvas);
void picDown(Canvas);
void picTruck(Canvas);
void picVan(Canvas);
void picCar(Canvas);
void picWalk(Canvas);
void picRun(Canvas);
void picHop(Canvas);
void picJump(Canvas);
void picKick(Canvas);
void picPush(Canvas);
void picPull(Canvas);
void picEgg(Canvas);
void picAirplane(Canvas);
void picYoYo(Canvas);

}  // namespace tolimbo
