#pragma once
// A level button of the map that can compute its look again (closed or open, pointer, stars,
// count) from the stored progress. The menu's "reset all progress" asks every one under
// "SelectLevels" to do so once the store is empty; the map's level button answers it.
namespace game {

class LevelButtonRefresh {
public:
    virtual ~LevelButtonRefresh() = default;
    virtual void UpdateLevelState() = 0;
};

} // namespace game
