#pragma once
// Finger-spelling hands: the picture of a letter's hand sign, from the large or
// the small picture library beside the program.
#include "media/screen.h"
#include "platform/files.h"

namespace tolimbo {

constexpr int kSignHandsBroken = 2;  // signHandsBroken once a library could not be used
constexpr int kLargeHandX = 110;     // level 1: in place of the middle column's copies
constexpr int kLargeHandY = 69;

// Shows the hand of letter 0-25 with its top-left pixel at (x + 1, y + 1),
// large (1) or small (otherwise), in the screen's current palette. Silent
// always: a missing or foreign library sets signHandsBroken to 2 and no hand is
// tried again in this run; a missing or damaged member shows nothing for that
// letter only.
void showSignHand(Screen& screen, Files& files, int& signHandsBroken, int letter, int x, int y, int large);

}  // namespace tolimbo
