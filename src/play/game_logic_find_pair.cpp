/*
 * Plays the pairs variant by drawing whole groups of objects and matching two taps by group
 * number. Waking fills allActiveItems from the scene if it is empty; the draw then moves groups
 * into selectedItems and removes the rest from both the scene and the list. Each tap goes through
 * PickPair, which either makes the object the waiting half or completes the pair and strikes its
 * word. oldItem and newItem carry the matched halves from there to PairLeavesPlay, which must run
 * before they are cleared and the remaining count drops.
 */
#include "play/game_logic_find_pair.h"

#include "app/debuger.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/graphics/animator.h"
#include "engine/graphics/text.h"
#include "engine/io/player_prefs.h"
#include "play/find_hooks.h"
#include "play/find_level.h"
#include "play/pick_item.h"
#include "play/task_object_script.h"
#include "play/text_panel_worker.h"

#include <algorithm>

namespace game {

using engine::GameObject;
using ItemList = std::vector<engine::Ref<GameObject>>;

namespace {
bool Holds(const ItemList& list, const GameObject* object) {
    return std::any_of(list.begin(), list.end(), [object](const auto& r) { return r.Get() == object; });
}

// Gives 0 for null and for an object without a PickItem, so listed objects lacking the component
// are drawn together as one group.
int GroupOf(const GameObject* object) {
    auto* pick = object ? object->GetComponent<PickItem>() : nullptr;
    return pick ? pick->group : 0;
}
} // namespace

void GameLogicFindPair::Awake() {
    // Unlike the find game: no ResetTimer listener, no time-over panel, its own slot.
    Instance = this;
    engine::ProvideService<PairsLogicService>(this, this);
    if (allActiveItems.empty()) CollectFindableObjects();
    AwakeShared();
}

void GameLogicFindPair::OnDestroy() {
    engine::WithdrawService<PairsLogicService>(this);
    OnDestroyShared();
    // The reference is cleared only if it still points here, so a logic that woke later keeps its
    // place.
    if (Instance.Get() == this) Instance.Reset();
}

void GameLogicFindPair::CollectFindableObjects() {
    for (GameObject* item : GameObject::FindGameObjectsWithTag("Items")) {
        auto* pick = item->GetComponent<PickItem>();
        if (pick && pick->type == GameSettings::ItemType::active) allActiveItems.push_back(item);
    }
}

// --- choosing the pairs ---

void GameLogicFindPair::AddRandomItemsToSelectedItems(int maxItems) {
    selectedItems.clear(); // the need and route objects chosen before are dropped
    playedItemsNames.clear();
    for (auto& name : SplitNames(
             engine::PlayerPrefs::GetString("PlayedItems_" + std::to_string(FindLevel::Current().buildIndex)),
             ','))
        if (!name.empty()) playedItemsNames.push_back(name);
    Debuger::Log("playedItemsNames.count = " + std::to_string(playedItemsNames.size()));

    Shuffle(allActiveItems);
    // The limit is tested before a draw, not inside it. With maxItems 5 and groups of two, the
    // size goes 2, 4, 6: at 4 there is still room, so the third pair comes in whole.
    for (const auto& item : allActiveItems) {
        if (static_cast<int>(selectedItems.size()) >= maxItems) break;
        if (!item || Holds(selectedItems, item.Get())) continue;
        TakeWholeGroup(GroupOf(item.Get()), selectedItems);
    }
    RemoveInactiveItems(0);
}

// Walks the full list, so partners join wherever the shuffle put them; the Holds test keeps an
// object from being chosen twice.
void GameLogicFindPair::TakeWholeGroup(int group, ItemList& chosen) const {
    for (const auto& other : allActiveItems)
        if (other && GroupOf(other.Get()) == group && !Holds(chosen, other.Get())) chosen.push_back(other);
}

// Erasing moves the next object into slot i, so i advances only past entries that stay. Empty
// references are kept, and a negative index starts at 0. This is separate from the base class
// method without arguments, which CreateSelectedItemsList calls.
void GameLogicFindPair::RemoveInactiveItems(int index) {
    for (size_t i = static_cast<size_t>(std::max(0, index)); i < allActiveItems.size();) {
        GameObject* item = allActiveItems[i].Get();
        if (!item || Holds(selectedItems, item)) {
            ++i;
            continue;
        }
        item->SetActive(false);
        allActiveItems.erase(allActiveItems.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

// --- tapping ---

void GameLogicFindPair::PickPair(PickItem& item) {
    GameObject* tapped = item.gameObject();
    // Without this return the object would match its own group and complete a pair alone.
    if (oldItem.Get() == tapped) return; // the first half tapped again
    newItem = tapped;
    auto* first = oldItem ? oldItem->GetComponent<PickItem>() : nullptr;
    if (first && first->group == item.group) {
        FindHooks::PlaySound(FindHooks::foundSound);
        Highlight(oldItem.Get(), false);
        first->StartAnimItem();
        item.StartAnimItem();
        // A completed pair wipes the misses counted toward the black screen.
        countPress = 0;
        StrikePairWord(item);
        // One score for the pair; both halves are found.
        item.ChangeScore();
        item.isPick = true;
        first->isPick = true;
        return;
    }
    FindHooks::PlaySound(FindHooks::clickSound);
    if (first) Highlight(oldItem.Get(), false);
    // A mismatch is not lost: the object just tapped becomes the waiting half. After a candle and
    // then a cup, tapping the other cup completes the cups.
    oldItem = tapped;
    Highlight(tapped, true);
}

void GameLogicFindPair::StrikePairWord(PickItem& item) {
    TextPanelWorker* panel = Panel();
    // The word is named like the objects (their object name): that is how the pair finds it.
    TaskObjectScript* word = panel ? panel->GetElementWithName(item.gameObject()->name(), true) : nullptr;
    item.textItem = word;
    if (!word) {
        Debuger::LogError("GameLogicFindPair : no word \"" + item.gameObject()->name() +
                          "\" on the task panel; the objects of a pair must be named like their item");
        item.StartDestroyWord();
        return;
    }
    // Count is in objects, two for each pair. From 4 it drops to 2 and the word stays with its new
    // text; at 2 the last pair is found and the word is struck below.
    if (word->Count > 2) {
        word->Count -= 2;
        word->UpdateText();
        return;
    }
    word->Count = 0;
    word->IsPicked = true;
    GameObject* text = word->TextScript ? word->TextScript->gameObject() : nullptr;
    if (auto* animator = text ? text->GetComponent<engine::Animator>() : nullptr)
        animator->SetTrigger("Play");
    // Called when the word is finished or was not found, but not while pairs of this kind remain.
    item.StartDestroyWord();
}

void GameLogicFindPair::Highlight(GameObject* item, bool on) const {
    if (auto* pick = item ? item->GetComponent<PickItem>() : nullptr) pick->ActivateItemHighlight(on);
}

void GameLogicFindPair::PairLeavesPlay() {
    // Both references are needed; the first call clears them at its end, so the second half's call
    // stops here and the count drops by two once, for example from 6 to 4.
    if (!oldItem || !newItem) return;
    for (GameObject* half : {oldItem.Get(), newItem.Get()})
        std::erase_if(activeItems, [half](const auto& r) { return r.Get() == half; });
    // Two objects fewer to find: the clocks stop with the last pair.
    selectedItemsCount = std::max(0, selectedItemsCount - 2);
    oldItem.Reset();
    newItem.Reset();
}

} // namespace game
