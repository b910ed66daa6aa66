/*
 * Carries a find from the tap until the object leaves the scene. Pick lets the rules cancel, hands
 * the item to the pairs or differences game when one is there, and otherwise starts AnimItem,
 * updates the task word and scores. From then on two routines run side by side: AnimItem takes the
 * object out of play, pulses it and ends in the inventory or the flight out, while DestroyWord
 * waits, strikes the word and raises the last-find event once the panel is empty. textItem carries
 * the word from the strike to DestroyWord, and isPick stops a second tap from scoring again.
 */
#include "play/pick_item.h"

#include "app/app_controller.h"
#include "app/debuger.h"
#include "engine/base/time.h"
#include "engine/core/fields.h"
#include "engine/core/game_object.h"
#include "engine/core/rect_transform.h"
#include "engine/core/scene_builder.h"
#include "engine/graphics/animator.h"
#include "engine/graphics/image.h"
#include "engine/graphics/outline.h"
#include "engine/graphics/text.h"
#include "engine/platform/screen.h"
#include "engine/tween/tween.h"
#include "engine/widgets/button.h"
#include "play/find_hooks.h"
#include "play/find_level.h"
#include "play/find_rule_events.h"
#include "play/game_logic_difference.h"
#include "play/game_logic_find.h"
#include "play/game_logic_find_pair.h"
#include "play/task_object_script.h"
#include "play/text_panel_worker.h"
#include "rules/zoom_surface.h"

#include <algorithm>

