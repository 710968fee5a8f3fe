#pragma once
// Still pictures of things outside the home: signs with lettering, the shape
// words, plants and the sky, the playground, animals, vehicles and faces.
#include "pictures/canvas.h"

namespace tolimbo {

// Signs and hearts.
void picStar(Canvas);
void picStop(Canvas);
void picSlow(Canvas);
void picLove(Canvas);
void picHeart(Canvas);
void picExit(Canvas);

// The shape words.
void picAngles(Canvas);
void picCircles(Canvas);
void picSquares(Canvas);
void picTriangles(Canvas);

// The sky, plants and a flag.
void picFlag(Canvas);
void picSun(Canvas);
void picMoon(Canvas);
void picTree(Canvas);
void picLeaf(Canvas);

// The ground and the playground.
void picRock(Canvas);
void picIgloo(Canvas);
void picFence(Canvas);
void picLadder(Canvas);
void picSlide(Canvas);
void picSwings(Canvas);
void picPark(Canvas);
void picOpen(Canvas);
void picAxe(Canvas);

// Vehicles.
void picBike(Canvas);
void picWheel(Canvas);
void picBoat(Canvas);
void picTrain(Canvas);
void picWagon(Canvas);

// Animals.
void picCat(Canvas);
void picDog(Canvas);
void picHorse(Canvas);
void picZebra(Canvas);
void picFish(Canvas);
void picOwl(Canvas);

// Faces.
void picClown(Canvas);
void picQueen(Canvas);
void picEyes(Canvas);

}  // namespace tolimbo
