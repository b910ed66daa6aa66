/*
 * Runs the notice as a short timed sequence. StartGetMoreStarsPanel activates the object, writes
 * the missing count into the text, opens both panels and starts a wait that arms readyToSkip.
 * Update ignores presses until then; the first one after it hides both panels and starts the wait
 * that deactivates the object. The panels move by flags set on their PanelFadeSwitches, so a panel
 * without that component is simply switched on.
 */
#include "progress/get_more_stars_panel.h"

#include "app/help_functions.h"
#include "app/panel_fade_switches.h"

#include "engine/core/fields.h"
#include "engine/core/game_object.h"
#include "engine/events/input_state.h"
#include "engine/graphics/text.h"
#include "engine/io/player_prefs.h"

#include <algorithm>

namespace game {

namespace {

// The search resumes behind the inserted text, so a replacement that itself contains `what` is not
// replaced again. `what` must not be empty: an empty string is found at every position.
void ReplaceAll(std::string& text, const std::string& what, const std::string& with) {
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
}

} // namespace

void GetMoreStarsPanel::Describe(engine::Fields<GetMoreStarsPanel>& f) {
    f.field("starsCountInfoText", &GetMoreStarsPanel::starsCountInfoText)
        .field("firstAchieveInfoText", &GetMoreStarsPanel::firstAchieveInfoText)
        .field("readyToSkip", &GetMoreStarsPanel::readyToSkip)
        .field("requiredStars", &GetMoreStarsPanel::requiredStars)
        .method("StartGetMoreStarsPanel", &GetMoreStarsPanel::StartGetMoreStarsPanel);
}

std::string GetMoreStarsPanel::NoticeText(const std::string& localised, int missingStars) {
    std::string text = localised;
    ReplaceAll(text, "%d", std::to_string(missingStars));
    // Translators write the star as the escape "\u2605"; the font draws the character itself.
    ReplaceAll(text, "\\u2605", "\u2605");
    return text;
}

void GetMoreStarsPanel::StartGetMoreStarsPanel() {
    gameObject()->SetActive(true);
    // With 12 stars required and 9 earned the text says 3; with 15 earned it says 0 instead of -3.
    const int missing = std::max(0, requiredStars - engine::PlayerPrefs::GetInt("starsCount", 0));
    if (starsCountInfoText)
        if (auto* text = starsCountInfoText->GetComponentInChildren<engine::Text>(true))
            text->text = NoticeText(HelpFunctions::LocalizedText(textKey), missing);
    Open(starsCountInfoText.Get());
    Open(firstAchieveInfoText.Get());
    // Cleared on every start, so a notice opened again also ignores presses until ReadyLater has
    // waited.
    readyToSkip = false;
    StartRoutine(ReadyLater());
}

engine::Routine GetMoreStarsPanel::ReadyLater() {
    co_await engine::Wait(skipDelay);
    readyToSkip = true;
}

void GetMoreStarsPanel::Update() {
    if (!readyToSkip || !engine::InputState::Current().GetButtonDown("Fire1")) return;
    Hide(starsCountInfoText.Get());
    Hide(firstAchieveInfoText.Get());
    // Cleared at once, so another press during the closing delay does not start a second
    // DeactivateLater.
    readyToSkip = false;
    StartRoutine(DeactivateLater());
}

engine::Routine GetMoreStarsPanel::DeactivateLater() {
    co_await engine::Wait(closeDelay);
    gameObject()->SetActive(false);
}

void GetMoreStarsPanel::Open(engine::GameObject* panel) {
    if (!panel) return;
    panel->SetActive(true);
    if (auto* fade = panel->GetComponent<PanelFadeSwitches>()) {
        fade->resetPanel = true;
        fade->openPanel = true;
    }
}

void GetMoreStarsPanel::Hide(engine::GameObject* panel) {
    if (auto* fade = panel ? panel->GetComponent<PanelFadeSwitches>() : nullptr) fade->hidePanel = true;
}

} // namespace game
