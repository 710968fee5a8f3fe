#include "app/demo.h"

#include <atomic>
#include <string>

#include "app/demo_drawing.h"
#include "media/fatal.h"

namespace tolimbo {

namespace {

// A beep for each key, driven by the host's timer like the program's tunes.
class Beeper : public ToneSource {
public:
    explicit Beeper(Speaker& speaker) : speaker_(speaker) { speaker_.attach(this); }
    ~Beeper() override { speaker_.attach(nullptr); }
    void beep(int frequency, int ticks) {
        frequency_.store(frequency);
        ticksLeft_.store(ticks);
        serial_.fetch_add(1);
    }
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

void drawPicture(Platform& p) {
    using namespace demo;
    enterGraphics(p);
    box(p, 0, 0, 319, 199, 3, false);
    print(p, 2, 16, "TOLIMBO", 3);
    // A house under a sun.
    box(p, 100, 100, 200, 170, 1, true);
    line(p, 90, 100, 150, 55, 2);
    line(p, 150, 55, 210, 100, 2);
    line(p, 90, 100, 210, 100, 2);
    box(p, 140, 130, 160, 170, 2, true);
    box(p, 112, 112, 132, 128, 3, true);
    box(p, 170, 112, 190, 128, 3, true);
    circle(p, 260, 50, 22, 3, true);
    circle(p, 260, 50, 28, 2, false);
    line(p, 10, 171, 309, 171, 1);
    print(p, 23, 2, "Press a key. Esc or Alt-Q ends.", 2);
    print(p, 24, 2, "T: text screen. Click: a dot.", 1);
}

void showTextScreen(Platform& p) {
    VideoMemory& v = p.video;
    v.kind = ScreenKind::text;
    v.textWidth = 80;
    v.cells.fill(TextCell{});
    auto write = [&](int row, int column, std::string_view text, std::uint8_t attr) {
        for (char c : text) v.cell(row, column++) = {static_cast<std::uint8_t>(c), attr};
    };
    write(1, 1, "Tolimbo text screen, 80 columns", 0x0F);
    for (int colour = 0; colour < 16; ++colour) write(3, 1 + colour * 5, " ## ", static_cast<std::uint8_t>(colour | (colour == 0 ? 0x70 : 0)));
    write(5, 1, "\xC9\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xBB", 0x0B);
    write(6, 1, "\xBA Box    \xBA  \xB0\xB1\xB2\xDB  \x18\x19\x1A\x1B  M\x81ller Pe\xA4" "a Ren\x82" "e", 0x0B);
    write(7, 1, "\xC8\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xBC", 0x0B);
    write(9, 1, "This line blinks.", 0x8E);
    write(11, 1, "Type here (a key returns to the picture): ", 0x07);
    v.cursorRow = 11;
    v.cursorColumn = 43;
    v.cursorVisible = true;
}

}  // namespace

void runDemo(Platform& p) {
    Beeper beeper(p.speaker);
    const bool mouse = p.mouse.reset();
    drawPicture(p);
    if (mouse) p.mouse.showPointer();
    bool textScreen = false;
    int keysRead = 0;
    for (;;) {
        if (mouse) {
            if (p.mouse.takePresses(MouseButton::left) > 0 && !textScreen) {
                MousePosition at = p.mouse.position();
                demo::circle(p, at.x / 2, at.y, 3, 2, true);
                beeper.beep(880, 40);
            }
            if (p.mouse.takePresses(MouseButton::right) > 0 && !textScreen) drawPicture(p);
        }
        std::optional<KeyEntry> key = p.keyboard.readKey();
        if (!key) {
            p.clock.idle();
            continue;
        }
        if ((!key->extended && key->code == 27) || (key->extended && key->code == 16)) endProgram();
        ++keysRead;
        beeper.beep(key->extended ? 330 : 523, 70);
        if (textScreen) {
            textScreen = false;
            drawPicture(p);
            continue;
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
        line.resize(38, ' ');
        demo::print(p, 21, 2, line, 3);
    }
}

}  // namespace tolimbo
