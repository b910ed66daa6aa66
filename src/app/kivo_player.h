#pragma once
// The player's owned features; lives on the application object. Its features arrive with the shop.
#include "engine/core/component.h"

#include <string>

namespace engine {
template <class T> class Fields;
}

namespace game {

class KivoPlayer : public engine::Behaviour {
public:
    // Fast hints: a shorter hint recharge and no instant-hint bonus offers.
    static inline const std::string FeatureId_FastHint = "FastHint";

    static void Describe(engine::Fields<KivoPlayer>& f);

    // Whether the player owns the feature (its stored flag is not 0).
    bool GetFeature(const std::string& feature) const;
};

} // namespace game
