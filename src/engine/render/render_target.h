#pragma once
// Where frames are drawn: a resizable window, or (headless) an offscreen surface drawn by
// SDL's software renderer, which gives the same pixels on every machine. A window draws
// through the GPU when the machine has one; without one (no render device, or a GL that
// is itself a software rasterizer) SDL's software renderer draws straight into the
// window's surface, and only the rectangles a frame changed are sent to the screen.
#include "engine/render/dirty_regions.h"

#include <SDL.h>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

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
    // Drawn by the CPU into pixels kept from one frame to the next (offscreen, or a window
    // without a GPU).
    bool software() const { return software_; }
    // The pixel format the frames are drawn in.
    Uint32 pixelFormat() const;
    // The size drawn into, in pixels.
    int width() const;
    int height() const;

    // Shows the frame; a software window sends only `changed` (from the upper-left corner).
    void Present(std::span<const PixelRect> changed);
    // Writes what was drawn last as a PNG; false (reported) on failure.
    bool SavePng(const std::filesystem::path& file);
    // Full screen (a desktop-sized borderless window) or back; the offscreen target only notes it.
    void SetFullScreen(bool on);
    bool fullScreen() const { return fullScreen_; }

private:
    RenderTarget() = default;
    bool OpenWindowRenderer(bool vsync);
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Surface* surface_ = nullptr; // offscreen only
    bool fullScreen_ = false;
    bool software_ = false;
    std::vector<SDL_Rect> sent_; // scratch for Present
};

} // namespace engine
