#pragma once
// The player's owned features; lives on the application object. Its features arrive with the shop.
#include "engine/core/component.h"

namespace engine {
template <class T> class Fields;
}

namespace game {

class KivoPlayer : public engine::Behaviour {
public:
    static void Describe(engine::Fields<KivoPlayer>& f);
};

} // namespace game
