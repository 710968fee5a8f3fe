/*
 * Runs a key-and-mouse loop over a drawn picture and a text screen until an ending key unwinds it
 * through endProgram. Beeper hands a short tone to the speaker for each key or left click; the
 * speaker pulls it tick by tick from the host's timer thread, hence the atomics. The picture is
 * drawn through Screen, while the text screen is written straight into video memory. A flag
 * remembers which of the two shows, so the next key can bring back the picture.
 */
#include "app/demo.h"

#include <atomic>
#include <string>

#include "media/fatal.h"
#include "media/screen.h"
#include "platform/font8x8.h"

namespace tolimbo {

namespace {

// A beep for each key, driven by the host's timer like the program's tunes.
class Beeper : public ToneSource {
public:
    // Attaches itself for its whole lifetime; the destructor detaches before the members go, so
    // the speaker stops calling tick on this object.
    explicit Beeper(Speaker& speaker) : speaker_(speaker) { speaker_.attach(this); }
    ~Beeper() override { speaker_.attach(nullptr); }
    // Replaces any beep still sounding. The serial rises by one per call and is reported with each
    // tick.
    void beep(int frequency, int ticks) {
        frequency_.store(frequency);
        ticksLeft_.store(ticks);
        serial_.fetch_add(1);
    }
    // The compare-exchange loop takes one tick off without going below zero, even if beep() runs
    // at the same time. For example, beep(523, 70) yields 70 ticks at 523, then 0.
    ToneTick tick() override {
        int left = ticksLeft_.load();
        while (left > 0 && !ticksLeft_.compare_exchange_weak(left, left - 1)) {
        }
        return {left > 0 ? frequency_.load() : 0, serial_.load()};
    }

private:
    Speaker& speaker_;
    std::atomic<int> frequency_{0};
    std::atomic<int> ticksLeft_{0};
    std::atomic<std::uint32_t> serial_{0};
};

// Text in the 40x25 grid of the graphics screen, until the screen services print.
void print(Screen& s, int row, int column, std::string_view text, int colour) {
    // Glyph bits run from the high bit leftwards. Unlit pixels are plotted as colour 0, so new
    // text covers older text. Row 21, column 2 starts at pixel (8, 160).
    for (char c : text) {
        const std::uint8_t* glyph = fontGlyph(static_cast<std::uint8_t>(c));
        for (int y = 0; y < 8; ++y) {
            for (int x = 0; x < 8; ++x) {
                s.plot((column - 1) * 8 + x, (row - 1) * 8 + y, (glyph[y] & (0x80 >> x)) ? colour : 0);
            }
        }
        ++column;
    }
}

void drawPicture(Screen& s) {
    s.selectScreen(ScreenKind::graphics);
    s.setGraphicsColours(0, 1);
    s.clearScreen();
    s.drawBox(at(0, 0), at(319, 199), 3);
    print(s, 2, 16, "TOLIMBO", 3);
    // A house under a sun.
    s.fillBox(at(100, 100), at(200, 170), 1);
    s.drawLine(at(90, 100), at(150, 55), 2);
    s.drawLine(at(150, 55), at(210, 100), 2);
    s.drawLine(at(90, 100), at(210, 100), 2);
    // The point lies inside the roof triangle drawn just above, so the fill stays within its
    // lines.
    s.setPen(150, 80);
    s.floodFill(3, 2);
    s.fillBox(at(140, 130), at(160, 170), 2);
    s.fillBox(at(112, 112), at(132, 128), 3);
    s.fillBox(at(170, 112), at(190, 128), 3);
    s.drawEllipse(at(260, 50), 28, 2);
    s.drawEllipse(at(260, 50), 22, 3);
    // The pen goes to the sun's centre before filling inside the two ellipses.
    s.setPen(260, 50);
    s.floodFill(3, 3);
    s.drawLine(at(10, 171), at(309, 171), 1);
    print(s, 23, 2, "Press a key. Esc or Alt-Q ends.", 2);
    print(s, 24, 2, "T: text screen. F: a fatal error.", 1);
}

void showTextScreen(Platform& p) {
    VideoMemory& v = p.video;
    v.kind = ScreenKind::text;
    v.textWidth = 80;
    // The text screen is set up by hand here, not through Screen, which the picture uses.
    v.cells.fill(TextCell{});
    auto write = [&](int row, int column, std::string_view text, std::uint8_t attr) {
        for (char c : text) v.cell(row, column++) = {static_cast<std::uint8_t>(c), attr};
    };
    write(1, 1, "Tolimbo text screen, 80 columns", 0x0F);
    // Sixteen swatches five columns apart, one per low-nibble colour. Only colour 0 also gets
    // 0x70.
    for (int colour = 0; colour < 16; ++colour) write(3, 1 + colour * 5, " ## ", static_cast<std::uint8_t>(colour | (colour == 0 ? 0x70 : 0)));
    write(5, 1, "\xC9\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xBB", 0x0B);
    write(6, 1, "\xBA Box    \xBA  \xB0\xB1\xB2\xDB  \x18\x19\x1A\x1B  M\x81ller Pe\xA4" "a Ren\x82" "e", 0x0B);
    write(7, 1, "\xC8\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xBC", 0x0B);
    write(9, 1, "This line blinks.", 0x8E);
    write(11, 1, "Type here (a key returns to the picture): ", 0x07);
    // The prompt above is 42 characters long, so column 43 puts the cursor just after it.
    v.cursorRow = 11;
    v.cursorColumn = 43;
    v.cursorVisible = true;
}

}  // namespace

void runDemo(Platform& p) {
    Beeper beeper(p.speaker);
    Screen screen(p);
    const bool mouse = p.mouse.reset();
    drawPicture(screen);
    if (mouse) p.mouse.showPointer();
    bool textScreen = false;
    int keysRead = 0;
    for (;;) {
        if (mouse) {
            // takePresses runs first in each test, so presses made while the text screen shows are
            // still taken and dropped, not kept for later.
            if (p.mouse.takePresses(MouseButton::left) > 0 && !textScreen) {
                MousePosition pointer = p.mouse.position();
                // A 5x5 square centred on the pointer, with the pointer's x halved and y used as
                // it is.
                screen.fillBox(at(pointer.x / 2 - 2, pointer.y - 2), at(pointer.x / 2 + 2, pointer.y + 2), 2);
                beeper.beep(880, 40);
            }
            if (p.mouse.takePresses(MouseButton::right) > 0 && !textScreen) drawPicture(screen);
        }
        std::optional<KeyEntry> key = p.keyboard.readKey();
        if (!key) {
            p.clock.idle();
            continue;
        }
        // These are the two ending keys the picture's bottom line names. They end the program
        // before the key is counted or beeped.
        if ((!key->extended && key->code == 27) || (key->extended && key->code == 16)) endProgram();
        ++keysRead;
        beeper.beep(key->extended ? 330 : 523, 70);
        // On the text screen, any key only brings back the picture and skips the letter handling
        // below.
        if (textScreen) {
            textScreen = false;
            drawPicture(screen);
            continue;
        }
        if (!key->extended && (key->code == 'F' || key->code == 'f')) fatalError("File not found", "DEMO.P11");
        if (!key->extended && (key->code == 'P' || key->code == 'p')) {
            // A long wait that reads no keys: the window's close button still ends it.
            print(screen, 21, 2, "Pausing 20 seconds...                 ", 3);
            // After the pause, the loop goes on to print this key's line over the pause message.
            screen.pauseSeconds(20);
        }
        if (!key->extended && (key->code == 'T' || key->code == 't')) {
            textScreen = true;
            showTextScreen(p);
            continue;
        }
        std::string line = key->extended ? "Extended key " + std::to_string(key->code)
                                         : "Key " + std::to_string(key->code) + " '" +
                                               std::string(1, static_cast<char>(key->code)) + "'";
        line += " (key " + std::to_string(keysRead) + ")";
        // Padding to 38 clears what a longer earlier line left. From column 2, it reaches column
        // 39 of the 40-column grid.
        line.resize(38, ' ');
        print(screen, 21, 2, line, 3);
    }
}

}  // namespace tolimbo
