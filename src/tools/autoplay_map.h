#pragma once
// The way a player opens a location from the town map: a tap on its button where the map
// shows it, else first a tap on the bunch (the house) whose card holds it.
#include <string>

namespace engine {
class GameObject;
}

namespace game {

class AutoplayMap {
public:
    // The next object to tap on the way to `location`: its button when it shows, else the
    // bunch button listing it; null when the scene has no map, or the map hides or locks the
    // location.
    static engine::GameObject* NextTap(const std::string& location);
};

} // namespace game
