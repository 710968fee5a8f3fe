// The picture of every list word, letter by letter, in the order of the word lists.
//
// A picture batch plugs in by declaring its routines in pictures/pictures.h and
// replacing `nullptr` with the routine in its rows here (and in the personal
// pictures below). A row with nullptr draws nothing yet.
#include "pictures/moving.h"
#include "pictures/picture_dispatch.h"
#include "pictures/outdoors.h"
#include "pictures/people.h"

#include "pictures/changing.h"

namespace tolimbo {

namespace {

// word, routine name, routine (number words: the number picture's mode instead)
constexpr PictureEntry kA[] = {
    {"apple", "picApple", picApple},
    {"airplane", "picAirplane", picAirplane},
    {"aunt", "picAunt", picAunt},
    {"axe", "picAxe", picAxe},
    {"alphabet", "picAlphabet", picAlphabet},
    {"angles", "picAngles", picAngles},
};
// Nine rows for b, so word indices 1-9 reach a picture; picBox here is also the first word of x.
constexpr PictureEntry kB[] = {
    {"ball", "picBall", picBall},
    {"bike", "picBike", picBike},
    {"birthday", "picBirthday", picBirthday},
    {"book", "picBook", picBook},
    {"boy", "picBoy", picBoy},
    {"bottle", "picBottle", picBottle},
    {"boat", "picBoat", picBoat},
    {"box", "picBox", picBox},
    {"brother", "picBrother", picBrother},
};
// Eleven rows for c; shape words such as circles sit among the objects and are reached the same
// way, by position.
constexpr PictureEntry kC[] = {
    {"car", "picCar", picCar},
    {"cake", "picCake", picCake},
    {"cat", "picCat", picCat},
    {"clock", "picClock", picClock},
    {"cup", "picCup", picCup},
    {"comb", "picComb", picComb},
    {"can", "picCan", picCan},
    {"candle", "picCandle", picCandle},
    {"clown", "picClown", picClown},
    {"chair", "picChair", picChair},
    {"circles", "picCircles", picCircles},
};
// Rows are found by position only, so reordering any list changes which picture each word index
// shows.
constexpr PictureEntry kD[] = {
    {"dog", "picDog", picDog},
    {"down", "picDown", picDown},
    {"desk", "picDesk", picDesk},
    {"door", "picDoor", picDoor},
    {"dots", "picDots", picDots},
};
// eight passes nullptr with a mode, which picks the four-argument constructor, so draw sends it to
// picNumberWord with numberMode 8.
constexpr PictureEntry kE[] = {
    {"empty", "picEmpty", picEmpty},
    {"exit", "picExit", picExit},
    {"egg", "picEgg", picEgg},
    {"eight", "picNumberWord", nullptr, 8},
    {"eyes", "picEyes", picEyes},
};
// four and five end the f list as words 8 and 9, shown as number pictures 4 and 5.
constexpr PictureEntry kF[] = {
    {"family", "picFamily", picFamily},
    {"flag", "picFlag", picFlag},
    {"fork", "picFork", picFork},
    {"fish", "picFish", picFish},
    {"fence", "picFence", picFence},
    {"fireworks", "picFireworks", picFireworks},
    {"full", "picFull", picFull},
    {"four", "picNumberWord", nullptr, 4},
    {"five", "picNumberWord", nullptr, 5},
};
// Each array's length is what showWordPicture checks wordIndex against; here g accepts 1-6.
constexpr PictureEntry kG[] = {
    {"grass", "picGrass", picGrass},
    {"girl", "picGirl", picGirl},
    {"go", "picGo", picGo},
    {"glass", "picGlass", picGlass},
    {"grandma", "picGrandma", picGrandma},
    {"guitar", "picGuitar", picGuitar},
};
constexpr PictureEntry kH[] = {
    {"house", "picHouse", picHouse},
    {"hop", "picHop", picHop},
    {"hand", "picHand", picHand},
    {"horse", "picHorse", picHorse},
    {"heart", "picHeart", picHeart},
};
// Three words for i, so a wordIndex of 4 or more draws nothing for this letter.
constexpr PictureEntry kI[] = {
    {"in", "picIn", picIn},
    {"ice cream", "picIceCream", picIceCream},
    {"igloo", "picIgloo", picIgloo},
};
constexpr PictureEntry kJ[] = {
    {"jump", "picJump", picJump},
    {"juice", "picJuice", picJuice},
    {"jar", "picJar", picJar},
};
constexpr PictureEntry kK[] = {
    {"kick", "picKick", picKick},
    {"kite", "picKite", picKite},
    {"key", "picKey", picKey},
    {"knife", "picKnife", picKnife},
};
constexpr PictureEntry kL[] = {
    {"love", "picLove", picLove},
    {"leaf", "picLeaf", picLeaf},
    {"ladder", "picLadder", picLadder},
    {"left", "picLeft", picLeft},
    {"light", "picLight", picLight},
    {"lines", "picLines", picLines},
    {"little", "picLittle", picLittle},
};
constexpr PictureEntry kM[] = {
    {"moon", "picMoon", picMoon},
    {"milk", "picMilk", picMilk},
    {"mail", "picMail", picMail},
    {"money", "picMoney", picMoney},
};
// no has no drawing of its own: picWordAgain writes the current word a second time. numbers uses
// mode 11, the top of the 0-11 range.
constexpr PictureEntry kN[] = {
    {"night", "picNight", picNight},
    {"no", "picWordAgain", picWordAgain},
    {"name", "picName", picName},
    {"nine", "picNumberWord", nullptr, 9},
    {"numbers", "picNumberWord", nullptr, 11},
};
// one is third in the o list, so wordIndex 3 of letter o gives number picture 1.
constexpr PictureEntry kO[] = {
    {"on", "picOn", picOn},
    {"open", "picOpen", picOpen},
    {"one", "picNumberWord", nullptr, 1},
    {"off", "picOff", picOff},
    {"out", "picOut", picOut},
    {"owl", "picOwl", picOwl},
};
// plane reuses picAirplane under its own word, and please repeats the word as no does.
constexpr PictureEntry kP[] = {
    {"pear", "picPear", picPear},
    {"pull", "picPull", picPull},
    {"push", "picPush", picPush},
    {"phone", "picPhone", picPhone},
    {"plate", "picPlate", picPlate},
    {"pot", "picPot", picPot},
    {"park", "picPark", picPark},
    {"pencils", "picPencils", picPencils},
    {"please", "picWordAgain", picWordAgain},
    {"plane", "picAirplane", picAirplane},
};
constexpr PictureEntry kQ[] = {
    {"queen", "picQueen", picQueen},
    {"quarters", "picQuarters", picQuarters},
    {"question", "picQuestion", picQuestion},
};
constexpr PictureEntry kR[] = {
    {"run", "picRun", picRun},
    {"rain", "picRain", picRain},
    {"ring", "picRing", picRing},
    {"right", "picRight", picRight},
    {"rock", "picRock", picRock},
    {"record", "picRecord", picRecord},
};
// s has the longest list, thirteen rows; six here (word 12) and six under x both show number
// picture 6.
constexpr PictureEntry kS[] = {
    {"stop", "picStop", picStop},
    {"sun", "picSun", picSun},
    {"shoe", "picShoe", picShoe},
    {"slide", "picSlide", picSlide},
    {"snowman", "picSnowman", picSnowman},
    {"star", "picStar", picStar},
    {"spoon", "picSpoon", picSpoon},
    {"slow", "picSlow", picSlow},
    {"swings", "picSwings", picSwings},
    {"squares", "picSquares", picSquares},
    {"sister", "picSister", picSister},
    {"six", "picNumberWord", nullptr, 6},
    {"seven", "picNumberWord", nullptr, 7},
};
// The number words of t are not in numeric order: two is word 6, three word 8, ten word 9.
constexpr PictureEntry kT[] = {
    {"train", "picTrain", picTrain},
    {"tree", "picTree", picTree},
    {"table", "picTable", picTable},
    {"truck", "picTruck", picTruck},
    {"tie", "picTie", picTie},
    {"two", "picNumberWord", nullptr, 2},
    {"triangles", "picTriangles", picTriangles},
    {"three", "picNumberWord", nullptr, 3},
    {"ten", "picNumberWord", nullptr, 10},
    {"thank you", "picWordAgain", picWordAgain},
};
constexpr PictureEntry kU[] = {
    {"up", "picUp", picUp},
    {"under", "picUnder", picUnder},
    {"uncle", "picUncle", picUncle},
};
// very is drawn as the word again, while van and vase have their own routines.
constexpr PictureEntry kV[] = {
    {"van", "picVan", picVan},
    {"vase", "picVase", picVase},
    {"very", "picWordAgain", picWordAgain},
};
// walk appears twice, and entries are found by index, so word 2 draws picWalk and word 6
// picDontWalk; the word text alone cannot tell them apart.
constexpr PictureEntry kW[] = {
    {"water", "picWater", picWater},
    {"walk", "picWalk", picWalk},
    {"windows", "picWindows", picWindows},
    {"wagon", "picWagon", picWagon},
    {"wheel", "picWheel", picWheel},
    {"walk", "picDontWalk", picDontWalk},
};
// x has no words of its own: its rows repeat box, axe, exit and six from b, a, e and s with the
// same routines and mode.
constexpr PictureEntry kX[] = {
    {"box", "picBox", picBox},
    {"axe", "picAxe", picAxe},
    {"exit", "picExit", picExit},
    {"six", "picNumberWord", nullptr, 6},
};
// yes and you both repeat the word; years old keeps its space, which glyphIndexOf maps to glyph
// 26.
constexpr PictureEntry kY[] = {
    {"yo-yo", "picYoYo", picYoYo},
    {"years old", "picYearsOld", picYearsOld},
    {"yes", "picWordAgain", picWordAgain},
    {"you", "picWordAgain", picWordAgain},
};
// zero is mode 0, the bottom of the number picture range.
constexpr PictureEntry kZ[] = {
    {"zebra", "picZebra", picZebra},
    {"zoo", "picWordAgain", picWordAgain},
    {"zero", "picNumberWord", nullptr, 0},
};
// Entry 6 (sister) draws the girl of picGirl with a fringe and bunches.
constexpr PersonalPicture kPersonalPictures[] = {
    {4, "picMom", picMom},
    {5, "picDad", picDad},
    {6, "picSisterEntry", picSisterEntry},
    {7, "picBoy", picBoy},
    {8, "picUncle", picUncle},
    {9, "picAunt", picAunt},
    {10, "picGrandma", picGrandma},
    {13, "picFriend", nullptr, picFriend},
    {20, "picDog", picDog},
    {21, "picCat", picCat},
};
// The fallback row for every entry number that kPersonalPictures does not list, such as 1, 11 or
// 22.
constexpr PersonalPicture kWordAgain = {0, "picWordAgain", picWordAgain};

}  // namespace

// The order must follow the alphabet, since showWordPicture uses letter 0-25 directly as the
// index; each span takes its size from its array.
const std::array<std::span<const PictureEntry>, 26> pictureTable = {
    kA, kB, kC, kD, kE, kF, kG, kH, kI, kJ, kK, kL, kM,
    kN, kO, kP, kQ, kR, kS, kT, kU, kV, kW, kX, kY, kZ,
};

// Linear search over the ten personal rows; the first row with a matching entry wins.
const PersonalPicture& personalPictureMap(int entry) {
    for (const PersonalPicture& p : kPersonalPictures)
        if (p.entry == entry) return p;
    // Returns a reference to a namespace-scope constant, so callers may keep it. Entry 13 above
    // sets only routineWithInputs, which showPersonalPicture then calls with the inputs.
    return kWordAgain;
}

}  // namespace tolimbo
