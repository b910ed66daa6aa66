#pragma once
// The preview hint's recharge, shown under the scope ("Scope/HintTimer"): minutes and seconds
// until the next preview, shown while the recharge runs and hidden in its last second. A tap on
// a lit task word starts the recharge and shows it again.
#include "engine/core/component.h"
#include "engine/core/ref.h"

#include <string>

namespace engine {
class Text;
template <class T> class Fields;
} // namespace engine

namespace game {

class HintTimer : public engine::Behaviour {
public:
    // The text of the child "Text".
    engine::Ref<engine::Text> m_txtTimer;

    static void Describe(engine::Fields<HintTimer>& f);
    void Awake() override;
    void Update() override;

    // "02:00" for 120 seconds: minutes and seconds, two digits each.
    static std::string Format(float seconds);
};

} // namespace game
