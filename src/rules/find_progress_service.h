#pragma once
// What the rules ask of the scene's find game: how many objects it still wants found
// (checkcompleted runs its rule only when none are left). The find logic provides it while it
// lives; without one nothing is left to find.
namespace game {

class FindProgressService {
public:
    virtual ~FindProgressService() = default;
    virtual int ItemsLeftToFind() const = 0;
};

} // namespace game
