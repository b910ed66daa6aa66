#pragma once
// The notice that tells the player how many more stars open the next location. Its two text
// panels open with their panel animation; a second later a press of "Fire1" closes them and,
// half a second after, the notice itself.
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"

#include <cstdint>
#include <string>

namespace engine {
class GameObject;
template <class T> class Fields;
} // namespace engine

namespace game {

class GetMoreStarsPanel : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> starsCountInfoText;
    engine::Ref<engine::GameObject> firstAchieveInfoText;
    bool readyToSkip = false;
    // The stars that open the next location; the notice counts down from it to the stars
    // earned ("starsCount"), never below 0.
    std::int32_t requiredStars = 0;

    static inline const std::string textKey = "You need %d more stars to open the next level";
    static constexpr float skipDelay = 1;
    static constexpr float closeDelay = 0.5f;

    static void Describe(engine::Fields<GetMoreStarsPanel>& f);
    void Update() override;

    void StartGetMoreStarsPanel();
    // The localised notice with the count and the star character in place.
    static std::string NoticeText(const std::string& localised, int missingStars);

private:
    engine::Routine ReadyLater();
    engine::Routine DeactivateLater();
    static void Open(engine::GameObject* panel);
    static void Hide(engine::GameObject* panel);
};

} // namespace game
