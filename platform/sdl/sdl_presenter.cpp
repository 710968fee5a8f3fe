#include "platform/sdl/sdl_presenter.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "platform/host/frame_scale.h"

namespace tolimbo {

namespace {

constexpr int kTextureWidth = 640;  // wide enough for 80 columns; narrower screens use the left part

// A GPU the renderer could use. On Linux a GPU shows as a render node; without
// one, OpenGL is a software rasterizer. Elsewhere the system's renderer is
// taken to be accelerated.
bool gpuPresent() {
#ifdef __linux__
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", ec)) {
        if (entry.path().filename().string().rfind("renderD", 0) == 0) return true;
    }
    return false;
#else
    return true;
#endif
}

// OpenGL drivers that draw on the processor while calling themselves accelerated.
bool softwareOpenGl() {
    using GetString = const unsigned char* (*)(unsigned);
    constexpr unsigned kGlRenderer = 0x1F01;
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    if (!getString) return false;
    const unsigned char* name = getString(kGlRenderer);
    if (!name) return false;
    const char* n = reinterpret_cast<const char*>(name);
    for (const char* soft : {"llvmpipe", "softpipe", "swrast", "Software Rasterizer"})
        if (std::strstr(n, soft)) return true;
    return false;
}

}  // namespace

SdlPresenter::SdlPresenter(SDL_Window* window) : window_(window) {
    // A renderer the person asked for by name is used as asked.
    const bool asked = SDL_GetHint(SDL_HINT_RENDER_DRIVER) != nullptr;
    if (asked || gpuPresent()) {
        // Vsync: a new picture at most once per refresh of the display.
        if (openRenderer(SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC) ||
            (asked && openRenderer(0))) {
            SDL_RendererInfo info{};
            SDL_GetRendererInfo(renderer_, &info);
            const bool gl = std::strncmp(info.name, "opengl", 6) == 0;
            if (asked || (info.flags & SDL_RENDERER_ACCELERATED && !(gl && softwareOpenGl()))) return;
            closeRenderer();
        }
    }
    // SDL would otherwise back the window surface with an OpenGL texture.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_Surface* surface = SDL_GetWindowSurface(window_);
    if (surface && surface->format->BytesPerPixel == 4 && surface->format->Rmask == 0xFF0000 &&
        surface->format->Gmask == 0xFF00 && surface->format->Bmask == 0xFF) {
        useSurface_ = true;
        return;
    }
    // A surface of another layout: SDL's own software renderer converts it.
    if (!openRenderer(SDL_RENDERER_SOFTWARE))
        std::fprintf(stderr, "tolimbo: cannot draw in the window (%s)\n", SDL_GetError());
}

SdlPresenter::~SdlPresenter() { closeRenderer(); }

bool SdlPresenter::openRenderer(Uint32 flags) {
    renderer_ = SDL_CreateRenderer(window_, -1, flags);
    if (!renderer_) return false;
    texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING, kTextureWidth,
                                 kScreenHeight);
    if (!texture_) {
        std::fprintf(stderr, "tolimbo: cannot make the screen texture (%s)\n", SDL_GetError());
        closeRenderer();
        return false;
    }
    SDL_SetTextureScaleMode(texture_, SDL_ScaleModeNearest);
    return true;
}

void SdlPresenter::closeRenderer() {
    if (texture_) SDL_DestroyTexture(texture_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    texture_ = nullptr;
    renderer_ = nullptr;
}

const char* SdlPresenter::path() const {
    if (useSurface_) return "surface";
    SDL_RendererInfo info{};
    if (renderer_ && SDL_GetRendererInfo(renderer_, &info) == 0) return info.name;
    return "none";
}

ScreenArea SdlPresenter::windowArea() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    return fitFourByThree(w, h);
}

void SdlPresenter::present(const VideoMemory& video, BlinkPhase phase, bool whole) {
    if (!ok()) return;
    drawFrameImage(video, phase, image_);
    if (useSurface_)
        presentSurface(whole);
    else
        presentRenderer();
}

void SdlPresenter::presentRenderer() {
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

void SdlPresenter::presentSurface(bool whole) {
    // The surface is made again after a resize; asking for it is cheap.
    SDL_Surface* surface = SDL_GetWindowSurface(window_);
    if (!surface) return;
    const ScreenArea area = fitFourByThree(surface->w, surface->h);
    if (surface->w != surfaceWidth_ || surface->h != surfaceHeight_) whole = true;
    surfaceWidth_ = surface->w;
    surfaceHeight_ = surface->h;
    FrameRect part = whole ? FrameRect{0, 0, image_.width, image_.height} : changedPart(shown_, image_);
    if (part.empty()) return;
    if (part.width == image_.width && part.height == image_.height) whole = true;
    if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return;
    if (whole) SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0, 0));
    const FrameRect written = scaleInto(image_, part, area, surface->format->Amask,
                                        static_cast<std::uint8_t*>(surface->pixels), surface->pitch);
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
    if (whole) {
        SDL_UpdateWindowSurface(window_);
    } else if (!written.empty()) {
        SDL_Rect rect{written.x, written.y, written.width, written.height};
        SDL_UpdateWindowSurfaceRects(window_, &rect, 1);
    }
    shown_ = image_;
}

}  // namespace tolimbo
