/*
 * Runs the differences game on four lists: the scene's twins in levelLeft and levelRight, and
 * those still to find in selectedItemsLeft and selectedItemsRight. CreateSelectedItemsList fills
 * the second pair from a fixed list or a random draw, then hides the rest and shows the count. A
 * find goes through PickDifference and a rule's removal through DeactivateItem; both take the
 * twins out of the selected lists by name, lower selectedItemsCount and refresh the panel. Awake
 * must run before the choosing, since it copies the full lists that TwinsOf needs later.
 */
#include "play/game_logic_difference.h"

#include "app/app_controller.h"
#include "app/debuger.h"
#include "app/help_functions.h"
#include "engine/base/random.h"
#include "engine/core/engine.h"
#include "engine/core/fields.h"
#include "engine/core/game_object.h"
#include "engine/io/player_prefs.h"
#include "play/find_hooks.h"
#include "play/find_level.h"
#include "play/find_rule_events.h"
#include "play/pick_item.h"
#include "play/text_panel_worker.h"

#include <algorithm>

namespace game {

using engine::GameObject;
using ItemList = std::vector<engine::Ref<GameObject>>;

void GameLogicDifference::Describe(engine::Fields<GameLogicDifference>& f) {
    f.field("levelRight", &GameLogicDifference::levelRight)
        .field("levelLeft", &GameLogicDifference::levelLeft)
        .field("circle", &GameLogicDifference::circle);
}

void GameLogicDifference::Awake() {
    // Unlike the find game: no ResetTimer listener, no time-over panel, its own slots.
    Instance = this;
    engine::ProvideService<DifferencesLogicService>(this, this);
    engine::ProvideService<DifferencesService>(this, this);
    // Copied before any draw can erase entries, so TwinsOf still knows a pair after it has been
    // drawn or found.
    allLeft_ = levelLeft;
    allRight_ = levelRight;
    AwakeShared();
}

void GameLogicDifference::OnDestroy() {
    engine::WithdrawService<DifferencesLogicService>(this);
    engine::WithdrawService<DifferencesService>(this);
    OnDestroyShared();
    // Instance is cleared only while it still points here; if another game has already taken it
    // over in its Awake, that one stays registered.
    if (Instance.Get() == this) Instance.Reset();
}

// --- choosing the differences ---

void GameLogicDifference::CreateSelectedItemsList() {
    FindLevel level = FindLevel::Current();
    // Has to come before the choosing: a random draw shrinks levelRight, and the size recorded
    // here is that of the whole location.
    HelpFunctions::SetMaxPlayedItemsCountForLevel(level.buildIndex, static_cast<int>(levelRight.size()));
    // A negative itemsToFind means no number was set. The size of the first fixed list is then
    // used, or every pair when that list is empty.
    if (itemsToFind < 0)
        itemsToFind = static_cast<int>(firstElements.empty() ? levelRight.size() : firstElements.size());
    AppController* app = AppController::Instance.Get();
    const ItemList* fixed[] = {&firstElements, &secondElements, &thirdElements, &fourthElements};
    if (app && app->showAllItemsMode) {
        AddItems(levelRight);
    } else {
        const int completions = engine::PlayerPrefs::GetInt("FindGame" + level.sceneName, 0);
        // The number of completions is the index of the fixed list: 0 takes firstElements, 2 takes
        // thirdElements. From 4 on, or below 0, the pairs are drawn at random.
        if (completions >= 0 && completions <= 3)
            AddItems(*fixed[completions]);
        else
            AddRandomItemsToSelectedItems(levelRight);
    }
    // An empty fixed list, for instance, puts nothing into play; the random draw then stands in
    // for it.
    if (selectedItemsLeft.empty() || selectedItemsRight.empty()) AddRandomItemsToSelectedItems(levelRight);
    playedItemsNames.clear();
    for (const auto& item : selectedItemsRight) {
        std::string sprite = SpriteNameOf(item.Get());
        if (!sprite.empty()) playedItemsNames.push_back(std::move(sprite));
    }
    selectedItemsCount = static_cast<int>(selectedItemsRight.size());
    Debuger::Log("selectedItems.count = " + std::to_string(selectedItemsCount));
    // Must follow the choosing, because it hides whatever the selected lists don't hold.
    RemoveInactive();
    ShowCount(std::to_string(selectedItemsCount) + " " + HelpFunctions::LocalizedText("differences"), false);
}

void GameLogicDifference::AddItems(const ItemList& items) {
    for (const auto& right : items) {
        if (!right) continue;
        right->SetActive(true);
        PickItem::SetTappable(right.Get(), true);
        selectedItemsRight.push_back(right);
        // Twins are matched by object name here, not by index as in the random draw, so the fixed
        // lists may be in any order.
        auto twin = std::find_if(levelLeft.begin(), levelLeft.end(),
                                 [&](const auto& left) { return left && left->name() == right->name(); });
        if (twin == levelLeft.end()) {
            Debuger::LogError("GameLogicDifference : " + right->name() + " has no twin in levelLeft");
            continue;
        }
        PickItem::SetTappable(twin->Get(), true);
        selectedItemsLeft.push_back(*twin);
    }
}

void GameLogicDifference::AddRandomItemsToSelectedItems(ItemList& right) {
    for (int n = 0; n < itemsToFind; ++n) {
        // Only entries with both twins can be drawn; when none is left, fewer are chosen.
        std::vector<size_t> usable;
        // Only indexes with a live object on both sides qualify. With three pairs and a null at
        // levelLeft[1], usable is {0, 2}, and drawing position 1 gives pair 2.
        for (size_t i = 0; i < right.size() && i < levelLeft.size(); ++i)
            if (right[i] && levelLeft[i]) usable.push_back(i);
        if (usable.empty()) break;
        const size_t at =
            usable[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(usable.size())))];
        // Copies, not references: the two erase calls below shift the list elements.
        engine::Ref<GameObject> r = right[at], l = levelLeft[at];
        r->SetActive(true);
        PickItem::SetTappable(l.Get(), true);
        PickItem::SetTappable(r.Get(), true);
        selectedItemsLeft.push_back(l);
        selectedItemsRight.push_back(r);
        // Erasing the same index from both lists keeps the remaining twins aligned and stops a
        // pair from being drawn twice. `right` has to be the list that runs parallel to levelLeft.
        right.erase(right.begin() + static_cast<std::ptrdiff_t>(at));
        levelLeft.erase(levelLeft.begin() + static_cast<std::ptrdiff_t>(at));
    }
}

