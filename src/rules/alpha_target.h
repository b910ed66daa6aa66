#pragma once
// Reads and writes the opacity of whatever shows a scene object, for rule fades: its picture
// (faded only when it has a sprite), else its particle emitter, else a canvas group, else a
// text or other graphic. Each kind is a backend; the first that knows the object answers.
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class GameObject;
}

namespace game {

class AlphaTarget {
public:
    struct Backend {
        std::string name;
        // The object's opacity, nullopt when this backend does not show the object.
        std::function<std::optional<float>(engine::GameObject*)> read;
        // Sets it; false when this backend does not show the object.
        std::function<bool(engine::GameObject*, float)> write;
        // Particle emitters are switched on only while they are to be seen; may be empty.
        std::function<void(engine::GameObject*, bool)> enable;
    };

    explicit AlphaTarget(engine::GameObject* item) : item_(item) {}

    // Where a fade starts: the first backend's reading, 0 when none knows the object.
    float Read() const;
    // Writes through the first backend that takes the object; false when none does.
    bool Write(float alpha) const;
    // Switches emitters on the object on or off.
    void Enable(bool on) const;

    // Adds a backend to the current run right after the picture's, ahead of canvas groups and
    // texts (the first backend that knows an object answers); one of the same name is replaced.
    static void AddBackend(Backend backend);
    static void RemoveBackend(const std::string& name);

private:
    engine::GameObject* item_;
};

} // namespace game
