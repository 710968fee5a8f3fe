#pragma once
// While it lives, the host may draw many small strokes quicker than the
// strokes of a drawing: the hundreds of a shower (rain, snow, grass), or the
// letters of the key panel a child has asked for with a click.
#include "media/screen.h"

namespace tolimbo {

class QuickStrokes {
public:
    explicit QuickStrokes(Screen& screen) : pacer_(screen.platform().pacer) { pacer_.quickStrokes(true); }
    ~QuickStrokes() { pacer_.quickStrokes(false); }
    QuickStrokes(const QuickStrokes&) = delete;
    QuickStrokes& operator=(const QuickStrokes&) = delete;

private:
    Pacer& pacer_;
};

}  // namespace tolimbo