void GameLogicDifference::RemoveInactive() {
    if (drawInactive) return;
    auto holds = [](const ItemList& list, const GameObject* o) {
        return std::any_of(list.begin(), list.end(), [o](const auto& r) { return r.Get() == o; });
    };
    // After a random draw the chosen pairs have already left these lists; after AddItems they are
    // still in them, and the holds test is what spares them.
    for (const auto& left : levelLeft)
        if (left && !holds(selectedItemsLeft, left.Get())) left->SetActive(false);
    for (const auto& right : levelRight)
        if (right && !holds(selectedItemsRight, right.Get())) right->SetActive(false);
}

// --- the count on the task panel ---

std::string GameLogicDifference::CountText(int count) {
    if (count == 0) return "Well done!";
    if (count >= 1 && count <= 5) return std::to_string(count) + " differences";
    return std::to_string(count) + " " + HelpFunctions::LocalizedText("differences");
}

void GameLogicDifference::ChangeText() {
    // Set here and not by the callers; CheckCountDifference reads the flag straight after
    // ChangeText to learn whether that was the last difference.
    if (selectedItemsCount == 0) isNullItems = true;
    // The same range for which CountText returns a fixed key: 3 is shown as the key "3
    // differences", while 7 goes to the panel as a finished message.
    const bool isKey = selectedItemsCount >= 0 && selectedItemsCount <= 5;
    ShowCount(CountText(selectedItemsCount), isKey);
}

void GameLogicDifference::ShowCount(const std::string& text, bool isKey) {
    TextPanelWorker* panel = Panel();
    if (!panel) return;
    if (isKey)
        panel->DisplayText(true, text);
    else
        panel->DisplayMessage(text);
}

