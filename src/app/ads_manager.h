#pragma once
// The advertising front; lives on the application object. No advertising network is bound.
#include "engine/core/component.h"

namespace engine {
template <class T> class Fields;
}

namespace game {

class ADsManager : public engine::Behaviour {
public:
    static void Describe(engine::Fields<ADsManager>& f);
};

} // namespace game
