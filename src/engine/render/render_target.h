#pragma once
// Where frames are drawn: a resizable window, or (headless) an offscreen surface drawn by
// SDL's software renderer, which gives the same pixels on every machine.
#include <SDL.h>
#include <filesystem>
#include <memory>
#include <string>

namespace engine {

class RenderTarget {
public:
    ~RenderTarget();
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;

    // A window of `width` x `height`; null (reported) when no window can be opened.
    static std::unique_ptr<RenderTarget> OpenWindow(const std::string& title, int width, int height,
                                                    bool vsync);
    // An offscreen surface of that size with a software renderer; no video device needed.
    static std::unique_ptr<RenderTarget> OpenOffscreen(int width, int height);

    SDL_Renderer* renderer() const { return renderer_; }
    SDL_Window* window() const { return window_; }
    bool headless() const { return window_ == nullptr; }
    // The size drawn into, in pixels.
    int width() const;
    int height() const;

    void Present();
    // Writes what was drawn last as a PNG; false (reported) on failure.
    bool SavePng(const std::filesystem::path& file);
    // Full screen (a desktop-sized borderless window) or back; the offscreen target only notes it.
    void SetFullScreen(bool on);
    bool fullScreen() const { return fullScreen_; }

private:
    RenderTarget() = default;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Surface* surface_ = nullptr; // offscreen only
    bool fullScreen_ = false;
};

} // namespace engine
