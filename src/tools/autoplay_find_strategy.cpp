/*
 * Plays a find location one step per Think: tap a listed object, else scroll one into reach, else,
 * after some patience, open a door. Each step that acts sets lookAgainAt_, so the scene can settle
 * before the next. Progress is seen by comparing a text of the panel's state with the last one; a
 * difference gives all objects and doors their tries again and restarts the clock that both door
 * patience and the stuck verdict use.
 */
#include "tools/autoplay_find_strategy.h"

#include "engine/core/game_object.h"
#include "engine/core/rect_transform.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/platform/screen.h"
#include "engine/widgets/button.h"
#include "objects/panorama_scrolling_manager.h"
#include "play/find_hooks.h"
#include "play/game_logic_find.h"
#include "play/pick_item.h"
#include "rules/game_play_manager.h"
#include "tools/autoplay_pointer.h"
#include "tools/autoplay_tap_points.h"

#include <algorithm>

namespace game {

using engine::GameObject;

namespace {

// A null item, or one without a PickItem, counts as nothing to find.
bool StillToFind(const GameObject* item) {
    auto* pick = item ? item->GetComponent<PickItem>() : nullptr;
    return pick && !pick->isPick;
}

// Looks for a tap rule in the scene's own rules and in the general ones. The match is by name, so
// objects of the same name are all answered by it.
bool AnsweredByARule(const GameObject* object) {
    const GamePlayManager* rules = GamePlayManager::Instance.Get();
    if (!rules) return false;
    for (const auto* list : {&rules->sceneRules, &rules->rules})
        for (const Rule& rule : *list)
            if (rule.eventType == Rule::EventType::ET_tapped && rule.itemId && *rule.itemId == object->name())
                return true;
    return false;
}

bool IsDoor(const GameObject* object) {
    auto* pick = object->GetComponent<PickItem>();
    auto* button = object->GetComponent<engine::Button>();
    // The walk through the rules comes last, so it runs only for objects that pass the cheaper
    // tests.
    return pick && pick->type == GameSettings::ItemType::passive && button && button->IsInteractable() &&
           object->activeInHierarchy() && AnsweredByARule(object);
}

void CollectDoors(GameObject* object, std::vector<GameObject*>& out) {
    if (!object->activeInHierarchy()) return;
    if (IsDoor(object)) out.push_back(object);
    for (auto& child : object->children())
        CollectDoors(child.get(), out);
}

} // namespace

bool AutoplayFindStrategy::LocationEnded(const GameLogicFind& logic) {
    // A count of zero is not enough: the items must also be gone or the end dialog open, so
    // autoplay waits out what happens between the last find and the end.
    return logic.ItemsLeftToFind() <= 0 && (logic.isNullItems || FindHooks::IsEndDialogOpen());
}

AutoplayVerdict AutoplayFindStrategy::Think(AutoplayPointer& pointer, double now) {
    const GameLogicFind* logic = GameLogicFind::Instance.Get();
    if (!logic) return AutoplayVerdict::Unplayable("its scene has no find game yet (a stub)");
    if (LocationEnded(*logic)) return AutoplayVerdict::Finished();
    // Runs before the settle check, so a change during the wait is noted at its own time and the
    // tries are fresh for the steps below.
    NoteProgress(*logic, now);
    if (now < lookAgainAt_) return AutoplayVerdict::Playing();
    if (TapAListedObject(*logic, pointer)) {
        lookAgainAt_ = now + tapSettleSeconds;
        return AutoplayVerdict::Playing();
    }
    if (ScrollToAListedObject(*logic, pointer)) {
        lookAgainAt_ = now + scrollSettleSeconds;
        return AutoplayVerdict::Playing();
    }
    const bool waited = now - lastChange_ >= doorPatienceSeconds;
    // Doors are for objects out of reach only; while each listed object can still be tapped, none
    // is opened.
    if (waited && !Unreachable(*logic).empty() && OpenADoor(pointer)) {
        lookAgainAt_ = now + doorSettleSeconds;
        return AutoplayVerdict::Playing();
    }
    if (now - lastChange_ >= stuckAfterSeconds) return AutoplayVerdict::Stuck(WaitingFor(*logic));
    return AutoplayVerdict::Playing();
}

std::string AutoplayFindStrategy::PanelState(const GameLogicFind& logic) const {
    std::string state =
        std::to_string(logic.ItemsLeftToFind()) + "/" + std::to_string(logic.selectedItems.size());
    // The black screen eats taps while it lasts; its end is a change worth new tries.
    if (logic.black && logic.black->activeInHierarchy()) state += " black";
    for (const auto& item : logic.activeItems) {
        if (!item) continue;
        // "!" marks an object already picked, "+" one with a point that takes a tap and "-" one
        // without. With 3 left of 5, "3/5 Key+ Cup!-" says the key can be tapped and the cup is
        // picked. An object that comes into reach thus counts as progress.
        state += " " + item->name() + (StillToFind(item.Get()) ? "" : "!") +
                 (AutoplayTapPoints::Point(item.Get()) ? "+" : "-");
    }
    return state;
}

void AutoplayFindStrategy::NoteProgress(const GameLogicFind& logic, double now) {
    std::string state = PanelState(logic);
    // Without started_ the clock would depend on the first text differing from the initial
    // panelState_; this way the first call always starts it.
    if (started_ && state == panelState_) return;
    // Something moved on: every object and door gets its tries again.
    started_ = true;
    panelState_ = std::move(state);
    lastChange_ = now;
    taps_.clear();
    doorsTried_.clear();
}

int AutoplayFindStrategy::TapsOf(const GameObject* item) const {
    // Tries are counted by name, so listed objects of the same name share them.
    auto it = taps_.find(item->name());
    return it == taps_.end() ? 0 : it->second;
}

bool AutoplayFindStrategy::TapAListedObject(const GameLogicFind& logic, AutoplayPointer& pointer) {
    for (const auto& ref : logic.activeItems) {
        GameObject* item = ref.Get();
        if (!StillToFind(item) || TapsOf(item) >= tapsPerObject) continue;
        // Each further try takes another point of the picture.
        auto point = AutoplayTapPoints::Point(item, TapsOf(item));
        // A tap that was not taken is not counted; the next object in the list is tried in the
        // same call.
        if (!point || !pointer.Tap(*point)) continue;
        ++taps_[item->name()];
        return true;
    }
    return false;
}

bool AutoplayFindStrategy::ScrollToAListedObject(const GameLogicFind& logic, AutoplayPointer& pointer) {
    if (!PanoramaScrollingManager::Instance) return false;
    const engine::Vector2 middle{static_cast<float>(engine::Screen::width()) / 2,
                                 static_cast<float>(engine::Screen::height()) / 2};
    for (const auto& ref : logic.activeItems) {
        // Only an object that shows but has no point to tap is worth a drag. A hidden one is left
        // to the doors.
        GameObject* item = ref.Get();
        if (!StillToFind(item) || !AutoplayTapPoints::Visible(item) || AutoplayTapPoints::Point(item))
            continue;
        // The world of a screen canvas is in screen pixels: the way from the object to the middle.
        const engine::Vector2 way = middle - item->rectTransform()->position();
        const float longest = static_cast<float>(engine::Screen::width()) * dragShare;
        // Each direction is limited on its own, then the vertical part is halved. With longest at
        // 500, a way of (800, -300) gives a step of (500, -150), dragged from the middle less
        // (250, -75) to the middle plus (250, -75). A longer way takes several calls.
        const engine::Vector2 step{std::clamp(way.x, -longest, longest),
                                   std::clamp(way.y, -longest, longest) / 2};
        return pointer.Drag(middle - step * 0.5f, middle + step * 0.5f, dragFrames);
    }
    return false;
}

std::vector<GameObject*> AutoplayFindStrategy::Doors() {
    std::vector<GameObject*> doors;
    for (auto& root : engine::SceneManager::Get().GetActiveScene().roots())
        CollectDoors(root.get(), doors);
    return doors;
}

bool AutoplayFindStrategy::OpenADoor(AutoplayPointer& pointer) {
    for (GameObject* door : Doors()) {
        if (doorsTried_.count(door->name())) continue;
        // Marked before the tap, so a door that takes none is passed over from now on, until
        // progress clears the set.
        doorsTried_.insert(door->name());
        auto point = AutoplayTapPoints::Point(door);
        if (point && pointer.Tap(*point)) return true;
    }
    return false;
}

std::vector<GameObject*> AutoplayFindStrategy::Unreachable(const GameLogicFind& logic) const {
    std::vector<GameObject*> out;
    for (const auto& ref : logic.activeItems)
        if (StillToFind(ref.Get()) && !WhyNot(ref.Get()).empty()) out.push_back(ref.Get());
    return out;
}

// Serves as a test and as a text: an empty answer means the object is within reach, which is how
// Unreachable uses it. An object whose tries are used up counts as out of reach even while it
// shows.
std::string AutoplayFindStrategy::WhyNot(const GameObject* item) const {
    if (!AutoplayTapPoints::Visible(item)) return "hidden";
    if (TapsOf(item) >= tapsPerObject)
        return "tapped " + std::to_string(tapsPerObject) + " times, never found";
    if (!AutoplayTapPoints::Point(item)) return "no point of its picture takes a tap";
    return "";
}

std::string AutoplayFindStrategy::WaitingFor(const GameLogicFind& logic) const {
    std::string out;
    for (GameObject* item : Unreachable(logic))
        out += (out.empty() ? "" : ", ") + item->name() + " (" + WhyNot(item) + ")";
    if (!out.empty()) return out;
    // Reached when no listed object is out of reach. The objects still selected are named then,
    // and if none is left, only the end itself can be missing.
    for (const auto& item : logic.selectedItems)
        if (item) out += (out.empty() ? "" : ", ") + item->name();
    if (!out.empty()) return out + " (waiting for room on the task panel)";
    return "the end of the location (" + std::to_string(logic.ItemsLeftToFind()) + " left to find)";
}

} // namespace game
