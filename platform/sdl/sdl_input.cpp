/*
 * Turns the window's SDL keyboard and mouse events into entries in the type-ahead key buffer and
 * into the shared mouse state. A key press is first classified into a host key with its modifiers,
 * then given to translateKeyDown, which decides whether an entry is pushed and whether the text
 * event that follows must be dropped. Otherwise, text input pushes each character cp437FromUtf8
 * yields. Pointer motion and presses are mapped from window pixels to driver steps using the
 * screen's place in the window, and presses of the three buttons are counted for the program to
 * take.
 */
#include "platform/sdl/sdl_input.h"

#include "platform/host/cp437.h"

namespace tolimbo {

namespace {

// Named keys map one to one, with keypad Enter taken as Enter; any other keycode from 0x20 to 0x7E
// is printable, and everything else is other.
HostKey hostKey(SDL_Keycode key) {
    switch (key) {
        case SDLK_RETURN: case SDLK_KP_ENTER: return HostKey::enter;
        case SDLK_BACKSPACE: return HostKey::backspace;
        case SDLK_ESCAPE: return HostKey::escape;
        case SDLK_TAB: return HostKey::tab;
        case SDLK_F1: return HostKey::f1;
        case SDLK_F2: return HostKey::f2;
        case SDLK_F3: return HostKey::f3;
        case SDLK_F4: return HostKey::f4;
        case SDLK_F5: return HostKey::f5;
        case SDLK_F6: return HostKey::f6;
        case SDLK_F7: return HostKey::f7;
        case SDLK_F8: return HostKey::f8;
        case SDLK_F9: return HostKey::f9;
        case SDLK_F10: return HostKey::f10;
        case SDLK_F11: return HostKey::f11;
        case SDLK_F12: return HostKey::f12;
        case SDLK_UP: return HostKey::up;
        case SDLK_DOWN: return HostKey::down;
        case SDLK_LEFT: return HostKey::left;
        case SDLK_RIGHT: return HostKey::right;
        case SDLK_PAGEUP: return HostKey::pageUp;
        case SDLK_PAGEDOWN: return HostKey::pageDown;
        case SDLK_HOME: return HostKey::home;
        case SDLK_END: return HostKey::end;
        case SDLK_INSERT: return HostKey::insert;
        case SDLK_DELETE: return HostKey::del;
        default: break;
    }
    // Keys of the main block carry their unshifted character on this layout.
    if (key >= 0x20 && key < 0x7F) return HostKey::printable;
    return HostKey::other;
}

}  // namespace

HostKeyPress hostKeyPress(const SDL_KeyboardEvent& event) {
    HostKeyPress p;
    p.key = hostKey(event.keysym.sym);
    // The keycode itself is the character, so it is the unshifted one; shift is reported
    // separately.
    if (p.key == HostKey::printable) p.character = static_cast<char>(event.keysym.sym);
    const Uint16 mod = event.keysym.mod;
    // Only left Alt counts, while ctrl and shift accept either side.
    p.alt = (mod & KMOD_LALT) != 0;
    p.ctrl = (mod & KMOD_CTRL) != 0;
    p.shift = (mod & KMOD_SHIFT) != 0;
    p.repeat = event.repeat != 0;
    return p;
}

void SdlInput::handle(const SDL_Event& event, bool textScreen, const ScreenArea& area) {
    switch (event.type) {
        case SDL_KEYDOWN: {
            KeyDownOutcome out = translateKeyDown(hostKeyPress(event.key), textScreen);
            // Set on every key down, so an earlier key's stale flag never carries over.
            swallowText_ = out.swallowText;
            if (out.hasEntry) keys_.push(out.entry);
            break;
        }
        case SDL_KEYUP:
            // Cleared on release, so a key whose text never came cannot swallow the next key's
            // text.
            swallowText_ = false;
            break;
        case SDL_TEXTINPUT:
            // The text of a key press comes right after its key event.
            if (swallowText_) {
                swallowText_ = false;
                break;
            }
            for (char c : cp437FromUtf8(event.text.text)) keys_.push({false, static_cast<std::uint8_t>(c)});
            break;
        case SDL_MOUSEMOTION: {
            MousePosition p = pointerToDriverSteps(event.motion.x, event.motion.y, area);
            mouse_.x.store(p.x);
            mouse_.y.store(p.y);
            break;
        }
        case SDL_MOUSEBUTTONDOWN: {
            MousePosition p = pointerToDriverSteps(event.button.x, event.button.y, area);
            mouse_.x.store(p.x);
            mouse_.y.store(p.y);
            // Other buttons give -1 and are not counted, but the position is still updated.
            int button = event.button.button == SDL_BUTTON_LEFT    ? 0
                         : event.button.button == SDL_BUTTON_RIGHT ? 1
                         : event.button.button == SDL_BUTTON_MIDDLE ? 2
                                                                     : -1;
            // Counts add up until the program thread takes them with exchange(0), so two presses
            // between reads give 2.
            if (button >= 0) mouse_.presses[button].fetch_add(1);
            break;
        }
        default:
            break;
    }
}

}  // namespace tolimbo
