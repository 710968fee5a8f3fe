#pragma once
// Shows video memory in the window: nearest-neighbour scaling to the largest
// 4:3 area of the window, black bars around it.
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

    bool ok() const { return texture_ != nullptr; }
    void present(const VideoMemory& video, BlinkPhase phase);
    // Where the screen sits in window coordinates (for the mouse).
    ScreenArea windowArea() const;

private:
    SDL_Window* window_;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    FrameImage image_;
};

}  // namespace tolimbo
