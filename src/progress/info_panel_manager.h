#pragma once
// The end screen's help tour: one bubble after another points at the score, the replay, next
// and help buttons, and (on the first tour only) at the first two rewards of the stand row.
// A press of "Fire1" moves on; after the last bubble the tour closes, hides its panel and
// tells the end screen that its help button may be used again (CanClick).
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"

#include <string>
#include <vector>

namespace engine {
class GameObject;
template <class T> class Fields;
} // namespace engine

namespace game {

class InfoPanelManager : public engine::Behaviour {
public:
    struct Bubble {
        const char* target;  // object name; empty: a reward of the stand row
        int reward;          // which reward of the row (0 or 1) when target is empty
        const char* textKey; // localisation key of the bubble's text
        const char* name;    // the bubble object's name
    };
    static const std::vector<Bubble>& Bubbles();
    // The row whose first child holds the rewards.
    static constexpr const char* standRowPath = "StandInLinePanel/ViewportPanel/ContentPanel";
    static constexpr float openDelay = 0.2f;
    static constexpr float closeDelay = 0.3f;
    // The last bubble of a tour seen before (the rewards come only on the first tour).
    static constexpr int lastRepeatBubble = 3;

    std::vector<engine::Ref<engine::GameObject>> infoBubbles;
    int bubbleIndex = 0;
    bool animationInProcess = false;

    static void Describe(engine::Fields<InfoPanelManager>& f);
    void Update() override;

    // Starts the tour at the current bubble.
    void StartInfo();
    // One press: the next bubble, or the end of the tour.
    void NextBubble();

private:
    engine::Routine OpenBubbleLater(int index);
    engine::Routine CloseInfoLater();
    void CloseCurrentBubble();
    static engine::GameObject* TargetOf(const Bubble& bubble);
};

} // namespace game
