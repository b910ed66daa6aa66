/*
 * Runs the time-over panel, which offers a rewarded video in exchange for a fresh timer. Showing
 * the panel connects its two buttons; No closes it, while OK starts the video and waits for the
 * channel's result, and only a success closes the panel and dispatches ResetTimer. closing_ is
 * shared by all these paths and blocks presses and results once the panel is on its way out.
 */
#include "play/scene_timer_end_panel.h"

#include "app/client_event_type.h"
#include "app/debuger.h"
#include "app/event_manager.h"
#include "app/panel_fade_switches.h"
#include "engine/core/fields.h"
#include "engine/core/game_object.h"
#include "engine/platform/channel_sdk.h"
#include "engine/widgets/button.h"

namespace game {

void SceneTimerEndPanel::Describe(engine::Fields<SceneTimerEndPanel>& f) {
    f.field("m_btnNo", &SceneTimerEndPanel::m_btnNo).field("m_btnOK", &SceneTimerEndPanel::m_btnOK);
}

void SceneTimerEndPanel::OnEnable() {
    // Close leaves this set, so it must be cleared or a panel shown again would ignore its
    // buttons.
    closing_ = false;
    Connect();
    if (auto* fade = GetComponent<PanelFadeSwitches>()) {
        fade->resetPanel = true;
        fade->openPanel = true;
    }
}

void SceneTimerEndPanel::Connect() {
    engine::Ref<SceneTimerEndPanel> self(this);
    // A listener id of 0 means not connected; a missing button is logged and the other one still
    // works.
    auto bind = [&](const char* path, engine::Ref<engine::Button>& button, int& listener) {
        engine::GameObject* object = gameObject()->FindChild(path);
        auto* found = object ? object->GetComponent<engine::Button>() : nullptr;
        if (!found) {
            Debuger::LogWarning(std::string("TimerEndPanel : no button ") + path + " under " +
                                gameObject()->name());
            return;
        }
        // Once however often the panel shows: each press runs the handler once.
        if (button.Get() == found && listener != 0) return;
        button = found;
        engine::Ref<engine::Button> pressed(found);
        listener = found->onClick.AddListener([self, pressed] {
            if (self) self->OnclickBtn(pressed.Get());
        });
    };
    bind("Panel/Btn_No", m_btnNo, noListener_);
    bind("Panel/Btn_OK", m_btnOK, okListener_);
}

void SceneTimerEndPanel::OnDestroy() {
    if (m_btnNo && noListener_) m_btnNo->onClick.RemoveListener(noListener_);
    if (m_btnOK && okListener_) m_btnOK->onClick.RemoveListener(okListener_);
    noListener_ = okListener_ = 0;
    auto& sdk = engine::ChannelSdk::Current();
    // A video still playing answers nobody once the panel is gone.
    if (sdk.onRewardedVideoResult) sdk.onRewardedVideoResult = nullptr;
}

void SceneTimerEndPanel::OnclickBtn(engine::Button* btn) {
    // Presses during the closing delay are dropped.
    if (!btn || closing_) return;
    if (btn == m_btnNo.Get()) {
        Close();
        return;
    }
    if (btn != m_btnOK.Get()) return;
    auto& sdk = engine::ChannelSdk::Current();
    engine::Ref<SceneTimerEndPanel> self(this);
    // Set before the video is shown, so that a result cannot arrive with nobody listening.
    sdk.onRewardedVideoResult = [self](const std::string& code) {
        if (self) self->OnRewardResult(code);
    };
    sdk.ShowRewardedVideo();
}

void SceneTimerEndPanel::OnRewardResult(const std::string& code) {
    // Any code but "1" leaves the panel open, and the player can try again or choose No.
    if (code != "1" || closing_) return;
    Close();
    Debuger::Log("重置时间");
    EventManager::Instance().DispatchClientEvent(ClientEventType::ResetTimer);
}

void SceneTimerEndPanel::Close() {
    // Set first, so that a second press or a late result cannot close the panel twice.
    closing_ = true;
    if (auto* fade = GetComponent<PanelFadeSwitches>()) fade->hidePanel = true;
    engine::ChannelSdk::Current().HideBanner();
    StartRoutine(DeactivateLater());
}

engine::Routine SceneTimerEndPanel::DeactivateLater() {
    // The object stays active for closeSeconds to let the fade run before it is switched off.
    co_await engine::Wait(closeSeconds);
    gameObject()->SetActive(false);
}

} // namespace game
