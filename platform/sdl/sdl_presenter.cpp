#include "platform/sdl/sdl_presenter.h"

#include <cstdio>

namespace tolimbo {

namespace {
constexpr int kTextureWidth = 640;  // wide enough for 80 columns; narrower screens use the left part
}

SdlPresenter::SdlPresenter(SDL_Window* window) : window_(window) {
    // Vsync: a new picture at most once per refresh of the display.
    renderer_ = SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC);
    if (!renderer_) renderer_ = SDL_CreateRenderer(window, -1, 0);
    if (!renderer_) {
        std::fprintf(stderr, "tolimbo: cannot draw in the window (%s)\n", SDL_GetError());
        return;
    }
    texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING, kTextureWidth,
                                 kScreenHeight);
    if (!texture_) {
        std::fprintf(stderr, "tolimbo: cannot make the screen texture (%s)\n", SDL_GetError());
        return;
    }
    SDL_SetTextureScaleMode(texture_, SDL_ScaleModeNearest);
}

SdlPresenter::~SdlPresenter() {
    if (texture_) SDL_DestroyTexture(texture_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
}

ScreenArea SdlPresenter::windowArea() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    return fitFourByThree(w, h);
}

void SdlPresenter::present(const VideoMemory& video, BlinkPhase phase) {
    if (!ok()) return;
    drawFrameImage(video, phase, image_);
    SDL_Rect source{0, 0, image_.width, image_.height};
    SDL_UpdateTexture(texture_, &source, image_.pixels.data(), image_.width * 4);
    int outW = 0, outH = 0;
    SDL_GetRendererOutputSize(renderer_, &outW, &outH);
    ScreenArea area = fitFourByThree(outW, outH);
    SDL_Rect target{area.x, area.y, area.width, area.height};
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    SDL_RenderCopy(renderer_, texture_, &source, &target);
    SDL_RenderPresent(renderer_);
}

}  // namespace tolimbo
