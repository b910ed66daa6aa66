#pragma once
// What a found difference asks of the differences game: the game provides it while it lives.
namespace engine {
class GameObject;
}

namespace game {

class DifferencesService {
public:
    virtual ~DifferencesService() = default;
    // The circle template copied around a found difference; null when the game has none.
    virtual engine::GameObject* CircleTemplate() = 0;
};

} // namespace game