namespace game {

using engine::GameObject;
using engine::Vector2;

void PickItem::Describe(engine::Fields<PickItem>& f) {
    using IT = GameSettings::ItemType;
    // These strings are the names that bindings use, so they must stay as they are even when a
    // member is renamed. "AnimItem" is bound to StartAnimItem, because the routine itself needs an
    // argument.
    f.field("itemName", &PickItem::itemName)
        .field("type", &PickItem::type,
               {{"passive", IT::passive}, {"active", IT::active}, {"latent", IT::latent}})
        .field("repoID", &PickItem::repoID)
        .field("routeStep", &PickItem::routeStep)
        .field("group", &PickItem::group)
        .field("isEntrance", &PickItem::isEntrance)
        .field("lassoGO", &PickItem::lassoGO)
        .field("popUpScoreTemplate", &PickItem::popUpScoreTemplate)
        .field("highlightOutline", &PickItem::highlightOutline)
        .field("particle", &PickItem::particle)
        .field("isFindChild", &PickItem::isFindChild)
        .field("pickSelf", &PickItem::pickSelf)
        .method("Pick", &PickItem::Pick)
        .method("AnimItem", &PickItem::StartAnimItem)
        .method("DestroyItem", &PickItem::DestroyItem)
        .method("ActivateItemHighlight", &PickItem::ActivateItemHighlight);
}

void PickItem::Awake() {
    // The twins of a pair (and of a difference) share one name, so a scene binding by path
    // could only ever reach the first of them: their buttons pick their own object instead.
    auto* button = pickSelf ? GetComponent<engine::Button>() : nullptr;
    if (!button) return;
    // The listener holds a Ref and tests it, so a press that comes after this component is gone
    // does nothing.
    engine::Ref<PickItem> self(this);
    button->onClick.AddListener([self] {
        if (self) self->Pick();
    });
}

void PickItem::Start() {
    // An outline set in the scene wins over the object's own. With neither, the ref stays empty
    // and ActivateItemHighlight does nothing.
    if (!highlightOutline) highlightOutline = GetComponent<engine::Outline>();
}

void PickItem::SetTappable(GameObject* item, bool tappable) {
    if (!item) return;
    if (auto* button = item->GetComponent<engine::Button>()) button->SetInteractable(tappable);
    if (auto* image = item->GetComponent<engine::Image>()) image->raycastTarget = tappable;
}

void PickItem::Pick() {
    FindHooks::LightItem(false);
    // Raised before the type and isPick are tested, so the rules also hear of taps on passive
    // items and on items already found. A rule that cancels stops everything below.
    bool cancel = FindRuleEvents::Raise(Rule::EventType::ET_tapped, gameObject());
    if (cancel || type != GameSettings::ItemType::active || isPick) return;
    if (lassoGO) lassoGO->SetActive(false);
    // An entrance is neither scored nor marked as picked; ScaleTo switches off its taps instead.
    // The dialog delay and the zoom both take 2 seconds, so the dialog opens about when the zoom
    // ends.
    if (isEntrance) {
        StartRoutine(EndDialogLater());
        StartRoutine(ScaleTo(gameObject()));
        return;
    }
    // The pairs and differences games take the item over completely: the strike, the score and
    // isPick below belong to the ordinary find only.
    if (auto* pairs = GameLogicFindPair::Instance.Get()) {
        pairs->PickPair(*this);
        return;
    }
    if (auto* differences = GameLogicDifference::Instance.Get()) {
        differences->PickDifference(*this);
        return;
    }
    GameLogicFind* logic = GameLogicFind::Instance.Get();
    if (!logic) return;
    // AnimItem first waits for the end of the frame, so the word and the score are dealt with
    // before the item leaves activeItems.
    StartRoutine(AnimItem(true));
    StrikeOrCountDown();
    ChangeScore();
    isPick = true;
    logic->countPress = 0;
}

engine::Routine PickItem::EndDialogLater() {
    co_await engine::Wait(entranceDialogDelay);
    FindHooks::DialogTrue();
}

// One word can stand for several objects. With Count 3, the first two finds lower it to 2 and 1
// and return; the third sets it to 0, triggers the animator and starts DestroyWord.
void PickItem::StrikeOrCountDown() {
    GameLogicFind* logic = GameLogicFind::Instance.Get();
    TextPanelWorker* panel = logic ? logic->Panel() : nullptr;
    textItem = panel ? panel->GetElementWithName(itemName, true) : nullptr;
    if (textItem && textItem->Count > 1) {
        --textItem->Count;
        textItem->UpdateText();
        return;
    }
    if (textItem) {
        textItem->Count = 0;
        textItem->IsPicked = true;
        GameObject* shown = nullptr;
        if (logic->isFindImage && textItem->ImageScript)
            shown = textItem->ImageScript->gameObject();
        else if (textItem->TextScript)
            shown = textItem->TextScript->gameObject();
        auto* animator = shown ? shown->GetComponent<engine::Animator>() : nullptr;
        if (animator) animator->SetTrigger("Play");
    }
    // Runs even when no word was found, because DestroyWord also refills the panel and checks for
    // the end of the location.
    StartRoutine(DestroyWord());
}

// count holds two values in turn: first the points of this find, which ShowPopUp prints, then the
// new total. With 100 points, multiplier 3 and a total of 500, the pop-up says +300, the
// multiplier becomes 4 and the total 800.
void PickItem::ChangeScore() {
    int points = FindLevel::Current().parameters.ItemScore();
    AppController* app = AppController::Instance.Get();
    // An item score of zero or less leaves the multiplier and its window alone too, and shows no
    // pop-up.
    if (points <= 0 || !app) return;
    int multiplier = app->ScoreMultiplierValue();
    count = points * multiplier;
    app->SetScoreMultiplierValue(multiplier + 1);
    // Must come before the old total is added to count, or the pop-up would show the total instead
    // of this find's points.
    ShowPopUp();
    count += app->ScoreValue();
    app->SetScoreValue(count);
    // One line a find, so a replay can check the score against the multiplier it grew with.
    Debuger::Log("VORTANE PickItem : ChangeScore - " + std::to_string(points) + " x" +
                 std::to_string(multiplier) + " = " + std::to_string(points * multiplier) + ", total " +
                 std::to_string(count));
    ShowScore();
    if (auto* logic = GameLogicFind::Live()) logic->RestartMultiplierWindow();
}

void PickItem::ShowScore() {
    GameLogicFind* logic = GameLogicFind::Live();
    AppController* app = AppController::Instance.Get();
    if (!logic || !app || logic->isTimer) return;
    if (logic->score) {
        if (auto* holder = logic->score->gameObject()->parent()) holder->SetActive(true);
        logic->score->text = std::to_string(app->ScoreValue());
    }
    // ChangeScore has already raised the multiplier, so this shows what the next find will earn:
    // x4 after a find scored at x3.
    if (logic->multi) logic->multi->text = "x" + std::to_string(app->ScoreMultiplierValue());
}

// Puts the box at the item's corner that faces the middle of the parent, so the pop-up does not
// run off the near edge. An item at (0.2, 0.3) to (0.3, 0.4) is left and lower, so outside a
// panorama its box runs from (0.3, 0.4) to (0.42, 0.48). A centre of exactly 0.5 counts as right
// or upper.
void PickItem::PopUpAnchors(Vector2 itemMin, Vector2 itemMax, bool panorama, Vector2& outMin,
                            Vector2& outMax) {
    const float w = panorama ? 0.04f : 0.12f;
    const Vector2 box{w, 0.08f};
    const Vector2 c = (itemMin + itemMax) * 0.5f;
    const bool left = c.x < 0.5f, lower = c.y < 0.5f;
    if (!left && !lower) {
        outMax = itemMin;
        outMin = itemMin - box;
        return;
    }
    if (left && lower)
        outMin = itemMax;
    else if (lower)
        outMin = {itemMin.x - w, itemMax.y};
    else
        outMin = {itemMax.x, itemMin.y - 0.08f};
    outMax = outMin + box;
}

void PickItem::ShowPopUp() {
    if (popUpScoreTemplate.empty()) return;
    // The differences game has two pictures: its pop-ups go on the HUD's "GuiPanel".
    GameObject* parent =
        GameLogicDifference::Instance ? GameObject::Find("GuiPanel") : gameObject()->parent();
    // Without a "GuiPanel" the pop-up falls back to the item's own parent.
    GameObject* popUp =
        engine::InstantiateTemplate(popUpScoreTemplate, parent ? parent : gameObject()->parent());
    if (!popUp) {
        Debuger::LogWarning("VORTANE PickItem : popUpScoreTemplate \"" + popUpScoreTemplate +
                            "\" could not be made");
        return;
    }
    popUp->SetName("PopUpScoreText");
    if (auto* text = popUp->GetComponentInChildren<engine::Text>(true))
        text->text = "+" + std::to_string(count);
    engine::RectTransform* mine = rectTransform();
    engine::RectTransform* rect = popUp->rectTransform();
    GameLogicFind* logic = GameLogicFind::Live();
    PopUpAnchors(mine->anchorMin, mine->anchorMax, logic && logic->isPanorama, rect->anchorMin,
                 rect->anchorMax);
    // With no extra size the pop-up fills exactly the box between its anchors.
    rect->sizeDelta = {0, 0};
    rect->anchoredPosition = mine->anchoredPosition;
}

void PickItem::StartAnimItem() {
    StartRoutine(AnimItem(true));
}

void PickItem::StartDestroyWord() {
    StartRoutine(DestroyWord());
}

engine::Routine PickItem::AnimItem(bool playmoveto) {
    co_await engine::EndOfFrame();
    if (GameLogicFind* logic = GameLogicFind::Instance.Get()) {
        GameObject* self = gameObject();
        // From here on TapCandidates and IsActiveObject no longer report the object.
        std::erase_if(logic->activeItems, [self](const auto& r) { return r.Get() == self; });
        --logic->selectedItemsCount;
        // Shows found out of total: with 10 to find and 7 left after the decrement, the text is
        // "3/10".
        FindHooks::SetItemCountText(std::to_string(logic->itemsToFind - logic->selectedItemsCount) + "/" +
                                    std::to_string(logic->itemsToFind));
    } else if (GameLogicFindPair* pairs = GameLogicFindPair::Instance.Get()) {
        pairs->PairLeavesPlay();
    }
    FindHooks::StopKeypointAnimation(gameObject());
    // A rule can take over the exit here, after the object has left the counts. StopAllRoutines
    // also ends a DestroyWord still waiting on this item, so the rule then answers for the word as
    // well.
    if (FindRuleEvents::Raise(Rule::EventType::ET_foundWillOut, gameObject())) {
        StopAllRoutines();
        co_return;
    }
    FindHooks::PlaySound(FindHooks::foundSound);
    // The last sibling is drawn on top, so the object passes over the others while it moves.
    gameObject()->SetAsLastSibling();
    // Read before the pulse moves anything, since the second half of Pulse returns to this point.
    Vector2 here = rectTransform()->position();
    startPosition = {here.x, here.y, 0};
    movetoPosition = {static_cast<float>(engine::Screen::width() / 2),
                      static_cast<float>(engine::Screen::height() / 2), startPosition.z};
    SetTappable(gameObject(), false);
    if (playmoveto) co_await Pulse();
    // The shrinking phase stops at the first size below 1, so the scale is set back to exactly 1
    // before the exit.
    rectTransform()->localScale = {1, 1, 1};
    VerificationItem();
}

// One step of the pulse: scale and move, true while the phase goes on.
bool PickItem::PulseStep(engine::Vector3 target, bool growing) {
    float dt = engine::Time::deltaTime();
    // dist is a countdown in seconds, not a length: from 1.5 to below 1 gives each phase about
    // half a second. In that time size changes by about 0.5 and the object travels up to 50 units.
    dist -= dt;
    if (growing && size <= 1.5f) size += dt;
    if (!growing && size >= 1) size -= dt;
    rectTransform()->localScale = {size, size, 1};
    Vector2 from = rectTransform()->position();
    Vector2 to{target.x, target.y};
    Vector2 way = to - from;
    float step = pulseSpeed * dt;
    // Lands on the target when it is within one step, which prevents overshooting and also keeps a
    // zero distance out of the division.
    rectTransform()->SetPosition(way.Length() <= step ? to : from + way * (step / way.Length()));
    return dist >= 1;
}

// Two phases, out and back. Each restarts dist, while size carries over so that shrinking begins
// where growing ended.
engine::Routine PickItem::Pulse() {
    for (bool growing : {true, false}) {
        dist = 1.5f;
        engine::Vector3 target = growing ? movetoPosition : startPosition;
        while (PulseStep(target, growing))
            co_await engine::NextFrame();
    }
}

void PickItem::VerificationItem() {
    // A rule that cancels here keeps the object in the scene: it neither enters the inventory nor
    // flies out.
    if (FindRuleEvents::Raise(Rule::EventType::ET_foundDidOut, gameObject())) return;
    // The inventory is asked only for items with a repoID; when it refuses, the item flies out
    // like an ordinary one.
    if (!repoID.empty() && FindHooks::AddToInventory(repoID)) {
        PutIntoInventory();
        return;
    }
    if (!repoID.empty())
        Debuger::LogWarning("VORTANE PickItem : " + gameObject()->name() + " has repoID \"" + repoID +
                            "\" but the scene has no inventory; it flies out");
    FlyOut();
}

void PickItem::PutIntoInventory() {
    // Only the picture disappears at once. The object stays for inventoryDestroyDelay, which
    // leaves routines on it, such as DestroyWord, time to go on.
    if (auto* image = GetComponent<engine::Image>()) image->SetEnabled(false);
    engine::Destroy(gameObject(), inventoryDestroyDelay);
}

void PickItem::FlyOut() {
    // A point outside the screen, 50 units past the left edge and 150 beyond its height.
    movetoPosition = {-50, static_cast<float>(engine::Screen::height() + 150), 0};
    engine::RectTransform* rect = rectTransform();
    // The tween drives the anchored position: turn the screen point into the same offset.
    Vector2 delta{movetoPosition.x, movetoPosition.y};
    delta = delta - rect->position();
    if (auto* parent = rect->parent()) {
        // Both ends go through the same inverse transform, so the parent's scale is allowed for:
        // under a parent scaled by 2, a flight of 600 screen units becomes 300 local ones.
        Vector2 origin = parent->InverseTransformPoint(rect->position());
        delta = parent->InverseTransformPoint(Vector2{movetoPosition.x, movetoPosition.y}) - origin;
    }
    engine::Ref<PickItem> self(this);
    engine::Tween::Move(rect, rect->anchoredPosition + delta, flightSeconds).OnComplete([self] {
        if (self) self->DestroyItem();
    });
    // One turn takes 360 / 360 = 1 second and the loop has no end of its own; the object makes
    // about two turns before the flight ends and destroys it.
    engine::Tween::Rotate(rect, rect->localRotation + 360, 360 / spinDegreesPerSecond)
        .SetEase(engine::Ease::Linear)
        .SetLoops(-1);
}

void PickItem::DestroyItem() {
    Debuger::Log("VORTANE PickItem : DestroyItem - " + gameObject()->name());
    engine::Destroy(gameObject());
}

engine::Routine PickItem::DestroyWord() {
    co_await engine::Wait(GameSettings::timeBeforeRemoveText);
    // Looked up after the wait, because the game or its panel may have gone in the meantime.
    GameLogicFind* logic = GameLogicFind::Live();
    TextPanelWorker* panel = logic ? logic->Panel() : nullptr;
    if (!textItem)
        Debuger::LogWarning("VORTANE PickItem : DestroyItem - textItem == null");
    else if (textItem->Count == 0 && panel)
        panel->RemoveComponent(textItem.Get());
    if (!logic) co_return;
    // The find game refills the panel from the objects waiting for room; a struck pair word
    // leaves its place empty.
    const bool pairs = GameLogicFindPair::Instance.Get() == logic;
    // Has to come before the word count is read: otherwise a panel emptied by this strike would
    // end the location while objects still wait for room.
    if (!pairs) logic->AddSelectedItemsToTextPanel();
    // With no panel there are no words to wait for, and the location goes straight to its end.
    if (panel && panel->WordsCount() > 0) co_return;
    logic->isNullItems = true;
    FindHooks::ShowInventoryTutorial();
    // The pairs game names the object of the last pair; the find game names none.
    const bool cancelled = pairs ? FindRuleEvents::Raise(Rule::EventType::ET_didFindLastItem, gameObject())
                                 : FindRuleEvents::Raise(Rule::EventType::ET_didFindLastItem);
    // A rule that cancels the last find also calls off the end screen, and the closing text is not
    // shown.
    if (cancelled) {
        FindHooks::CancelEndscreen();
        co_return;
    }
    if (panel) panel->DisplayText(true, "Well done!");
}

void PickItem::ActivateItemHighlight(bool isHighlight) {
    if (!highlightOutline) return;
    highlightOutline->SetEnabled(isHighlight);
    if (isHighlight) StartRoutine(HighlightImpulse());
}

// Alpha moves by 2 a second between 0 and 1, so a full fade down and up takes about one second; it
// starts at 0.5, falling. The loop lasts as long as the outline exists.
engine::Routine PickItem::HighlightImpulse() {
    if (!highlightOutline) co_return;
    engine::Ref<engine::Outline> outline = highlightOutline;
    float alpha = 0.5f;
    bool falling = true;
    while (outline) {
        float dt = engine::Time::deltaTime();
        alpha += falling ? -2 * dt : 2 * dt;
        if (alpha <= 0) falling = false;
        if (alpha >= 1) falling = true;
        outline->effectColor.a = alpha;
        co_await engine::NextFrame();
    }
}

void PickItem::CreateCircle(GameObject* leftItem, GameObject* rightItem) {
    GameObject* circle = FindHooks::CircleTemplate();
    if (!circle || !leftItem) return;
    engine::RectTransform* left = leftItem->rectTransform();
    // Both marks take their size from the left item, with 10 added and at least 35 a side: a 20 by
    // 60 item gets a 35 by 70 circle.
    Vector2 circleSize{std::max(left->size().x + 10, 35.0f), std::max(left->size().y + 10, 35.0f)};
    for (GameObject* item : {leftItem, rightItem}) {
        if (!item) continue;
        // Made under the item's own parent, so that the item's local position is valid for the
        // copy as well.
        GameObject* copy = engine::Instantiate(circle, item->parent());
        if (!copy) return;
        copy->SetActive(true); // the template waits in the scene hidden
        engine::RectTransform* rect = copy->rectTransform();
        rect->SetSize(circleSize);
        rect->SetLocalPosition(item->rectTransform()->localPosition());
        rect->localScale = {1, 1, 1};
    }
}

engine::Routine PickItem::ScaleTo(engine::Ref<GameObject> obj) {
    SetTappable(obj.Get(), false);
    GameObject* levelCanvas = GameObject::Find("LevelCanvas");
    auto surface = levelCanvas ? ZoomSurface::Find(levelCanvas) : nullptr;
    if (!surface || !obj) co_return;
    // The loop tests this ref and the object each frame before touching the surface, since either
    // can be destroyed during the zoom.
    engine::Ref<GameObject> canvasRef(levelCanvas);
    const float seconds = 2;
    float startScale = surface->scaleFactor();
    // Zooms in by at least 0.5 and to no less than 2: from 1 it goes to 2, from 1.8 to 2.3.
    float targetScale = std::max(2.0f, startScale + 0.5f);
    Vector2 startPos = surface->position();
    Vector2 targetPos = surface->TargetFor(obj.Get(), engine::Rect());
    for (float elapsed = 0; elapsed < seconds; elapsed += engine::Time::deltaTime()) {
        if (!canvasRef || !obj) co_return;
        float t = elapsed / seconds;
        surface->SetScaleFactor(startScale + (targetScale - startScale) * t);
        // From startPos the move is linear. A surface that eases from its current position covers
        // the share t of the distance still left each frame, so it gets there sooner.
        Vector2 from = surface->easesFromCurrent() ? surface->position() : startPos;
        surface->SetPosition(Vector2::Lerp(from, targetPos, t));
        co_await engine::NextFrame();
    }
}

} // namespace game
