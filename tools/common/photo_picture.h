#pragma once
// A photo as a picture file for the 320x200 four-colour screen: fitted inside
// the picture area, in the palette and background that show it best, dithered
// to four colours.
#include "tools/common/pcx_writer.h"
#include "tools/common/photo_reader.h"

namespace tolimbo {

// The area a picture file may fill: the word is written below it.
constexpr int kPhotoAreaWidth = 320;
constexpr int kPhotoAreaHeight = 150;

struct PhotoChoice {
    int background = 0;  // 0-15
    int palette = 1;     // 0 or 1
};

// Scales the photo to fill the area as far as its proportions allow, taking
// the screen's pixels as 1.2 times as tall as wide. Transparent parts show the
// background.
PcxPicture photoPicture(const Photo& photo);

// The palette and background photoPicture chose, for a photo already fitted.
PhotoChoice choosePhotoColours(const Photo& fitted);

// The photo resampled to width x height (RGBA, area-averaged).
Photo resamplePhoto(const Photo& photo, int width, int height);

}  // namespace tolimbo
