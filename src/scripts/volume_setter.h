#pragma once
// The look of the menu's sound and music switches. On the object named "SoundButton" it
// follows the sound volume, on "MusicButton" the music volume: at full volume the switch's
// picture shows and its "off" mark hides; silenced, the picture goes clear and the mark
// shows; in between the switch keeps the look it was made with.
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class GameObject;
template <class T> class Fields;
} // namespace engine

namespace game {

class VolumeSetter : public engine::Behaviour {
public:
    static constexpr const char* soundButtonName = "SoundButton";
    static constexpr const char* musicButtonName = "MusicButton";

    // The "off" mark.
    engine::Ref<engine::GameObject> OffGO;

    static void Describe(engine::Fields<VolumeSetter>& f);
    void Awake() override;

    // Shows the look of the volume now in use.
    void SetOffGO();
    // The switch on the named object; null when there is none.
    static VolumeSetter* Named(const char* name);
};

} // namespace game
