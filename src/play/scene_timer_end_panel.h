#pragma once
// The time-over panel of a timed location ("TimerEndPanel" under "GUIPanelCanvas"): the find
// game shows it when the countdown reaches zero. No leaves the countdown stopped; OK offers a
// rewarded video and, once it was watched, gives the countdown its start again (the client
// event ResetTimer). The panel fades in each time it shows and is gone 1.5 s after it closes.
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"

#include <string>

namespace engine {
class Button;
template <class T> class Fields;
} // namespace engine

namespace game {

class SceneTimerEndPanel : public engine::Behaviour {
public:
    static constexpr float closeSeconds = 1.5f;

    engine::Ref<engine::Button> m_btnNo;
    engine::Ref<engine::Button> m_btnOK;

    static void Describe(engine::Fields<SceneTimerEndPanel>& f);
    void OnEnable() override;
    void OnDestroy() override;

    // Both buttons' handler.
    void OnclickBtn(engine::Button* btn);
    // The rewarded video's answer: "1" means it was watched.
    void OnRewardResult(const std::string& code);

private:
    void Connect();
    void Close();
    engine::Routine DeactivateLater();

    int noListener_ = 0;
    int okListener_ = 0;
    bool closing_ = false;
};

} // namespace game
