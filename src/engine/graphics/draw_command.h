#pragma once
// What a frame draws, as plain commands the renderer turns into calls of its backend. The
// canvas walk (CanvasWalker) fills a DrawList with them in draw order, bottom first; each
// graphic says what it draws through Graphic::Submit. A command names pictures and fonts by
// resource path and points at data its graphic owns, so a list is drawn in the frame it
// was made, before anything in the scene changes.
#include "engine/base/math_types.h"
#include "engine/core/rect_transform.h"
#include "engine/graphics/text_layout.h"

#include <cstdint>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

// Where a command's local rectangle lands: `toWorld` maps it into its canvas's world, and
// `screenOrigin` (the lower-left pixel of the canvas camera's viewport; zero for a screen
// overlay) moves that onto the screen. Screen pixels count from the lower-left corner.
struct DrawPlacement {
    Affine2D toWorld;
    Vector2 screenOrigin;
};

// A picture (or a plain rectangle) in a local rectangle, tinted: rotation, scale and
// mirroring come with the placement.
struct QuadCommand {
    // Resource path of the texture; empty, or a picture that cannot be found, draws a
    // plain rectangle of `color`.
    std::string_view texture;
    Rect pixels{0, 0, 1, 1}; // the part of the texture shown, from its lower-left corner
    Rect local;              // where it shows; nothing is drawn when it has no area
    DrawPlacement placement;
    Color color = Color::White(); // multiplied into the texture's pixels
};

// Part of a quad: a convex polygon in unit coordinates of the quad (0..1 over `local` and
// over `pixels` alike), drawn as a fan about its first point. Radial fills are drawn so.
// The points lie in the list (DrawList::FanPoints).
struct FanCommand {
    QuadCommand quad;
    std::uint32_t firstPoint = 0;
    std::uint32_t pointCount = 0; // at least 3
};

// Laid-out lines of text. The renderer renders them with the fonts into a texture that
// it keeps for `id` while the lines, their colours, the font and the pixel size stay the
// same, and draws it like a quad.
struct TextCommand {
    std::uint64_t id = 0;  // whose text (one texture each, whatever passes draw it)
    std::string_view font; // resource path of the regular face; empty: the game's font
    int fontSize = 14;     // in local units; drawn at the pixels it covers on screen
    // The lines in the text's local rectangle; owned by the text, never empty.
    const std::vector<TextLine>* lines = nullptr;
    Color runTint = Color::White(); // multiplied into every run's colour
    // The text's own alpha: runs are rendered with their alpha relative to it, so a fade
    // changes only `color` and needs no new texture.
    float ownAlpha = 1;
    Color color = Color::White(); // what the rendered texture is drawn with
    Vector2 offset;               // local units the lines are moved by
    DrawPlacement placement;
};

// Everything after it draws inside `screen` (pixels from the lower-left corner) until the
// next clip. The walk starts each canvas with one.
struct ClipCommand {
    Rect screen;
};

using DrawCommand = std::variant<QuadCommand, FanCommand, TextCommand, ClipCommand>;

} // namespace engine
