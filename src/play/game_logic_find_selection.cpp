// Which objects the player must find this time: the fixed lists of the first plays (or of a
// forced pass), then a random choice that prefers objects the player has not seen yet, with
// the exclusive groups keeping one member of each group in the scene.
#include "app/app_controller.h"
#include "app/debuger.h"
#include "app/help_functions.h"
#include "engine/core/game_object.h"
#include "engine/io/player_prefs.h"
#include "play/find_hooks.h"
#include "play/find_level.h"
#include "play/game_logic_find.h"
#include "play/pick_item.h"

#include <algorithm>
#include <exception>

namespace game {

using engine::GameObject;
using ItemList = std::vector<engine::Ref<GameObject>>;

namespace {
// Objects without a sprite name are left out, so the result can be shorter than the list; repeated
// names are kept.
std::vector<std::string> SpriteNames(const ItemList& items) {
    std::vector<std::string> names;
    for (const auto& item : items) {
        std::string name = GameLogicFind::SpriteNameOf(item.Get());
        if (!name.empty()) names.push_back(std::move(name));
    }
    return names;
}

bool Contains(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

int CountNamed(const ItemList& items, const std::string& name) {
    return static_cast<int>(
        std::count_if(items.begin(), items.end(), [&](const auto& r) { return r && r->name() == name; }));
}

// The two lists must be different vectors, because insert may not take its range from the vector
// it grows.
void Append(ItemList& to, const ItemList& from) {
    to.insert(to.end(), from.begin(), from.end());
}
} // namespace

// Builds the play in a fixed order: need and route objects first, then the list or draw for this
// pass, then a top-up. The counts are taken only after that, and the panel is filled before the
// objects left over are removed.
void GameLogicFind::CreateSelectedItemsList() {
    Debuger::Log("=========设置提示的数量========");
    FindLevel level = FindLevel::Current();
    // Taken before the choice, because a random draw can shorten allActiveItems.
    HelpFunctions::SetMaxPlayedItemsCountForLevel(level.buildIndex, static_cast<int>(allActiveItems.size()));

    currentRouteItems.clear();
    AppController* app = AppController::Instance.Get();
    if (app && app->CheckOnRoute()) {
        const std::string step = app->CurrentStep();
        for (const auto& item : routeItems) {
            auto* pick = item ? item->GetComponent<PickItem>() : nullptr;
            if (pick && pick->routeStep == step) currentRouteItems.push_back(item);
        }
    }
    Append(selectedItems, needItems);
    Append(selectedItems, currentRouteItems);

    UpdatePreviewHintCount(true);
    Debuger::Log("=========设置提示的数量========" + std::to_string(keepPreviewHintCount));

    try {
        const std::string completedKey = "FindGame" + level.sceneName;
        if (app && app->showAllItemsMode) {
            // Replaces the need and route objects gathered above as well.
            selectedItems = allActiveItems;
        } else if (level.pass == 0) {
            // A missing key becomes -1 and selects the first list, whereas a stored 0 goes on to
            // the random choice.
            ChooseByPass(0, engine::PlayerPrefs::HasKey(completedKey)
                                ? engine::PlayerPrefs::GetInt(completedKey, 0)
                                : -1);
        } else {
            ChooseByPass(level.pass, 0);
        }
        Debuger::Log("KIVO GameLogicFind : selectedItems - " + std::to_string(selectedItems.size()) +
                     " elements");
    } catch (const std::exception& e) {
        // The play goes on with whatever was chosen before the failure; the steps below still run.
        Debuger::LogError(std::string("KIVO GameLogicFind : CreateSelectedItemsList exception: ") + e.what());
    }

    TopUpSelectedItems();
    selectedItemsCount = static_cast<int>(selectedItems.size());
    Debuger::Log("selectedItems.count = " + std::to_string(selectedItemsCount));
    // Until here itemsToFind is the wanted size, which the choice and top-up use as their limit.
    // From here on it is the number really chosen, which can differ.
    itemsToFind = selectedItemsCount;
    // Overwrites any history a random draw loaded, leaving just the names of this play.
    playedItemsNames = SpriteNames(selectedItems);
    FindHooks::SetItemCountText("0/" + std::to_string(itemsToFind));

    Shuffle(selectedItems);
    AddSelectedItemsToTextPanel();
    RemoveInactiveItems();
}

// completions: -1 when the location was never completed.
void GameLogicFind::ChooseByPass(int pass, int completions) {
    // A forced pass counts from 1, so pass 1 reads index 0. Completions index the table directly:
    // one completion plays secondElements and three play fourthElements, since the first list
    // belongs to the first visit.
    const ItemList* forced[] = {&firstElements, &secondElements, &thirdElements, &fourthElements};
    if (pass >= 1 && pass <= 4) {
        // A forced pass plays its list as it stands, without the need and route objects.
        selectedItems = *forced[pass - 1];
        playedItemsNames = SpriteNames(selectedItems);
        return;
    }
    // Any other pass number leaves just the need and route objects, which TopUpSelectedItems may
    // then extend.
    if (pass != 0) return;
    if (completions < 0) {
        Debuger::Log("Scene has been loaded first time");
        selectedItems = AddItems(firstElements, &selectedItems, itemsToFind);
        return;
    }
    if (completions >= 1 && completions <= 3) {
        Debuger::Log("Scene has been loaded " + std::to_string(completions) + " times");
        selectedItems = AddItems(*forced[completions], &selectedItems, itemsToFind);
        return;
    }
    AddRandomItemsAfterFixedLists(completions);
}

void GameLogicFind::AddRandomItemsAfterFixedLists(int completions) {
    if (allActiveItems.empty()) return;
    Debuger::Log("Add random items to active list");
    Debuger::Log("Scene has been loaded " + std::to_string(completions) + " times");
    // The fixed objects already take places: with 10 wanted, 2 needed and 1 on the route, 7 are
    // drawn.
    AddRandomItemsToSelectedItems(itemsToFind - static_cast<int>(needItems.size()) -
                                  static_cast<int>(currentRouteItems.size()));
}

// Acts only when the choice added nothing to the fixed objects. With 2 fixed and 10 wanted, a size
// of 2 draws 8 more, but a size of 7 is left as it is, so a short list makes a short play.
void GameLogicFind::TopUpSelectedItems() {
    int fixed = static_cast<int>(needItems.size() + currentRouteItems.size());
    int size = static_cast<int>(selectedItems.size());
    if (size != fixed || size >= itemsToFind || allActiveItems.empty()) return;
    AddRandomItemsToSelectedItems(itemsToFind - size);
}

// --- the group rule ---

GameObject* GameLogicFind::FindActiveByName(const std::string& name) const {
    return name.empty() ? nullptr : GameObject::Find(name);
}

bool GameLogicFind::InResult(const ItemList& list, GameObject* o) const {
    return o && std::any_of(list.begin(), list.end(), [o](const auto& r) { return r.Get() == o; });
}

// Looks members up by name but compares them by pointer, so the kept object itself is not switched
// off.
void GameLogicFind::DeactivateGroupMembers(GameObject* keep) {
    for (const auto& name : GetGroup(keep)) {
        GameObject* member = FindActiveByName(name);
        if (member && member != keep) member->SetActive(false);
    }
}

// Settles a whole group in one pass over its names. For group "a,b,c" and item b, with none in the
// result yet, a is switched off, b is added and c is switched off. If a is already in the result,
// a stays and both b and c are switched off. An object outside every group needs only room.
void GameLogicFind::AddWithGroup(GameObject* item, ItemList& result, int maxItems) {
    auto hasRoom = [&] { return maxItems == 0 || static_cast<int>(result.size()) < maxItems; };
    if (!IsInGroup(item)) {
        if (hasRoom()) result.push_back(item);
        return;
    }
    bool decided = false;
    for (const auto& name : GetGroup(item)) {
        GameObject* member = FindActiveByName(name);
        if (!decided && member && InResult(result, member)) {
            decided = true;
            continue;
        }
        if (!decided && member == item && !InResult(result, item)) {
            // With the result full the item is not added, yet it still counts as the group's
            // choice and the later members are switched off.
            if (hasRoom()) result.push_back(item);
            decided = true;
            continue;
        }
        if (member) member->SetActive(false);
    }
}

// When startItems is given, selectedItems is emptied, so the caller must store the returned list.
// The starting objects are kept whole and count toward the limit: 3 of them under a limit of 10
// leave room for 7.
ItemList GameLogicFind::AddItems(const ItemList& items, const ItemList* startItems, int maxItems) {
    ItemList result;
    if (startItems) {
        result = *startItems; // copied first: startItems may be selectedItems itself
        selectedItems.clear();
        for (const auto& item : result)
            if (item && IsInGroup(item.Get())) DeactivateGroupMembers(item.Get());
    }
    const ItemList walk = items; // items may be a list the walk deactivates members of
    for (const auto& item : walk)
        if (item) AddWithGroup(item.Get(), result, maxItems);
    return result;
}

// --- the random choice ---

void GameLogicFind::AddRandomItemsToSelectedItems(int maxItems) {
    FindLevel level = FindLevel::Current();
    playedItemsNames.clear();
    for (auto& name :
         SplitNames(engine::PlayerPrefs::GetString("PlayedItems_" + std::to_string(level.buildIndex)), ','))
        if (!name.empty()) playedItemsNames.push_back(name);

    Shuffle(allActiveItems);
    // The shuffle comes first because the group rule favours members met early, so chance decides
    // who stays. The members that lose leave allActiveItems too.
    allActiveItems = AddItems(allActiveItems, nullptr, 0);

    ItemList played, unplayed;
    for (const auto& item : allActiveItems) {
        std::string sprite = SpriteNameOf(item.Get());
        // An object without a sprite name cannot be matched against the history and is not drawn.
        if (sprite.empty()) continue;
        (Contains(playedItemsNames, sprite) ? played : unplayed).push_back(item);
    }
    Shuffle(played);

    ItemList candidates;
    // For maxItems 7, eight unseen objects are candidates alone; four unseen ones are joined by up
    // to three played ones; with none unseen, all the played ones compete. Extra candidates are
    // harmless, as the limit is applied again below.
    if (static_cast<int>(unplayed.size()) >= maxItems) {
        candidates = unplayed;
    } else if (unplayed.empty()) {
        candidates = played;
    } else {
        candidates = unplayed;
        // The walk ends when the played list runs out: the play then has fewer objects.
        for (const auto& item : played) {
            if (static_cast<int>(candidates.size()) >= maxItems) break;
            // Played objects sharing a name are passed over, since adding them one by one could
            // stop halfway through a set.
            if (CountNamed(played, item->name()) > 1) continue;
            candidates.push_back(item);
        }
    }

    ItemList sets, singles;
    // Each round removes one name from the candidates, so the loop ends even when a set is
    // skipped. Objects of one name are taken together or not at all.
    while (!candidates.empty() && static_cast<int>(sets.size() + singles.size()) < maxItems) {
        const std::string name = candidates.front()->name();
        ItemList same;
        for (const auto& c : candidates)
            if (c->name() == name) same.push_back(c);
        std::erase_if(candidates, [&](const auto& c) { return c->name() == name; });
        if (same.size() == 1) {
            // Singles are held back and do not reduce the room for sets. With maxItems 5, two
            // singles followed by a set of four still admit the set; the final fill then takes the
            // four and one single.
            singles.push_back(same.front());
        } else if (static_cast<int>(same.size()) <= maxItems - static_cast<int>(sets.size())) {
            Append(sets, same);
        }
        // A set larger than the room left is skipped; smaller sets and singles after it may fit.
    }

    Append(selectedItems, sets);
    // Singles fill what the sets left of the room this draw was given.
    int room = maxItems - static_cast<int>(sets.size());
    // A zero or negative room adds nothing, and too few singles leave the play smaller than asked.
    for (int i = 0; i < room && i < static_cast<int>(singles.size()); ++i)
        selectedItems.push_back(singles[static_cast<size_t>(i)]);
    for (auto& name : SpriteNames(selectedItems))
        playedItemsNames.push_back(std::move(name));
}

} // namespace game
