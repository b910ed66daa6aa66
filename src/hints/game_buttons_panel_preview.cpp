// The preview hint: the scope lights the task words, the player taps one, and a large picture
// of that object is shown over the scene. Limited by the player's preview count and by the
// recharge between two previews.
#include "hints/game_buttons_panel.h"

#include "app/debuger.h"
#include "app/kivo_player.h"
#include "app/suggest_dialog_panel.h"
#include "engine/core/game_object.h"
#include "engine/core/rect_transform.h"
#include "engine/graphics/image.h"
#include "engine/graphics/text.h"
#include "engine/platform/reward_interval_timer.h"
#include "hints/hint_info_manager.h"
#include "play/game_logic_find.h"
#include "play/text_panel_worker.h"

#include <memory>

namespace game {

using engine::GameObject;
using engine::Vector2;

std::string GameButtonsPanel::ScopeText(int count) {
    if (count >= 100) return "+";
    if (count <= 0) return "-";
    return std::to_string(count);
}

Vector2 GameButtonsPanel::PreviewSize(Vector2 size) {
    const auto below = [&](float limit) { return size.x < limit || size.y < limit; };
    const auto above = [&](float limit) { return size.x > limit || size.y > limit; };
    if (below(60)) return size * 2;
    if (below(100)) return size * 1.5f;
    if (above(1000)) return size * 0.3f;
    if (above(600)) return size * 0.5f;
    return size;
}

bool GameButtonsPanel::TourBubbleUp(bool second) const {
    const HintInfoManager* tour = hintInfoScript.Get();
    if (!tour || !tour->gameObject()->activeInHierarchy()) return false;
    return second ? tour->isPhotoHintSecondInfoEnabled : tour->isPhotoHintFirstInfoEnabled;
}

void GameButtonsPanel::OnButtonClickScope() {
    if (auto* recharge = engine::RewardIntervalTimer::Current(); recharge && !recharge->CanRewardNow()) {
        Debuger::Log("时间未到");
        return;
    }
    Debuger::Log("提示物品外形");
    CloseMenuIfNeeded();
    PlayMenuSound();
    // The tour's first preview is free, whatever the count.
    if (PreviewHintCount() <= 0 && !TourBubbleUp(false)) {
        Debuger::Log("VORTANE GameButtonsPanel : FeaturePreviewHint == 0");
        if (!DialogGO) {
            Debuger::LogError("VORTANE GameButtonsPanel : ERROR - DialogGO == null");
            return;
        }
        OpenPreviewSuggestion();
        return;
    }
    if (hintsType != HintsType::find) return; // previews are for find scenes only
    GameLogicFind* logic = GameLogicFind::Instance.Get();
    if (!logic) return;
    if (logic->isNullItems) {
        CheckSpecialItems();
        return;
    }
    if (lightItem) {
        LightItem(false);
        return;
    }
    LightItem(true);
    if (TourBubbleUp(false)) hintInfoScript->ShowSecondPhotoHintInfo();
}

void GameButtonsPanel::OpenPreviewSuggestion() {
    CloseMenuIfNeeded();
    RemoveWordsHighlightingIfNeeded();
    // The suggestion dialog offers a preview for a rewarded video; a dialog without its
    // component is only shown.
    if (auto* suggestion = DialogGO->GetComponent<SuggestDialogPanel>()) {
        suggestion->OpenDialog(GameSettings::DialogType::PreviewHint);
        return;
    }
    DialogGO->SetActive(true);
    StartPanelOpening(DialogGO.Get());
}

void GameButtonsPanel::LightItem(bool value) {
    lightItem = value;
    GameLogicFind* logic = GameLogicFind::Instance.Get();
    if (TextPanelWorker* panel = logic ? logic->Panel() : nullptr) panel->HighlightWords(value);
}

void GameButtonsPanel::CloseLight() {
    if (photoHintBG) photoHintBG->SetActive(false);
}

void GameButtonsPanel::RemoveWordsHighlightingIfNeeded() {
    if (lightItem) LightItem(false);
    if (photoHintBG && photoHintBG->activeSelf()) CloseLight();
}

void GameButtonsPanel::textItemClick(const std::string& itemName) {
    LightItem(false);
    GameLogicFind* logic = GameLogicFind::Instance.Get();
    if (photoHintImage && logic) {
        const engine::Sprite* sprite = logic->GetSpriteFromSelectedItemsByItemName(itemName);
        // The picture is shared by its texture path, so a copy of the sprite shows the same one.
        photoHintImage->sprite = sprite ? std::make_shared<engine::Sprite>(*sprite) : nullptr;
    }
    SetPhotoHint();
}

void GameButtonsPanel::SetPreviewSprite(const GameObject* item) {
    if (!photoHintImage || !item) return;
    if (auto* image = item->GetComponent<engine::Image>()) photoHintImage->sprite = image->sprite;
}

void GameButtonsPanel::CheckSpecialItems() {
    // The pairs and differences games join here with their own activated objects.
    GameLogicFind* logic = GameLogicFind::Instance.Get();
    if (logic && !logic->activatedItems.empty()) {
        for (const auto& item : logic->activatedItems) {
            if (!item) continue;
            SetPreviewSprite(item.Get());
            break;
        }
    }
    SetPhotoHint();
}

void GameButtonsPanel::SetPhotoHint() {
    if (!photoHintImage) return;
    const engine::SpriteRef& sprite = photoHintImage->sprite;
    if (!sprite || sprite->name == "UISprite" || sprite->name == "Background") return;
    ++countScope;
    Debuger::Log("countScope:" + std::to_string(countScope));
    if (photoHintBG) photoHintBG->SetActive(true);
    if (TourBubbleUp(true)) {
        HintInfoManager* tour = hintInfoScript.Get();
        tour->isPhotoHintSecondInfoEnabled = false;
        tour->CloseTabHelper("SecondPhotoHint", 0);
        tour->readyToShowHint = true;
    } else if (auto* player = KivoPlayer::Current()) {
        player->TakePreviewHint(1);
        GameLogicFind* logic = GameLogicFind::Instance.Get();
        if (logic && logic->scope) logic->scope->text = ScopeText(player->FeaturePreviewHint());
    }
    photoHintImage->SetNativeSize();
    engine::RectTransform* rect = photoHintImage->rectTransform();
    rect->sizeDelta = PreviewSize(rect->sizeDelta);
}

} // namespace game
