#pragma once
// The end screen's shaking reward button: it never stops shaking, and watching a rewarded
// video through it gives two hints, after which the button and its tip go away.
#include "engine/core/component.h"
#include "engine/core/ref.h"

#include <string>

namespace engine {
class Button;
class GameObject;
template <class T> class Fields;
} // namespace engine

namespace game {

class ShakeUI : public engine::Behaviour {
public:
    static constexpr int rewardHints = 2;
    engine::Ref<engine::Button> m_btnReward;
    // The object "Text" under the scene object "DoubleReward".
    engine::Ref<engine::GameObject> m_objTip;

    static void Describe(engine::Fields<ShakeUI>& f);
    void Start() override;
    void OnDestroy() override;

    // Asks the publisher's SDK for a rewarded video; OnRewardResult gets its answer.
    void OnRewardButton();
    // "1": the video was watched.
    void OnRewardResult(const std::string& code);

private:
    int listener_ = 0;
};

} // namespace game
