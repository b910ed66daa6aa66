/*
 * Steps through a fixed table of bubbles, with bubbleIndex as the position in it. StartInfo opens
 * the bubble at that position; each press goes through NextBubble, which opens the following one
 * or ends the tour. Opening and closing are routines that wait first, and animationInProcess
 * blocks presses while they do. The stored key "endscreenInfoPanelShown" makes later tours stop
 * before the two rewards.
 */
#include "progress/info_panel_manager.h"

#include "app/app_controller.h"
#include "app/debuger.h"
#include "app/event_manager.h"
#include "app/popup_bubble.h"

#include "engine/core/fields.h"
#include "engine/core/game_object.h"
#include "engine/events/input_state.h"
#include "engine/io/player_prefs.h"

namespace game {

using engine::GameObject;
using engine::PlayerPrefs;

// The order is the order of the tour, and lastRepeatBubble is an index into it: entries 0 to 3
// make up a repeated tour, 4 and 5 follow on the first one. Moving or inserting an entry means
// checking that constant too.
const std::vector<InfoPanelManager::Bubble>& InfoPanelManager::Bubbles() {
    static const std::vector<Bubble> bubbles = {
        {"ScoreText", 0, "winscreen_help_score", "ScoreInfo"},
        {"Replay", 0, "winscreen_help_replay", "ReplayInfo"},
        {"Next", 0, "winscreen_help_nextlevel", "NextInfo"},
        {"HelpButton", 0, "winscreen_help_helpagain", "InfoInfo"},
        {"", 0, "winscreen_help_gotreward", "FirstAchievementInfo"},
        {"", 1, "winscreen_help_unlockreward", "SecondAchievementInfo"},
    };
    return bubbles;
}

void InfoPanelManager::Describe(engine::Fields<InfoPanelManager>& f) {
    f.method("StartInfo", &InfoPanelManager::StartInfo).method("NextBubble", &InfoPanelManager::NextBubble);
}

void InfoPanelManager::StartInfo() {
    infoBubbles.clear();
    StartRoutine(OpenBubbleLater(bubbleIndex));
}

void InfoPanelManager::Update() {
    if (animationInProcess || !engine::InputState::Current().GetButtonDown("Fire1")) return;
    NextBubble();
}

void InfoPanelManager::NextBubble() {
    if (animationInProcess) return;
    // `previous` is the bubble on screen, bubbleIndex the one to open. On a first tour 3 leads to
    // 4, and after 5 the index reaches 6, the table's size, so the key is stored and the tour
    // closes. With the key present it closes right after 3.
    const int previous = bubbleIndex++;
    const int count = static_cast<int>(Bubbles().size());
    if (previous == lastRepeatBubble && PlayerPrefs::HasKey("endscreenInfoPanelShown")) {
        StartRoutine(CloseInfoLater());
        return;
    }
    if (bubbleIndex < count) {
        StartRoutine(OpenBubbleLater(bubbleIndex));
        return;
    }
    PlayerPrefs::SetInt("endscreenInfoPanelShown", 1);
    PlayerPrefs::Save();
    StartRoutine(CloseInfoLater());
}

engine::Routine InfoPanelManager::OpenBubbleLater(int index) {
    animationInProcess = true;
    co_await engine::Wait(openDelay);
    CloseCurrentBubble();
    // Cleared before the early exits below, so a bubble without a target is skipped by the next
    // press instead of blocking the tour.
    animationInProcess = false;
    auto* app = AppController::Instance.Get();
    if (!app || index < 0 || index >= static_cast<int>(Bubbles().size())) co_return;
    const Bubble& bubble = Bubbles()[static_cast<size_t>(index)];
    GameObject* target = TargetOf(bubble);
    if (!target) {
        Debuger::LogWarning(std::string("VORTANE InfoPanelManager : no target for the bubble ") +
                            bubble.name);
        co_return;
    }
    if (GameObject* made = app->CreatePopupBubble(target, bubble.textKey, bubble.name, 0,
                                                  BubbleArrowPosition::automatic, -1, true))
        infoBubbles.emplace_back(made);
}

engine::Routine InfoPanelManager::CloseInfoLater() {
    animationInProcess = true;
    co_await engine::Wait(closeDelay);
    CloseCurrentBubble();
    // Back to the first bubble before the panel goes inactive, because StartInfo does not reset
    // the index itself.
    bubbleIndex = 0;
    infoBubbles.clear();
    animationInProcess = false;
    EventManager::Instance().DispatchClientEvent(ClientEventType::CanClick, {});
    gameObject()->SetActive(false);
}

// Destroys the bubble but leaves its entry in the list; StartInfo and CloseInfoLater empty the
// list.
void InfoPanelManager::CloseCurrentBubble() {
    if (infoBubbles.empty()) return;
    if (auto& last = infoBubbles.back()) engine::Destroy(last.Get());
}

GameObject* InfoPanelManager::TargetOf(const Bubble& bubble) {
    if (bubble.target[0] != '\0') return GameObject::Find(bubble.target);
    GameObject* content = GameObject::Find(standRowPath);
    GameObject* row = content && content->childCount() > 0 ? content->GetChild(0) : nullptr;
    return row && row->childCount() > bubble.reward ? row->GetChild(bubble.reward) : nullptr;
}

} // namespace game
