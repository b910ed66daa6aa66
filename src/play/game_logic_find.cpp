/*
 * Keeps the state of the find game: which items are in play, their words on the task panel, and
 * the countdown. Awake registers the services, and InitGameLogic, called by Start or from
 * elsewhere, sets the clock, reads the level's parameters and has the items chosen. A chosen item
 * waits in selectedItems until the panel has taken its word; it then moves to activeItems and
 * becomes tappable. AwakeShared and OnDestroyShared hold the part of the setup that the
 * differences game uses too.
 */
#include "play/game_logic_find.h"

#include "app/app_controller.h"
#include "app/debuger.h"
#include "app/event_manager.h"
#include "app/help_functions.h"
#include "app/prefs_tools.h"
#include "engine/core/engine.h"
#include "engine/core/fields.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/graphics/image.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/text.h"
#include "engine/io/player_prefs.h"
#include "engine/widgets/button.h"
#include "play/back_catcher.h"
#include "play/find_hooks.h"
#include "play/find_level.h"
#include "play/game_logic_difference.h"
#include "play/game_logic_find_pair.h"
#include "play/pick_item.h"
#include "play/task_object_script.h"
#include "play/text_panel_worker.h"

#include <algorithm>
#include <cmath>

namespace game {

using engine::GameObject;
using ItemList = std::vector<engine::Ref<GameObject>>;

void GameLogicFind::Describe(engine::Fields<GameLogicFind>& f) {
    // The registered names are plain strings, so renaming a member in C++ doesn't rename its entry
    // here.
    f.field("allActiveItems", &GameLogicFind::allActiveItems)
        .field("firstElements", &GameLogicFind::firstElements)
        .field("secondElements", &GameLogicFind::secondElements)
        .field("thirdElements", &GameLogicFind::thirdElements)
        .field("fourthElements", &GameLogicFind::fourthElements)
        .field("needItems", &GameLogicFind::needItems)
        .field("routeItems", &GameLogicFind::routeItems)
        .field("exclusiveGroup", &GameLogicFind::exclusiveGroup)
        .field("activatedItems", &GameLogicFind::activatedItems)
        .field("initOnStart", &GameLogicFind::initOnStart)
        .field("isFindImage", &GameLogicFind::isFindImage)
        .field("TextPanel", &GameLogicFind::TextPanel)
        .field("score", &GameLogicFind::score)
        .field("multi", &GameLogicFind::multi)
        .field("timerBar", &GameLogicFind::timerBar)
        .field("scope", &GameLogicFind::scope)
        .field("black", &GameLogicFind::black)
        .field("canvas", &GameLogicFind::canvas)
        .field("maxTimeClick", &GameLogicFind::maxTimeClick)
        .field("maxCountBlack", &GameLogicFind::maxCountBlack)
        .field("maxCountPress", &GameLogicFind::maxCountPress)
        .field("timeScore", &GameLogicFind::timeScore)
        .field("drawInactive", &GameLogicFind::drawInactive)
        .field("selectedItemsCount", &GameLogicFind::selectedItemsCount)
        .method("InitGameLogic", &GameLogicFind::InitGameLogic)
        .method("SavePlayedItemsToPrefs", &GameLogicFind::SavePlayedItemsToPrefs);
}

namespace {
// Searches depth first, going through a child's whole subtree before the next sibling, and returns
// the first match. The root's own name isn't tested, and a null root gives null, so the result of
// GameObject::Find can be passed in unchecked.
GameObject* FindDescendant(GameObject* root, const std::string& name) {
    if (!root) return nullptr;
    for (auto& child : root->children()) {
        if (child->name() == name) return child.get();
        if (auto* found = FindDescendant(child.get(), name)) return found;
    }
    return nullptr;
}

std::string AddWordResultName(TextPanelWorker::AddWordResult result) {
    switch (result) {
    case TextPanelWorker::AddWordResult::Ignored:
        return "Ignored";
    case TextPanelWorker::AddWordResult::WasAdded:
        return "WasAdded";
    default:
        return "NoFreeSpace";
    }
}
} // namespace

void GameLogicFind::Awake() {
    EventManager::Instance().RegisterClientEventListener(ClientEventType::ResetTimer, this);
    // Remembered so that OnDestroy unregisters only what this Awake registered.
    registered_ = true;
    Instance = this;
    engine::ProvideService<FindLogicService>(this, this);
    AwakeShared();
    m_objTimerEndPanel = FindDescendant(GameObject::Find("GUIPanelCanvas"), "TimerEndPanel");
    if (m_objTimerEndPanel) m_objTimerEndPanel->SetActive(false);
    // The logic is not carried over scene loads: every location builds its own, with its own
    // penalty count, and a logic left over from the last location would answer for this one.
}

void GameLogicFind::AwakeShared() {
    engine::ProvideService<FindProgressService>(this, this);
    exclusiveGroups_.clear();
    for (const auto& entry : exclusiveGroup)
        exclusiveGroups_.push_back(SplitNames(entry, ','));
    engine::ProvideService<SceneGameLogic>(this, this);
    engine::ProvideService<LevelGameService>(this, this);
    logicInitialized = false;
    playedItemsNames.clear();
}

void GameLogicFind::OnDestroy() {
    // HasInstance is asked first because the event manager may already be gone at teardown.
    if (registered_ && EventManager::HasInstance())
        EventManager::Instance().UnRegisterClientEventListener(ClientEventType::ResetTimer, this);
    registered_ = false;
    engine::WithdrawService<FindLogicService>(this);
    OnDestroyShared();
    // A logic that woke later may already hold Instance; it must not be cleared from here.
    if (Instance.Get() == this) Instance.Reset();
}

void GameLogicFind::OnDestroyShared() {
    engine::WithdrawService<FindProgressService>(this);
    engine::WithdrawService<SceneGameLogic>(this);
    engine::WithdrawService<LevelGameService>(this);
}

GameLogicFind* GameLogicFind::Live() {
    // Each kind of game has its own Instance, and they are tried in turn: find, pairs,
    // differences. The result is null when none of them is live.
    if (Instance) return Instance.Get();
    if (GameLogicFindPair::Instance) return GameLogicFindPair::Instance.Get();
    return GameLogicDifference::Instance.Get();
}

void GameLogicFind::IgnoreClicking(bool value) {
    Debuger::Log("Ignore Clicking " + IgnoreClickingName() + ": " + Debuger::Text(value));
    ignoreClickCounting = value;
}

void GameLogicFind::Start() {
    Debuger::Log("KIVO GameLogicFind : Start");
    if (initOnStart) InitGameLogic();
    InitCatcher();
    isPanorama = FindHooks::IsPanorama();
    // Runs after the scene's fields are in place, so 3 applies whatever value maxCountPress had
    // before.
    maxCountPress = 3;
}

void GameLogicFind::InitCatcher() {
    for (GameObject* item : GameObject::FindGameObjectsWithTag("Items")) {
        GameObject* back = item->parent();
        // The parent of the tagged items serves as the background. Skipping one that already has a
        // Button gives a parent shared by several tagged objects a single catcher, and makes a
        // second call harmless.
        if (!back || back->GetComponent<engine::Button>()) continue;
        auto* button = back->AddComponent<engine::Button>();
        button->transition = engine::Transition::None;
        engine::Ref<BackCatcher> catcher(back->AddComponent<BackCatcher>());
        // The handler holds a Ref and tests it at each tap, since the catcher component may be
        // destroyed before the button.
        button->onClick.AddListener([catcher] {
            if (catcher) catcher->OnBackgroundTap();
        });
    }
}

void GameLogicFind::InitGameLogic() {
    Debuger::Log("KIVO GameLogicFind : InitGameLogicFind()");
    if (cancelStandardLogic) {
        // A didSceneLoad rule took the location over: its rules decide everything, and
        // background taps are no longer misses.
        cancelStandardLogic = false;
        HelpFunctions::IgnoreClicking(true);
        return;
    }
    countClick = 0.8f;
    // A repeated call must not choose items again or restart the clock; it only lays out the
    // words.
    if (logicInitialized) {
        if (auto* panel = Panel()) panel->ArrangeWords();
        return;
    }
    // Set before the items are chosen, so a call arriving during that work takes the short path
    // above.
    logicInitialized = true;
    FindLevel level = FindLevel::Current();
    time = AppController::GetTimeoutForLevel(level.sceneName);
    // A timeout of 125 gives min 2 and sec 5.
    min = time / 60;
    sec = static_cast<float>(time % 60);
    // The clock may have run a frame before the panel resizer built the play; it starts now.
    stopTimer = false;
    // The "timer" entry is a one-time request: it is set back to 0 and saved at once, so the next
    // location has no countdown unless it is asked for again.
    if (engine::PlayerPrefs::GetInt("timer", 0) != 0) {
        isTimer = true;
        engine::PlayerPrefs::SetInt("timer", 0);
        engine::PlayerPrefs::Save();
        ShowCountdown();
        Debuger::Log("设置倒计时：" + FormatClock(min, sec));
        // These stored values are what the ResetTimer event later restores, so they have to be the
        // full starting time.
        PrefsTools::Timer_min() = min;
        PrefsTools::Timer_sec() = sec;
        if (score && score->gameObject()->parent()) score->gameObject()->parent()->SetActive(true);
        if (multi) multi->gameObject()->SetActive(false);
        if (timerBar) timerBar->gameObject()->SetActive(false);
    }
    // Both values must be set before CreateSelectedItemsList, which relies on them to decide how
    // many items to choose and whether the others stay visible.
    drawInactive = level.parameters.DrawInactive();
    itemsToFind = level.parameters.ItemsToFind();
    CreateSelectedItemsList();
}

void GameLogicFind::ShowCountdown() {
    if (score) score->text = FormatClock(min, sec);
}

std::string GameLogicFind::FormatClock(int minutes, float seconds) {
    // Seconds are rounded as the clock has always shown them (29.6 reads 30).
    auto two = [](long v) {
        // The sign is taken off before padding and put back in front, so -3 reads "-03" and not
        // "-3". Two minutes and 5.4 seconds read "02:05".
        std::string s = std::to_string(v < 0 ? -v : v);
        if (s.size() < 2) s.insert(0, 2 - s.size(), '0');
        return v < 0 ? "-" + s : s;
    };
    return two(minutes) + ":" + two(std::lround(seconds));
}

TextPanelWorker* GameLogicFind::Panel() const {
    // Null both when no TextPanel is set and when the object lacks the component; callers have to
    // test for it.
    return TextPanel ? TextPanel->GetComponent<TextPanelWorker>() : nullptr;
}

void GameLogicFind::AddSelectedItemsToTextPanel() {
    Debuger::Log("KIVO GameLogicFind : AddSelectedItemsToTextPanel");
    TextPanelWorker* panel = Panel();
    if (!panel) {
        Debuger::LogWarning("KIVO GameLogicFind : AddSelectedItemsToTextPanel - no task panel on TextPanel");
        return;
    }
    // The loop runs over a copy because ActivateSelectedItems erases from selectedItems while it
    // is going on.
    const ItemList copy = selectedItems;
    for (const auto& item : copy) {
        if (!item) continue;
        auto* pick = item->GetComponent<PickItem>();
        if (!pick) continue;
        // The word gets the number of waiting items that share its name: three waiting objects
        // named "key" ask for one word with a count of 3. If it is added, all three become active
        // together; otherwise they keep waiting for a later call.
        auto result = panel->TryAddWord(pick->itemName, TranslateWord(pick->itemName),
                                        GetSelectedItemCount(pick->itemName));
        if (result == TextPanelWorker::AddWordResult::WasAdded) ActivateSelectedItems(pick->itemName);
    }
    panel->ArrangeWords();
}

void GameLogicFind::ActivateSelectedItems(const std::string& itemName) {
    Debuger::Log("KIVO GameLogicFind : ActivateSelectedItems - " + itemName);
    // Goes backwards because of the erase: removing index 4 shifts only the entries behind it,
    // which have been visited already.
    for (int i = static_cast<int>(selectedItems.size()) - 1; i >= 0; --i) {
        GameObject* item = selectedItems[static_cast<size_t>(i)].Get();
        auto* pick = item ? item->GetComponent<PickItem>() : nullptr;
        if (!pick || pick->itemName != itemName) continue;
        PickItem::SetTappable(item, true);
        activeItems.push_back(item);
        selectedItems.erase(selectedItems.begin() + i);
    }
}

void GameLogicFind::RemoveInactiveItems() {
    if (drawInactive) return;
    for (const auto& item : allActiveItems) {
        // An item still waiting for its word counts as chosen and stays visible. This must
        // therefore run after the choosing, or it would hide every item.
        if (!item || InResult(selectedItems, item.Get()) || InResult(activeItems, item.Get())) continue;
        item->SetActive(false);
    }
}

void GameLogicFind::AddItemToTextPanel(GameObject* item) {
    if (!item) return;
    Debuger::Log("KIVO GameLogicFind : AddItem " + item->name());
    TextPanelWorker* panel = Panel();
    auto* pick = item->GetComponent<PickItem>();
    const std::string itemName = pick ? pick->itemName : item->name();
    // A struck word is on its way out; the object then waits for its own new word.
    TaskObjectScript* shown = panel ? panel->GetElementWithName(itemName, true) : nullptr;
    if (shown) {
        Debuger::Log(item->name() + " already exist, increase counter");
        ++shown->Count;
        shown->UpdateText();
        // The text has just changed with the new count, so the word's size is worked out again
        // before the words are arranged.
        panel->ResizeText(shown->gameObject(), shown);
        PickItem::SetTappable(item, true);
        activeItems.push_back(item);
    } else {
        // With no panel the result is NoFreeSpace, so the item joins the waiting ones instead of
        // becoming tappable.
        auto result = panel ? panel->TryAddWord(itemName, TranslateWord(itemName), 1)
                            : TextPanelWorker::AddWordResult::NoFreeSpace;
        Debuger::Log(item->name() + " TryAddWord result = " + AddWordResultName(result));
        if (result == TextPanelWorker::AddWordResult::WasAdded) {
            PickItem::SetTappable(item, true);
            activeItems.push_back(item);
        } else {
            selectedItems.push_back(item);
        }
        // Recorded only for an item that asked for a new word; one that merely raised the counter
        // of a word on show is not added.
        playedItemsNames.push_back(SpriteNameOf(item));
    }
    // Counts the item whether it became active or is waiting.
    ++selectedItemsCount;
    if (panel) panel->ArrangeWords();
}

void GameLogicFind::DeactivateItem(GameObject* item) {
    if (!item) return;
    // An item can be in either list or in neither; an absent one is simply passed over.
    std::erase_if(activeItems, [item](const auto& r) { return r.Get() == item; });
    auto waiting = std::find_if(selectedItems.begin(), selectedItems.end(),
                                [item](const auto& r) { return r.Get() == item; });
    if (waiting != selectedItems.end()) {
        selectedItems.erase(waiting);
        // Only an item that was still waiting lowers the count here; removal from activeItems
        // leaves it as it is.
        --selectedItemsCount;
    }
    auto* pick = item->GetComponent<PickItem>();
    const std::string itemName = pick ? pick->itemName : item->name();
    TextPanelWorker* panel = Panel();
    if (panel) {
        if (auto* word = panel->GetElementWithName(itemName, false)) panel->RemoveComponent(word);
    }
    PickItem::SetTappable(item, false);
    if (panel) panel->ArrangeWords();
}

void GameLogicFind::SavePlayedItemsToPrefs() {
    HelpFunctions::SetPlayedItemsForLevel(FindLevel::Current().buildIndex, playedItemsNames);
}

void GameLogicFind::OnClientEventHandler(ClientEventType type, const ClientEventParams&) {
    // The handler ignores every other event type, so registering it for more events has no effect
    // without a change here.
    if (type != ClientEventType::ResetTimer) return;
    stopTimer = false;
    min = PrefsTools::Timer_min();
    sec = PrefsTools::Timer_sec();
    if (score) score->color = engine::Color::White();
}

// --- queries ---

const engine::Sprite* GameLogicFind::GetSpriteFromSelectedItemsByItemName(const std::string& itemName) const {
    // Only active items are searched, and the first match decides: if it has no Image the answer
    // is null, even when another item of that name has one. The caller gets a borrowed pointer and
    // must not delete it.
    for (const auto& item : activeItems) {
        auto* pick = item ? item->GetComponent<PickItem>() : nullptr;
        if (!pick || pick->itemName != itemName) continue;
        auto* image = item->GetComponent<engine::Image>();
        return image ? image->sprite.get() : nullptr;
    }
    return nullptr;
}

bool GameLogicFind::IsInGroup(GameObject* item) const {
    return !GetGroup(item).empty();
}

const std::vector<std::string>& GameLogicFind::GetGroup(GameObject* item) const {
    // Static, because the function returns a reference that has to stay valid after the call. A
    // reference to a real group lasts until AwakeShared rebuilds the groups.
    static const std::vector<std::string> none;
    if (!item) return none;
    for (const auto& names : exclusiveGroups_)
        if (std::find(names.begin(), names.end(), item->name()) != names.end()) return names;
    return none;
}

std::string GameLogicFind::TranslateWord(const std::string& name) const {
    std::string text = HelpFunctions::GetText(name, HelpFunctions::GetVarFromGamemap("#markedTextColor"));
    // A name without a translation is shown as it is, so the panel never gets a blank word for it.
    return text.empty() ? name : text;
}

int GameLogicFind::GetSelectedItemCount(const std::string& itemName) const {
    int n = 0;
    // Counts waiting items only; once ActivateSelectedItems has moved them, the same name gives 0.
    for (const auto& item : selectedItems) {
        auto* pick = item ? item->GetComponent<PickItem>() : nullptr;
        if (pick && pick->itemName == itemName) ++n;
    }
    return n;
}

std::string GameLogicFind::SpriteNameOf(const GameObject* item) {
    auto* image = item ? item->GetComponent<engine::Image>() : nullptr;
    if (!image || !image->sprite) return {};
    return image->sprite->name;
}

std::vector<std::string> GameLogicFind::SplitNames(const std::string& text, char separator) {
    std::vector<std::string> out;
    size_t from = 0;
    while (true) {
        size_t at = text.find(separator, from);
        // Pieces are neither trimmed nor dropped: "a,,b" gives three pieces with an empty middle
        // one, and "a, b" gives " b" with its space, which won't match an object named "b".
        out.push_back(text.substr(from, at == std::string::npos ? std::string::npos : at - from));
        if (at == std::string::npos) break;
        from = at + 1;
    }
    return out;
}

} // namespace game
