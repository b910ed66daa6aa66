#pragma once
// The commands of one frame in draw order (see draw_command.h), and the points of its fans.
// One list is kept and cleared each frame, so its storage is reused.
#include "engine/graphics/draw_command.h"

#include <span>
#include <vector>

namespace engine {

class DrawList {
public:
    void Clear();

    void AddQuad(const QuadCommand& quad) { commands_.emplace_back(quad); }
    // `unitPolygon` is copied into the list; fewer than 3 points draw nothing and add nothing.
    void AddFan(const QuadCommand& quad, std::span<const Vector2> unitPolygon);
    void AddText(const TextCommand& text) { commands_.emplace_back(text); }
    void AddClip(Rect screen) { commands_.emplace_back(ClipCommand{screen}); }
    // Counts one graphic that submitted its drawing (whatever commands it added).
    void CountGraphic() { ++graphics_; }

    const std::vector<DrawCommand>& commands() const { return commands_; }
    std::span<const Vector2> FanPoints(const FanCommand& fan) const;
    int graphicCount() const { return graphics_; }

private:
    std::vector<DrawCommand> commands_;
    std::vector<Vector2> points_;
    int graphics_ = 0;
};

} // namespace engine
