#include "platform/sdl/sdl_host.h"

#include <SDL.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <thread>

#include "platform/host/directory_files.h"
#include "platform/sdl/big_pointer.h"
#include "platform/sdl/frame_exchange.h"
#include "platform/sdl/key_buffer.h"
#include "platform/sdl/mouse_state.h"
#include "platform/sdl/program_side.h"
#include "platform/sdl/sdl_input.h"
#include "platform/sdl/sdl_presenter.h"
#include "platform/sdl/sdl_speaker.h"
#include "platform/sdl/tuning.h"
#include "platform/sdl/wake_signal.h"

namespace tolimbo {

namespace {

std::int64_t steadyMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

double elapsed(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The program thread has something new: a frame, the pointer, its end.
void wakeMainThread() {
    SDL_Event wake{};
    wake.type = SDL_USEREVENT;
    SDL_PushEvent(&wake);
}

BlinkPhase blinkPhaseAt(double seconds) {
    BlinkPhase phase;
    phase.cursorOn = static_cast<long>(seconds / sdl_tuning::kCursorBlinkSeconds) % 2 == 0;
    phase.textOn = static_cast<long>(seconds / sdl_tuning::kTextBlinkSeconds) % 2 == 0;
    return phase;
}

bool anyBlinkingText(const VideoMemory& video) {
    for (const TextCell& cell : video.cells) {
        if (cell.attr & 0x80) return true;
    }
    return false;
}

// Everything that lives as long as the window does.
class Session {
public:
    Session(const SdlHostOptions& options, SDL_Window* window)
        : options_(options),
          presenter_(window),
          keys_(sdl_tuning::kTypeAheadKeys),
          input_(keys_, mouse_),
          files_(options.directory) {}

    bool ok() const { return presenter_.ok(); }

    int run(const std::function<int(Platform&)>& program, const std::function<void()>& endProgram) {
        ProgramSide side(video_, frames_, keys_, mouse_, speaker_, end_, wake_, endProgram,
                         [] { wakeMainThread(); });
        Platform platform{video_, side, side, side, side, speaker_, files_};
        SDL_Cursor* pointer = createBigPointer();
        if (pointer) SDL_SetCursor(pointer);
        SDL_ShowCursor(SDL_DISABLE);
        SDL_StartTextInput();

        std::atomic<bool> finished{false};
        int exitCode = 0;
        std::thread programThread([&] {
            exitCode = program(platform);
            side.offerFrame();
            finished.store(true);
            wakeMainThread();
        });
        pump(finished);
        programThread.join();
        // The program's player detaches itself; make sure nothing is left attached.
        speaker_.attach(nullptr);
        SDL_ShowCursor(SDL_ENABLE);
        if (pointer) SDL_FreeCursor(pointer);
        return exitCode;
    }

private:
    void pump(const std::atomic<bool>& finished) {
        const auto start = std::chrono::steady_clock::now();
        VideoMemory shown;
        std::uint64_t serial = 0;
        bool redraw = true;
        bool whole = true;  // the window's contents were lost or resized
        BlinkPhase lastPhase;
        int lastPointerLevel = -1;
        while (!finished.load()) {
            // Sleep until an event, the program's news or the next blink; a
            // still screen costs no work at all.
            SDL_Event event;
            if (SDL_WaitEventTimeout(&event, waitMs(shown, elapsed(start)))) {
                do {
                    if (handle(event, shown)) {
                        redraw = true;
                        whole = true;
                    }
                } while (SDL_PollEvent(&event));
            }
            redraw |= frames_.takeNewer(shown, serial);
            BlinkPhase phase = blinkPhaseAt(elapsed(start));
            if (shown.kind == ScreenKind::text) {
                if (shown.cursorVisible && phase.cursorOn != lastPhase.cursorOn) redraw = true;
                if (phase.textOn != lastPhase.textOn && anyBlinkingText(shown)) redraw = true;
            }
            lastPhase = phase;
            int level = mouse_.pointerLevel.load();
            if ((level >= 0) != (lastPointerLevel >= 0)) SDL_ShowCursor(level >= 0 ? SDL_ENABLE : SDL_DISABLE);
            lastPointerLevel = level;
            if (redraw) {
                presenter_.present(shown, phase, whole);
                redraw = false;
                whole = false;
            }
        }
    }

    // Until the next change of blink phase on a text screen that blinks; a
    // while otherwise (the program's news and the window's events wake us).
    static int waitMs(const VideoMemory& shown, double seconds) {
        if (shown.kind != ScreenKind::text || !(shown.cursorVisible || anyBlinkingText(shown)))
            return sdl_tuning::kStillScreenWaitMs;
        const double half = sdl_tuning::kCursorBlinkSeconds;
        const double next = (std::floor(seconds / half) + 1) * half;
        return 1 + static_cast<int>((next - seconds) * 1000);
    }

    // Returns true when the window must be drawn again.
    bool handle(const SDL_Event& event, const VideoMemory& shown) {
        switch (event.type) {
            case SDL_QUIT:  // interrupted (Ctrl-C, logout): end at once
                end_.now.store(true);
                wake_.notify();
                return false;
            case SDL_WINDOWEVENT:
                if (event.window.event == SDL_WINDOWEVENT_CLOSE) {
                    closeRequested();
                    return false;
                }
                return event.window.event == SDL_WINDOWEVENT_EXPOSED ||
                       event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED;
            case SDL_KEYDOWN:
            case SDL_TEXTINPUT:
            case SDL_MOUSEBUTTONDOWN:
                input_.handle(event, shown.kind == ScreenKind::text, presenter_.windowArea());
                wake_.notify();  // the program may be waiting for just this
                return false;
            default:
                input_.handle(event, shown.kind == ScreenKind::text, presenter_.windowArea());
                return false;
        }
    }

    void closeRequested() {
        if (options_.fullScreen) return;  // a child's fist on the keyboard must not end the program
        if (end_.closed.load()) {
            end_.now.store(true);  // pressed again: the person means it
            wake_.notify();
            return;
        }
        end_.closedAtMs.store(steadyMs());
        end_.closed.store(true);
        keys_.push({true, static_cast<std::uint8_t>(scan::altQ)});
        wake_.notify();
    }

    const SdlHostOptions& options_;
    SdlPresenter presenter_;
    SdlSpeaker speaker_;
    VideoMemory video_;  // the program thread's
    FrameExchange frames_;
    KeyBuffer keys_;
    MouseState mouse_;
    EndRequest end_;
    WakeSignal wake_;
    SdlInput input_;
    DirectoryFiles files_;
};

}  // namespace

int runOnSdlHost(const SdlHostOptions& options, const std::function<int(Platform&)>& program,
                 const std::function<void()>& endProgram) {
    SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");  // the close button is handled as a key
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    if (options.fullScreen) {
        // Keep Alt-Tab and the system keys inside, where the window system allows.
        SDL_SetHint(SDL_HINT_GRAB_KEYBOARD, "1");
        SDL_SetHint(SDL_HINT_ALLOW_ALT_TAB_WHILE_GRABBED, "0");
    }
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "tolimbo: cannot open the display (%s)\n", SDL_GetError());
        return 1;
    }
    int display = options.display;
    if (display >= SDL_GetNumVideoDisplays()) {
        std::fprintf(stderr, "tolimbo: no display %d; using display 0\n", display);
        display = 0;
    }
    Uint32 flags = SDL_WINDOW_ALLOW_HIGHDPI;
    SDL_Rect place{static_cast<int>(SDL_WINDOWPOS_CENTERED_DISPLAY(display)),
                   static_cast<int>(SDL_WINDOWPOS_CENTERED_DISPLAY(display)), sdl_tuning::kWindowWidth,
                   sdl_tuning::kWindowHeight};
    if (options.fullScreen) {
        // Made as large as the display from the start: without a window manager
        // nobody would grow it, and only part of the picture would show.
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP | SDL_WINDOW_BORDERLESS;
        SDL_GetDisplayBounds(display, &place);
    } else {
        flags |= SDL_WINDOW_RESIZABLE;
    }
    SDL_Window* window = SDL_CreateWindow("Tolimbo", place.x, place.y, place.w, place.h, flags);
    if (!window) {
        std::fprintf(stderr, "tolimbo: cannot open a window (%s)\n", SDL_GetError());
        SDL_Quit();
        return 1;
    }
    if (options.fullScreen) SDL_SetWindowKeyboardGrab(window, SDL_TRUE);
    int code = 1;
    {
        Session session(options, window);
        if (session.ok()) code = session.run(program, endProgram);
    }
    SDL_DestroyWindow(window);
    SDL_Quit();
    return code;
}

}  // namespace tolimbo
