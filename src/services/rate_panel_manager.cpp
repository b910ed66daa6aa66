/*
 * Opens the rating dialog, follows the store link and hides the dialog after a delay. Rate and
 * CloseDialog both end in Close, which starts the hiding and a routine that later deactivates the
 * object; closings_ ties that routine to its own closing.
 */
#include "services/rate_panel_manager.h"

#include "app/analytics_manager.h"
#include "app/app_controller.h"
#include "app/debuger.h"
#include "engine/core/fields.h"
#include "engine/core/game_object.h"
#include "engine/platform/application.h"
#include "services/dialog_steps.h"

namespace game {

void RatePanelManager::Describe(engine::Fields<RatePanelManager>& f) {
    using M = RatePanelManager;
    f.field("Panel", &M::Panel)
        .field("TextRate", &M::TextRate)
        .field("ButtonRate", &M::ButtonRate)
        .field("ButtonRateLater", &M::ButtonRateLater)
        .field("rateUrl", &M::rateUrl)
        .method("OpenRateDialog", &M::OpenRateDialog)
        .method("Rate", &M::Rate)
        .method("CloseDialog", &M::CloseDialog);
}

void RatePanelManager::OpenRateDialog() {
    // Outdates a hide still waiting from an earlier closing, which would otherwise deactivate the
    // reopened dialog.
    ++closings_;
    DialogSteps::SetText(TextRate.Get(), "RateText");
    DialogSteps::SetText(ButtonRate.Get(), "YesRate");
    DialogSteps::SetText(ButtonRateLater.Get(), "btnLater");
    DialogSteps::Open(gameObject());
}

void RatePanelManager::Rate() {
    DialogSteps::PlayMenuSound();
    if (!rateUrl.empty()) {
        if (auto* app = AppController::Instance.Get()) app->SetPlayerRatedGame(1);
        Debuger::Log("Open rate url: " + rateUrl);
        AnalyticsManager::LogEvent("Rate");
        engine::Application::OpenURL(rateUrl);
    }
    Close();
}

void RatePanelManager::CloseDialog() {
    DialogSteps::PlayMenuSound();
    AnalyticsManager::LogEvent("RateLater");
    Close();
}

void RatePanelManager::Close() {
    DialogSteps::StartHiding(gameObject());
    StartRoutine(HideLater(++closings_));
}

engine::Routine RatePanelManager::HideLater(int closing) {
    co_await engine::Wait(closeSeconds);
    // Only the latest closing hides: if a close made the count 1 and a reopening within the half
    // second made it 2, the routine holding 1 does nothing.
    if (closing == closings_) gameObject()->SetActive(false);
}

} // namespace game
