/*
 * Shows the time left until the next reward as text and hides its own object when there is nothing
 * to count. Awake finds the text and sets the first visibility; Update then rewrites the text
 * until less than a second is left.
 */
#include "hints/hint_timer.h"

#include "engine/core/fields.h"
#include "engine/core/game_object.h"
#include "engine/graphics/text.h"
#include "engine/platform/reward_interval_timer.h"

#include <cstdio>

namespace game {

void HintTimer::Describe(engine::Fields<HintTimer>&) {}

namespace {
float Remaining() {
    auto* recharge = engine::RewardIntervalTimer::Current();
    return recharge ? recharge->TimeUntilNextReward() : 0;
}
} // namespace

void HintTimer::Awake() {
    if (engine::GameObject* child = gameObject()->FindChild("Text"))
        m_txtTimer = child->GetComponent<engine::Text>();
    auto* recharge = engine::RewardIntervalTimer::Current();
    gameObject()->SetActive(recharge && !recharge->CanRewardNow());
}

void HintTimer::Update() {
    const float left = Remaining();
    // Without a reward timer Remaining gives 0, so the object hides here as well.
    if (left < 1) {
        gameObject()->SetActive(false);
        return;
    }
    if (m_txtTimer) m_txtTimer->text = Format(left);
}

std::string HintTimer::Format(float seconds) {
    const int whole = static_cast<int>(seconds);
    char text[32];
    // The fraction is already cut off: 125.9 gives 125, shown as "02:05".
    std::snprintf(text, sizeof text, "%02d:%02d", whole / 60, whole % 60);
    return text;
}

} // namespace game
