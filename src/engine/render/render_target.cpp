#include "engine/render/render_target.h"

#include "engine/base/console.h"

#include <SDL_image.h>
#include <string_view>

namespace engine {

RenderTarget::~RenderTarget() {
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    if (surface_) SDL_FreeSurface(surface_);
}

namespace {

// Whether SDL's choice of renderer is to be kept: the player (SDL_RENDER_DRIVER) chose one.
bool RendererChosenByPlayer() {
    const char* chosen = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    return chosen && *chosen;
}

// A machine without a render device has no GPU to draw with; asking GL would only start
// its software rasterizer, which costs more than SDL's own software renderer.
bool NoRenderDevice() {
#ifdef __linux__
    std::error_code ec;
    return !std::filesystem::exists("/dev/dri", ec);
#else
    return false;
#endif
}

// A GL renderer whose GL is drawn by the CPU (a virtual display, a machine without drivers).
bool DrawsWithCpu(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) != 0) return false;
    if (info.flags & SDL_RENDERER_SOFTWARE) return true;
    if (std::string_view(info.name).substr(0, 6) != "opengl") return false;
    using GetString = const unsigned char* (*)(unsigned int);
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* name = getString ? getString(0x1F01 /* GL_RENDERER */) : nullptr;
    if (!name) return false;
    const std::string_view gl(reinterpret_cast<const char*>(name));
    for (std::string_view cpu : {"llvmpipe", "softpipe", "Software Rasterizer", "SWR"})
        if (gl.find(cpu) != std::string_view::npos) return true;
    return false;
}

SDL_Window* MakeWindow(const std::string& title, int width, int height) {
    return SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                            SDL_WINDOW_RESIZABLE | SDL_WINDOW_SHOWN);
}

// SDL's software renderer on the window's own surface. SDL would show that surface through
// a GL texture of its own (starting GL, and on such a machine its CPU rasterizer) unless
// told to hand it to the window system as it is.
SDL_Renderer* MakeSoftwareRenderer(SDL_Window* window) {
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}

} // namespace

std::unique_ptr<RenderTarget> RenderTarget::OpenWindow(const std::string& title, int width, int height,
                                                       bool vsync) {
    std::unique_ptr<RenderTarget> t(new RenderTarget());
    t->window_ = MakeWindow(title, width, height);
    if (!t->window_) {
        Console::Error(std::string("RENDER: no window can be opened: ") + SDL_GetError());
        return nullptr;
    }
    if (!t->OpenWindowRenderer(vsync)) {
        // The GL renderer turned the window into a GL window; a fresh one takes the software renderer.
        SDL_DestroyWindow(t->window_);
        t->window_ = MakeWindow(title, width, height);
        if (t->window_) t->renderer_ = MakeSoftwareRenderer(t->window_);
    }
    if (!t->renderer_ && t->window_) t->renderer_ = MakeSoftwareRenderer(t->window_);
    if (!t->renderer_) {
        Console::Error(std::string("RENDER: no renderer for the window: ") + SDL_GetError());
        return nullptr;
    }
    SDL_RendererInfo info;
    t->software_ = SDL_GetRendererInfo(t->renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
    SDL_SetRenderDrawBlendMode(t->renderer_, SDL_BLENDMODE_BLEND);
    return t;
}

// The GPU's renderer when there is a GPU; false when the one made draws with the CPU and
// was given up (the window must then be made anew).
bool RenderTarget::OpenWindowRenderer(bool vsync) {
    const bool chosen = RendererChosenByPlayer();
    if (!chosen && NoRenderDevice()) {
        renderer_ = MakeSoftwareRenderer(window_);
        return true;
    }
    const Uint32 flags = SDL_RENDERER_ACCELERATED | (vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
    renderer_ = SDL_CreateRenderer(window_, -1, flags);
    if (!renderer_ || chosen || !DrawsWithCpu(renderer_)) return true;
    SDL_DestroyRenderer(renderer_);
    renderer_ = nullptr;
    return false;
}

std::unique_ptr<RenderTarget> RenderTarget::OpenOffscreen(int width, int height) {
    std::unique_ptr<RenderTarget> t(new RenderTarget());
    t->surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!t->surface_) {
        Console::Error(std::string("RENDER: no offscreen surface: ") + SDL_GetError());
        return nullptr;
    }
    t->renderer_ = SDL_CreateSoftwareRenderer(t->surface_);
    t->software_ = true;
    if (!t->renderer_) {
        Console::Error(std::string("RENDER: no software renderer: ") + SDL_GetError());
        return nullptr;
    }
    SDL_SetRenderDrawBlendMode(t->renderer_, SDL_BLENDMODE_BLEND);
    return t;
}

Uint32 RenderTarget::pixelFormat() const {
    if (surface_) return surface_->format->format;
    if (window_) return SDL_GetWindowPixelFormat(window_);
    return SDL_PIXELFORMAT_ARGB8888;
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

void RenderTarget::Present(std::span<const PixelRect> changed) {
    if (!window_ || !software_) return SDL_RenderPresent(renderer_);
    // The window's surface holds the frame already; only what changed goes to the screen.
    SDL_RenderFlush(renderer_);
    if (changed.empty()) return;
    sent_.clear();
    for (const PixelRect& r : changed)
        sent_.push_back({r.x, r.y, r.w, r.h});
    SDL_UpdateWindowSurfaceRects(window_, sent_.data(), static_cast<int>(sent_.size()));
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
