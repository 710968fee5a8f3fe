#pragma once
// The word pictures. Each routine draws over the present screen from the pen
// at (159, 140), reading and changing the shared state of the run.
#include "state/program.h"

namespace tolimbo {

using PictureRoutine = void (*)(Program&);

// Food, home and things.
void picApple(Program&);
void picBottle(Program&);
void picBox(Program&);
void picCandle(Program&);
void picChair(Program&);
void picComb(Program&);
void picCup(Program&);
void picDesk(Program&);
void picDoor(Program&);
void picFork(Program&);
void picSpoon(Program&);
void picKnife(Program&);
void picGlass(Program&);
void picGuitar(Program&);
void picHouse(Program&);
void picIceCream(Program&);
void picJar(Program&);
void picJuice(Program&);
void picKey(Program&);
void picMilk(Program&);
void picMoney(Program&);
void picPear(Program&);
void picPencils(Program&);
void picPlate(Program&);
void picPot(Program&);
void picQuarters(Program&);
void picQuestion(Program&);
void picRecord(Program&);
void picRing(Program&);
void picShoe(Program&);
void picTable(Program&);
void picTie(Program&);
void picVase(Program&);
void picWindows(Program&);

// Changing pictures drawn by the songs, the fireworks and the number pictures.
void picAlphabet(Program&);
void picFireworks(Program&);
void picNumberWord(Program&, int n);  // number picture n (0-11)

// Pictures of other batches are declared here as they land.

}  // namespace tolimbo
