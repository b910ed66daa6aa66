#pragma once
// The end screen of a location, on its panel. When the panel first shows it does the
// bookkeeping of a finish: the next location opens, the route advances, the pass count grows
// (a first finish gives up to two preview hints). Then ScoreAndStarsCalculation scores the
// play, stores the best stars and shows score and stars one by one, each star also counted on
// the star counter. The first time, the help tour points at what the screen offers.
#include "app/client_event_listener.h"
#include "progress/level_score.h"

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/graphics/sprite.h"

#include <cstdint>
#include <string>

namespace engine {
class GameObject;
class Image;
class Text;
template <class T> class Fields;
} // namespace engine

namespace game {

class LevelParameters;

class EndScreenController : public engine::Behaviour, public IClientEventListener {
public:
    // The end screen of the current scene; null while none is shown.
    static inline engine::Ref<EndScreenController> Instance;

    // The picture that shows one, two or three stars.
    engine::Ref<engine::Image> placeStar;
    // The help button may be used (cleared while the help tour runs).
    bool mCanClick = true;
    engine::SpriteRef oneStar;
    engine::SpriteRef twoStar;
    engine::SpriteRef theerStar;
    // Shown by time scoring only; optional.
    engine::Ref<engine::GameObject> endscreenImage;
    engine::Ref<engine::Text> scores;
    engine::Ref<engine::GameObject> infoPanel;
    std::int32_t score = 0;
    std::int32_t sceneBuildIndex = 0;
    std::string sceneBuildName;

    // Preview hints a first finish gives, never lifting the count above previewHintCap.
    static constexpr int previewHintGift = 2;
    static constexpr int previewHintCap = 10;

    static void Describe(engine::Fields<EndScreenController>& f);
    void Awake() override;
    void OnDestroy() override;
    void OnClientEventHandler(ClientEventType type, const ClientEventParams& param) override;

    // Scores the play: `value` is the points collected, or the seconds a time-scored location
    // took. Stores the stars and starts their animation.
    void ScoreAndStarsCalculation(float value);
    // Opens the help tour (unless it is open already).
    void HelpButton();
    // The stand panel with its panel animation; "MainStandPanel" also asks for an advert.
    void OpenStand(engine::GameObject* stand);
    // Hides it with the animation and deactivates it half a second later.
    void CloseStand(engine::GameObject* stand);
    // Shift the stand's scroll content by the width of its first child and a gap.
    void NextCollection(engine::GameObject* scrollContent);
    void PreviousCollection(engine::GameObject* scrollContent);

    // The preview hints a first finish adds to `current`: min(2, max(0, 10 - current)).
    static int PreviewHintsForFirstFinish(int current);

private:
    void CountTheFinish();
    void CountThePass();
    LevelScoreResult ScoreByPoints(float value, const LevelParameters& p);
    LevelScoreResult ScoreByTime(float value, const LevelParameters& p);
    void ShowStar(int stars);
    void SetStarAlpha(float alpha);
    void PlayMenuButton();
    static void ShiftCollection(engine::GameObject* scrollContent, float direction);
    engine::Routine StarsAnimation(int stars);
    static engine::Routine DeactivateLater(engine::Ref<engine::GameObject> panel, float seconds);

    bool registered_ = false;
};

} // namespace game