void GameLogicDifference::CheckCountDifference() {
    --selectedItemsCount;
    ChangeText();
    if (!isNullItems) return;
    // A true answer means a rule takes over the ending, so the end screen is called off.
    if (FindRuleEvents::Raise(Rule::EventType::ET_didFindLastItem)) FindHooks::CancelEndscreen();
}

// --- finds and rules ---

GameObject* GameLogicDifference::TakeFirstNamed(ItemList& list, const std::string& name) {
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& r) { return r && r->name() == name; });
    if (it == list.end()) return nullptr;
    // Read before the erase, which invalidates the iterator.
    GameObject* found = it->Get();
    list.erase(it);
    return found;
}

// Both lists are searched by object name for item.itemName, so a difference's itemName has to
// equal the name of its two objects; otherwise neither twin leaves play. Once taken out, the twins
// are no longer offered by TapCandidates and can't be counted again.
void GameLogicDifference::PickDifference(PickItem& item) {
    GameObject* left = TakeFirstNamed(selectedItemsLeft, item.itemName);
    GameObject* right = TakeFirstNamed(selectedItemsRight, item.itemName);
    for (GameObject* twin : {left, right}) {
        auto* pick = twin ? twin->GetComponent<PickItem>() : nullptr;
        if (!pick) continue;
        PickItem::SetTappable(twin, false);
        if (pick->lassoGO) pick->lassoGO->SetActive(false);
        pick->isPick = true;
    }
    item.CreateCircle(left, right);
    item.ChangeScore();
    item.isPick = true;
    countPress = 0;
    // Comes after the circle and the score, so rules raised by the last find meet a find that is
    // already complete.
    CheckCountDifference();
    FindHooks::PlaySound(FindHooks::foundSound);
}

void GameLogicDifference::DeactivateItem(GameObject* item) {
    if (!item) return;
    // The count drops only when a left twin was still in play, so a repeated call for a difference
    // already gone changes nothing on the panel.
    if (TakeFirstNamed(selectedItemsLeft, item->name())) {
        // A rule took the last difference: its rules, not the end screen, end the location.
        if (selectedItemsCount == 1) FindHooks::CancelEndscreen();
        --selectedItemsCount;
        ChangeText();
    }
    TakeFirstNamed(selectedItemsRight, item->name());
    PickItem::SetTappable(item, false);
}

std::vector<GameObject*> GameLogicDifference::TwinsOf(const GameObject* actor) const {
    auto holds = [actor](const ItemList& list) {
        return std::any_of(list.begin(), list.end(), [actor](const auto& r) { return r.Get() == actor; });
    };
    std::vector<GameObject*> twins;
    if (!actor) return twins;
    // The actor is looked up by identity and the opposite list is then searched by name; an object
    // in neither picture has no other side.
    const ItemList* other = holds(allLeft_) ? &allRight_ : holds(allRight_) ? &allLeft_ : nullptr;
    if (!other) return twins;
    for (const auto& item : *other)
        if (item && item->name() == actor->name()) twins.push_back(item.Get());
    return twins;
}

std::vector<GameObject*> GameLogicDifference::TapCandidates(TapSide side) const {
    std::vector<GameObject*> out;
    auto add = [&out](const ItemList& list) {
        for (const auto& item : list)
            if (item) out.push_back(item.Get());
    };
    // Each test excludes the opposite side, so Any passes both and the left picture's objects come
    // first.
    if (side != TapSide::Right) add(selectedItemsLeft);
    if (side != TapSide::Left) add(selectedItemsRight);
    return out;
}

bool GameLogicDifference::IsActiveObject(const GameObject* object) const {
    auto holds = [object](const ItemList& list) {
        return std::any_of(list.begin(), list.end(), [object](const auto& r) { return r.Get() == object; });
    };
    // Compares the object itself, not its name, and turns false as soon as the difference is found
    // or deactivated.
    return object && (holds(selectedItemsLeft) || holds(selectedItemsRight));
}

} // namespace game
