#pragma once
// Questions the executor asks of parts of the game that are built on top of the rules, each
// through the service that part provides while it lives; without a provider the answer is that
// of a scene without the part.
namespace game {

class RuleSceneProbes {
public:
    // How many objects the scene's find logic still wants found; 0 with no find logic.
    static int ItemsLeftToFind();
    // The scale of rule moves; 1 when nothing zooms the level.
    static float LevelZoom();
};

} // namespace game
