/*
 * Runs the opened panel: SetBunch records the buttons, activates them, starts one fade routine for
 * each and then fits the background. The items list ties opening to closing, because CloseBunch
 * hides just the buttons recorded there and empties it.
 */
#include "progress/bunch_panel_manager.h"

#include "progress/select_level.h"

#include "engine/core/fields.h"
#include "engine/core/game_object.h"
#include "engine/core/rect_transform.h"
#include "engine/graphics/image.h"
#include "engine/graphics/ui_field_codecs.h"

namespace game {

using engine::GameObject;

namespace {
// Every picture of the button that shows a sprite, at `alpha`.
void SetPicturesAlpha(GameObject* button, float alpha) {
    for (auto* image : button->GetComponentsInChildren<engine::Image>(true))
        if (image->sprite) image->color.a = alpha;
}
bool IsHidden(GameObject* button) {
    auto* level = button->GetComponent<SelectLevel>();
    return level && level->levelIsHidden;
}
} // namespace

void BunchPanelManager::Describe(engine::Fields<BunchPanelManager>& f) {
    f.field("backImage", &BunchPanelManager::backImage)
        .field("items", &BunchPanelManager::items)
        .method("CloseBunch", &BunchPanelManager::CloseBunch);
}

void BunchPanelManager::SetBunch(const std::vector<GameObject*>& currentItems,
                                 engine::SpriteRef newBackSprite, float panelSize_x, float panelSize_y,
                                 float panelCenter_x, float panelCenter_y) {
    for (GameObject* button : currentItems) {
        if (!button || IsHidden(button)) continue;
        items.emplace_back(button);
        // Made transparent before it is activated, so that it does not flash at full strength
        // before the fade begins.
        SetPicturesAlpha(button, 0);
        button->SetActive(true);
        StartRoutine(FadeIn(engine::Ref<GameObject>(button)));
    }
    if (!backImage) return;
    // Without a new sprite the background keeps the picture it had.
    if (auto* back = backImage->GetComponent<engine::Image>(); back && newBackSprite)
        back->sprite = newBackSprite;
    auto* rt = backImage->rectTransform();
    rt->SetSize({panelSize_x, panelSize_y});
    rt->anchoredPosition = {panelCenter_x, panelCenter_y};
}

engine::Routine BunchPanelManager::FadeIn(engine::Ref<GameObject> button) {
    // Sixty waits of 0.016 seconds take about one second. Step 30 gives the alpha 0.5 and the last
    // step exactly 1.
    for (int step = 1; step <= fadeSteps; ++step) {
        co_await engine::Wait(fadeStepSeconds);
        // The button can be destroyed during the wait, so it is checked again after each one.
        if (!button) co_return;
        SetPicturesAlpha(button.Get(), static_cast<float>(step) / fadeSteps);
    }
}

void BunchPanelManager::CloseBunch() {
    // The fades stop first, or one still running could overwrite the full alpha set below.
    StopAllRoutines();
    for (auto& button : items)
        if (button) {
            SetPicturesAlpha(button.Get(), 1);
            button->SetActive(false);
        }
    items.clear();
    gameObject()->SetActive(false);
}

} // namespace game
