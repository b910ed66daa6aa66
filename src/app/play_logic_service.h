#pragma once
// What the shared helpers (ignore-clicking, the active-object test) and the background catcher
// ask of the location's play logic. The play logics live in a higher folder, so each provides
// its own slot while it lives: the find game FindLogicService, and the pairs and differences
// games, when they come, PairsLogicService and DifferencesLogicService. Callers walk the
// three in that order (PlayLogics()) and need no change when a new game arrives.
#include <array>
#include <string>
#include <vector>

namespace engine {
class GameObject;
}

namespace game {

// Which picture a background tap fell on: the differences game has two, each with its own
// catcher; every other game has one.
enum class TapSide { Any, Left, Right };

class PlayLogicService {
public:
    virtual ~PlayLogicService() = default;

    // The logic's word in "Ignore Clicking <word>: True": "Find", "FindPair", "Difference".
    virtual std::string IgnoreClickingName() const = 0;
    virtual void SetIgnoreClickCounting(bool value) = 0;
    // Counts one background miss toward the rapid-tap penalty and logs the new count; false
    // (nothing counted) while the logic ignores clicks.
    virtual bool CountMiss() = 0;
    // The objects a background tap on `side` may still find, in the logic's order (the find
    // and pairs games ignore the side; the differences game gives that picture's objects).
    virtual std::vector<engine::GameObject*> TapCandidates(TapSide side) const = 0;
    // Whether the object is one the player can find now.
    virtual bool IsActiveObject(const engine::GameObject* object) const = 0;
};

class FindLogicService : public PlayLogicService {};
class PairsLogicService : public PlayLogicService {};
class DifferencesLogicService : public PlayLogicService {};

// The providers of the find, pairs and differences slots, in that order; null where none.
std::array<PlayLogicService*, 3> PlayLogics();

} // namespace game
