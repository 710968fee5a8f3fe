#pragma once
// Shows video memory in the window: nearest-neighbour scaling to the largest
// 4:3 area of the window, black bars around it. Where the machine has an
// accelerated renderer, through it; where it has not (a software OpenGL would
// cost tens of megabytes and a copy of the whole window each frame), straight
// into the window surface, redrawing only what changed.
#include <SDL.h>

#include "platform/host/frame_image.h"
#include "platform/host/letterbox.h"
#include "platform/video.h"

namespace tolimbo {

class SdlPresenter {
public:
    explicit SdlPresenter(SDL_Window* window);
    ~SdlPresenter();
    SdlPresenter(const SdlPresenter&) = delete;
    SdlPresenter& operator=(const SdlPresenter&) = delete;

    bool ok() const { return useSurface_ || texture_ != nullptr; }
    // whole: the window lost its contents (exposed, resized); else only what
    // changed since the last call is drawn again.
    void present(const VideoMemory& video, BlinkPhase phase, bool whole);
    // Where the screen sits in window coordinates (for the mouse).
    ScreenArea windowArea() const;
    // "surface", or the renderer's name.
    const char* path() const;

private:
    bool openRenderer(Uint32 flags);
    void closeRenderer();
    void presentRenderer();
    void presentSurface(bool whole);

    SDL_Window* window_;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    bool useSurface_ = false;
    FrameImage image_;
    FrameImage shown_;  // what the window surface holds
    int surfaceWidth_ = 0, surfaceHeight_ = 0;
};

}  // namespace tolimbo
