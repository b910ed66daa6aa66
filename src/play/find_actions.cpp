/*
 * Connects rule actions to the find games by filling an action table with static functions that
 * keep no state of their own. Each function looks up the running game logic, its text panel or a
 * service when it is called, and skips that part of the work when there is none. Fades take
 * another path: a registered participant prepares the item through BeforeFade and adds its twins
 * to the targets.
 */
#include "play/find_actions.h"

#include "app/debuger.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/graphics/image.h"
#include "engine/widgets/button.h"
#include "play/activation_service.h"
#include "play/game_logic_difference.h"
#include "play/game_logic_find.h"
#include "play/game_logic_find_pair.h"
#include "play/pick_item.h"
#include "play/scene_timer_service.h"
#include "play/text_panel_worker.h"
#include "rules/action_handlers.h"
#include "rules/fade_participant.h"

#include <memory>

namespace game {

using T = GPAction::ActType;
using ItemType = GameSettings::ItemType;

namespace {
class FindFadeParticipant : public FadeParticipant {
public:
    void BeforeFade(engine::GameObject* target, float opacity) override {
        FindActions::BeforeFade(target, opacity);
    }
    // A difference hidden or shown in one picture is hidden or shown in the other as well.
    void AddTwins(engine::GameObject* actor, std::vector<engine::GameObject*>& targets) override {
        // Without a differences game the target list stays as it was.
        if (auto* differences = GameLogicDifference::Instance.Get())
            for (auto* twin : differences->TwinsOf(actor))
                targets.push_back(twin);
    }
};

// Switches the image's raycast target and the button together; an item may lack either, but must
// not be null.
void CatchTaps(engine::GameObject* item, bool on) {
    if (auto* image = item->GetComponent<engine::Image>()) image->raycastTarget = on;
    if (auto* button = item->GetComponent<engine::Button>()) button->SetEnabled(on);
}

TextPanelWorker* ScenePanel() {
    GameLogicFind* logic = GameLogicFind::Live();
    return logic ? logic->Panel() : nullptr;
}
} // namespace

// Hide, show and opacity have no handler here; they reach findable items through the fade
// participant.
void FindActions::Install(ActionHandlers& table) {
    table.Register(T::AT_Activate, &Activate);
    table.Register(T::AT_Deactivate, &Deactivate);
    table.Register(T::AT_SetHint, &SetHint);
    table.Register(T::AT_ClearHint, &ClearHint);
    table.Register(T::AT_StopSceneTimer, &StopSceneTimer);
    table.AddFadeParticipant(std::make_unique<FindFadeParticipant>());
}

void FindActions::BeforeFade(engine::GameObject* target, float opacity) {
    auto* pick = target ? target->GetComponent<PickItem>() : nullptr;
    if (!pick) return;
    // Hiding forgets whether the item was active: active, faded to 0 and then to 1, ends up
    // passive, and only Activate makes it active again. An active item faded to 0.5 stays active.
    if (opacity == 0) {
        pick->type = ItemType::latent;
        CatchTaps(target, false);
        return;
    }
    if (pick->type == ItemType::latent) pick->type = ItemType::passive;
    CatchTaps(target, true);
}

void FindActions::Activate(const ActionContext& context) {
    engine::GameObject* actor = context.actor;
    auto* pick = actor->GetComponent<PickItem>();
    auto* image = actor->GetComponent<engine::Image>();
    if (pick) {
        // An entrance keeps its colour, as does an item whose image has no sprite.
        if (image && image->sprite && !pick->isEntrance) image->color = engine::Color::White();
        pick->type = ItemType::active;
        if (auto* logic = GameLogicFind::Live()) logic->AddItemToTextPanel(actor);
    } else if (image) {
        // An actor that is no findable item only starts catching raycasts; its button and colour
        // are left alone.
        image->raycastTarget = true;
    }
    // Called for findable items as well, after their own change, so the service sees the item
    // already active.
    if (auto* others = engine::FindService<ActivationService>()) others->Activate(context);
}

void FindActions::Deactivate(const ActionContext& context) {
    // The item's type is not touched here; the live find logic does the removal, and without one
    // this step is skipped.
    if (context.actor->GetComponent<PickItem>()) {
        if (auto* logic = GameLogicFind::Live()) logic->DeactivateItem(context.actor);
    }
    if (auto* others = engine::FindService<ActivationService>()) others->Deactivate(context);
}

void FindActions::SetHint(const ActionContext& context) {
    // The actor's id is passed as the text to display.
    if (auto* panel = ScenePanel()) panel->DisplayText(true, context.actorId);
}

void FindActions::ClearHint(const ActionContext&) {
    if (auto* panel = ScenePanel()) panel->DisplayText(false, "");
}

void FindActions::StopSceneTimer(const ActionContext&) {
    // The find game's clock, else the pairs game's; the differences game's never stops.
    GameLogicFind* logic = GameLogicFind::Instance.Get();
    // The pairs game is held through the same base pointer, so one flag pauses either clock.
    if (!logic) logic = GameLogicFindPair::Instance.Get();
    if (logic) {
        logic->pauseScoreTimer = true;
        return;
    }
    // Reached only when neither logic exists; a missing service and one that returns false both
    // end in the warning.
    auto* other = engine::FindService<SceneTimerService>();
    if (!other || !other->StopSceneTimer())
        Debuger::LogWarning("GamePlay stopscenetimer: the scene has no timer to stop");
}

} // namespace game
