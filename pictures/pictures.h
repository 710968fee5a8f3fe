#pragma once
// The word pictures. Each routine draws over the present screen from the pen
// at (159, 140), reading and changing the shared state of the run.
#include "pictures/canvas.h"

namespace tolimbo {

using PictureRoutine = void (*)(Canvas);
using PictureRoutineWithInputs = void (*)(Canvas, const PictureInputs&);

// Food, home and things.
void picApple(Canvas);
void picBottle(Canvas);
void picBox(Canvas);
void picCandle(Canvas);
void picChair(Canvas);
void picComb(Canvas);
void picCup(Canvas);
void picDesk(Canvas);
void picDoor(Canvas);
void picFork(Canvas);
void picSpoon(Canvas);
void picKnife(Canvas);
void picGlass(Canvas);
void picGuitar(Canvas);
void picHouse(Canvas);
void picIceCream(Canvas);
void picJar(Canvas);
void picJuice(Canvas);
void picKey(Canvas);
void picMilk(Canvas);
void picMoney(Canvas);
void picPear(Canvas);
void picPencils(Canvas);
void picPlate(Canvas);
void picPot(Canvas);
void picQuarters(Canvas);
void picQuestion(Canvas);
void picRecord(Canvas);
void picRing(Canvas);
void picShoe(Canvas);
void picTable(Canvas);
void picTie(Canvas);
void picVase(Canvas);
void picWindows(Canvas);

// Changing pictures drawn by the songs, the fireworks and the number pictures.
void picAlphabet(Canvas, const PictureInputs&);
void picFireworks(Canvas);
void picNumberWord(Canvas, const PictureInputs&, int n);  // number picture n (0-11)

// Pictures of other batches are declared here as they land.

}  // namespace tolimbo
