/*
 * The component's work runs from Start to a click to the SDK's answer: Start sets the rect
 * shaking, hooks the button and looks up the tip, a click leaves a callback with the channel SDK
 * and asks for a video, and the code that comes back pays the hints and hides both objects. The
 * click listener and the SDK callback hold a Ref and test it before use, because either may
 * outlive the component.
 */
#include "ui/shake_ui.h"

#include "app/debuger.h"
#include "app/event_manager.h"
#include "app/prefs_tools.h"

#include "engine/core/fields.h"
#include "engine/core/game_object.h"
#include "engine/platform/channel_sdk.h"
#include "engine/tween/tween.h"
#include "engine/widgets/button.h"

namespace game {

void ShakeUI::Describe(engine::Fields<ShakeUI>& f) {
    f.method("OnRewardButton", &ShakeUI::OnRewardButton);
}

void ShakeUI::Start() {
    engine::Tween::Shake(rectTransform(), 3, {1, 1}, 10).SetLoops(-1, engine::LoopType::Yoyo);
    m_btnReward = GetComponent<engine::Button>();
    if (m_btnReward) {
        engine::Ref<ShakeUI> self(this);
        listener_ = m_btnReward->onClick.AddListener([self] {
            if (self) self->OnRewardButton();
        });
    }
    if (auto* tipOwner = engine::GameObject::Find("DoubleReward")) m_objTip = tipOwner->FindChild("Text");
}

void ShakeUI::OnDestroy() {
    // listener_ stays 0 when Start found no button, and then there is nothing to remove.
    if (m_btnReward && listener_) m_btnReward->onClick.RemoveListener(listener_);
}

void ShakeUI::OnRewardButton() {
    auto& sdk = engine::ChannelSdk::Current();
    engine::Ref<ShakeUI> self(this);
    // The slot is the SDK's one rewarded-video answer; a button gone by then hears nothing.
    sdk.onRewardedVideoResult = [self](const std::string& code) {
        if (self) self->OnRewardResult(code);
    };
    if (!sdk.IsVideoReady()) {
        Debuger::Log("ShakeUI : no rewarded video is ready");
        return;
    }
    // Coming back from the video shows no advert (the SDK front listens for ReturnGame).
    EventManager::Instance().DispatchClientEvent(ClientEventType::ReturnGame, {});
    sdk.ShowRewardedVideo();
}

void ShakeUI::OnRewardResult(const std::string& code) {
    // Any other code pays nothing and leaves the button and its tip up for another try.
    if (code != "1") return;
    PrefsTools::AddHint(rewardHints);
    Debuger::Log("结算界面领取奖励！");
    gameObject()->SetActive(false);
    if (m_objTip) m_objTip->SetActive(false);
}

} // namespace game
