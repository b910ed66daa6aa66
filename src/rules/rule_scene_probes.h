#pragma once
// Questions the executor asks of parts of the game that are built on top of the rules. Each
// part sets its answer when it loads; an unset probe gives the answer of a scene without it.
#include <functional>
#include <optional>

namespace game {

class RuleSceneProbes {
public:
    // How many objects the scene's find logics still want found; 0 with no find logic.
    static std::function<int()> itemsLeftToFind;
    // The scale of rule moves: the puzzle's zoom, else the level view's zoom on "BackgroundArt".
    static std::function<std::optional<float>()> levelZoom;

    static int ItemsLeftToFind() { return itemsLeftToFind ? itemsLeftToFind() : 0; }
    static float LevelZoom();
};

} // namespace game
