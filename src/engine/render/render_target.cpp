#include "engine/render/render_target.h"

#include "engine/base/console.h"

#include <SDL_image.h>

namespace engine {

RenderTarget::~RenderTarget() {
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    if (surface_) SDL_FreeSurface(surface_);
}

std::unique_ptr<RenderTarget> RenderTarget::OpenWindow(const std::string& title, int width, int height,
                                                       bool vsync) {
    std::unique_ptr<RenderTarget> t(new RenderTarget());
    t->window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                  height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_SHOWN);
    if (!t->window_) {
        Console::Error(std::string("RENDER: no window can be opened: ") + SDL_GetError());
        return nullptr;
    }
    const Uint32 flags = SDL_RENDERER_ACCELERATED | (vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
    t->renderer_ = SDL_CreateRenderer(t->window_, -1, flags);
    if (!t->renderer_) t->renderer_ = SDL_CreateRenderer(t->window_, -1, SDL_RENDERER_SOFTWARE);
    if (!t->renderer_) {
        Console::Error(std::string("RENDER: no renderer for the window: ") + SDL_GetError());
        return nullptr;
    }
    SDL_SetRenderDrawBlendMode(t->renderer_, SDL_BLENDMODE_BLEND);
    return t;
}

std::unique_ptr<RenderTarget> RenderTarget::OpenOffscreen(int width, int height) {
    std::unique_ptr<RenderTarget> t(new RenderTarget());
    t->surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!t->surface_) {
        Console::Error(std::string("RENDER: no offscreen surface: ") + SDL_GetError());
        return nullptr;
    }
    t->renderer_ = SDL_CreateSoftwareRenderer(t->surface_);
    if (!t->renderer_) {
        Console::Error(std::string("RENDER: no software renderer: ") + SDL_GetError());
        return nullptr;
    }
    SDL_SetRenderDrawBlendMode(t->renderer_, SDL_BLENDMODE_BLEND);
    return t;
}

int RenderTarget::width() const {
    int w = 0, h = 0;
    if (surface_) return surface_->w;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return w;
}

int RenderTarget::height() const {
    int w = 0, h = 0;
    if (surface_) return surface_->h;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return h;
}

void RenderTarget::Present() {
    SDL_RenderPresent(renderer_);
}

bool RenderTarget::SavePng(const std::filesystem::path& file) {
    SDL_Surface* shot = surface_;
    SDL_Surface* owned = nullptr;
    if (!shot) {
        owned = SDL_CreateRGBSurfaceWithFormat(0, width(), height(), 32, SDL_PIXELFORMAT_RGBA32);
        if (owned && SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, owned->pixels,
                                          owned->pitch) != 0) {
            SDL_FreeSurface(owned);
            owned = nullptr;
        }
        shot = owned;
    }
    const bool ok = shot && IMG_SavePNG(shot, file.string().c_str()) == 0;
    if (!ok)
        Console::Error("RENDER: the screenshot \"" + file.string() +
                       "\" cannot be written: " + SDL_GetError());
    if (owned) SDL_FreeSurface(owned);
    return ok;
}

void RenderTarget::SetFullScreen(bool on) {
    if (on == fullScreen_) return;
    if (window_ && SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        Console::Warning(std::string("RENDER: full screen cannot be switched: ") + SDL_GetError());
        return;
    }
    fullScreen_ = on;
}

} // namespace engine
