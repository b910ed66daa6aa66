#pragma once
// Music and sound effects; lives on the application object.
#include "engine/core/component.h"

namespace engine {
template <class T> class Fields;
}

namespace game {

class AudioManager : public engine::Behaviour {
public:
    static void Describe(engine::Fields<AudioManager>& f);
};

} // namespace game
