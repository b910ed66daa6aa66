/*
 * Runs a timed notice of one or two pages, each step driven by a button, the wheel or a timeout.
 * Update waits for waitBeforeSetup, then SetupInfoPanel shows the first page and starts FirstPage,
 * which leads to NextButton or straight to CloseButton. Both of these stop the pending routines
 * before starting their own, so a step taken early is not repeated by its timeout. isClosing makes
 * closing final, and the click block set at setup is lifted in CloseLater.
 */
#include "objects/zoom_info_manager.h"

#include "app/debuger.h"
#include "app/scene_game_logic.h"
#include "engine/core/engine.h"
#include "engine/core/fields.h"
#include "engine/core/game_object.h"
#include "engine/events/input_state.h"
#include "engine/graphics/animator.h"
#include "engine/graphics/image.h"
#include "engine/graphics/text.h"
#include "engine/graphics/ui_field_codecs.h"
#include "engine/io/player_prefs.h"
#include "engine/text/localization.h"
#include "engine/text/localized_text.h"
#include "engine/widgets/button.h"

namespace game {

namespace {
void Show(engine::Component* part, bool on) {
    if (part) part->gameObject()->SetActive(on);
}
} // namespace

void ZoomInfoManager::Describe(engine::Fields<ZoomInfoManager>& f) {
    f.field("wheelZoom", &ZoomInfoManager::wheelZoom)
        .field("touchZoom", &ZoomInfoManager::touchZoom)
        .field("mouseScroll", &ZoomInfoManager::mouseScroll)
        .field("touchScroll", &ZoomInfoManager::touchScroll)
        .field("controllerZoom", &ZoomInfoManager::controllerZoom)
        .field("controllerScroll", &ZoomInfoManager::controllerScroll)
        .field("waitBeforeSetup", &ZoomInfoManager::waitBeforeSetup)
        .field("showScrollPage", &ZoomInfoManager::showScrollPage)
        .field("zoomImage", &ZoomInfoManager::zoomImage)
        .field("zoomText", &ZoomInfoManager::zoomText)
        .field("scrollImage", &ZoomInfoManager::scrollImage)
        .field("nextButton", &ZoomInfoManager::nextButton)
        .field("closeButton", &ZoomInfoManager::closeButton)
        .method("NextButton", &ZoomInfoManager::NextButton)
        .method("CloseButton", &ZoomInfoManager::CloseButton);
}

bool ZoomInfoManager::WithMouse() {
    return engine::InputState::Current().mousePresent;
}

void ZoomInfoManager::IgnoreClicking(bool value) {
    if (auto* logic = engine::FindService<SceneGameLogic>()) logic->IgnoreClicking(value);
}

void ZoomInfoManager::Start() {
    // Only the key's presence counts, not its value.
    if (engine::PlayerPrefs::HasKey(shownKey)) {
        gameObject()->SetActive(false);
        return;
    }
    // Without an opening script there is nothing to wait for.
    if (!engine::GameObject::Find("PresceneScriptCanvas")) waitBeforeSetup = true;
}

void ZoomInfoManager::Update() {
    // setUp_ keeps the setup to one run even if waitBeforeSetup is set again later.
    if (waitBeforeSetup && !setUp_) {
        waitBeforeSetup = false;
        IgnoreClicking(true);
        SetupInfoPanel();
    }
    // The wheel turns the page in either direction, but only after FirstPage has set readyToClose.
    // NextButton clears that flag, so further wheel movement cannot skip the second page.
    if (!readyToClose || isClosing) return;
    if (engine::InputState::Current().GetAxis("Mouse ScrollWheel") == 0) return;
    if (showScrollPage)
        NextButton();
    else
        CloseButton();
}

void ZoomInfoManager::SetupInfoPanel() {
    setUp_ = true;
    if (auto* image = GetComponent<engine::Image>()) image->SetEnabled(true);
    if (auto* animator = GetComponent<engine::Animator>()) animator->SetEnabled(true);
    // Saved when the notice appears, not when it closes, so leaving the scene halfway still counts
    // as shown.
    engine::PlayerPrefs::SetInt(shownKey, 1);
    engine::PlayerPrefs::Save();
    if (zoomImage) zoomImage->sprite = WithMouse() ? wheelZoom : touchZoom;
    Show(zoomImage.Get(), true);
    Show(scrollImage.Get(), false);
    Show(nextButton.Get(), false);
    // Without the scroll page the notice has one page: its close button shows from the start
    // and works once the close countdown lets it.
    Show(closeButton.Get(), !showScrollPage);
    if (closeButton) closeButton->interactable = false;
    Debuger::Log("ZoomInfoManager : the zoom notice is shown");
    StartRoutine(FirstPage());
}

// With one page, CloseCountdown starts at 1 s and enables the close button at 1.5 s. It would
// close at 5.5 s, but this routine closes at 5 s and CloseButton stops the countdown.
engine::Routine ZoomInfoManager::FirstPage() {
    co_await engine::Wait(1);
    IgnoreClicking(true);
    readyToClose = true;
    if (!showScrollPage)
        StartRoutine(CloseCountdown());
    else
        Show(nextButton.Get(), true);
    co_await engine::Wait(4);
    if (showScrollPage)
        NextButton();
    else
        CloseButton();
}

void ZoomInfoManager::NextButton() {
    if (isClosing) return;
    // Ends FirstPage's remaining wait, which would otherwise call this method again after an early
    // page turn.
    StopAllRoutines();
    readyToClose = false;
    Show(closeButton.Get(), true);
    if (closeButton) closeButton->interactable = false;
    if (scrollImage) scrollImage->sprite = WithMouse() ? mouseScroll : touchScroll;
    Show(scrollImage.Get(), true);
    Show(nextButton.Get(), false);
    Show(zoomImage.Get(), false);
    if (zoomText) {
        // A LocalizedText is given the new key; a plain text gets the translation looked up once.
        if (auto* localized = zoomText->GetComponent<engine::LocalizedText>())
            localized->SetKey(scrollTextKey);
        else
            zoomText->text = engine::Localization::GetText(scrollTextKey);
    }
    StartRoutine(CloseCountdown());
}

// Keeps the close button dead for half a second, then closes 4.5 s after the start if nobody
// pressed it.
engine::Routine ZoomInfoManager::CloseCountdown() {
    co_await engine::Wait(0.5f);
    if (closeButton) closeButton->interactable = true;
    co_await engine::Wait(4);
    CloseButton();
}

void ZoomInfoManager::CloseButton() {
    if (isClosing) return;
    isClosing = true;
    if (closeButton) closeButton->interactable = false;
    // Must come before CloseLater starts, or it would stop that routine too and the panel would
    // never be hidden.
    StopAllRoutines();
    if (auto* animator = GetComponent<engine::Animator>()) animator->SetTrigger(closeTrigger);
    StartRoutine(CloseLater());
}

engine::Routine ZoomInfoManager::CloseLater() {
    // Leaves the close trigger's animation a second before the object is deactivated.
    co_await engine::Wait(1);
    IgnoreClicking(false);
    Debuger::Log("ZoomInfoManager : the zoom notice is closed");
    gameObject()->SetActive(false);
}

} // namespace game
