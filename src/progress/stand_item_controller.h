#pragma once
// One reward of a location's stand row: finished, finished twice, three stars or finished in
// time. Each time its panel opens it looks (a frame later, once the row has placed itself) at
// the stored progress: a location not reached yet keeps the reward locked; an earned reward
// shows its picture and the earned look of its indicator, with a sparkle the very first time
// it is seen. Pressing it starts its location again, the in-time reward with the countdown.
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/graphics/sprite.h"

#include <cstdint>
#include <string>

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
template <class T> class Fields;
} // namespace engine

namespace game {

class StandItemController : public engine::Behaviour {
public:
    enum Kind : std::int32_t { KindFirstPass = 0, KindSecondPass = 1, KindThreeStars = 2, KindInTime = 3 };

    std::int32_t currentType = KindFirstPass;
    engine::SpriteRef CompletedItemSprite;
    // Where CompletedItemSprite shows; the reward's own picture when not set.
    engine::Ref<engine::Image> ItemImage;
    engine::SpriteRef CompletedFirstPassSprite;
    engine::SpriteRef CompletedSecondPassSprite;
    engine::SpriteRef CompletedStarsSprite;
    engine::SpriteRef CompletedClockSprite;
    engine::Ref<engine::Image> FirstPass;
    engine::Ref<engine::Image> SecondPass;
    engine::Ref<engine::Image> StarsImage;
    engine::Ref<engine::Image> ClockImage;
    engine::Ref<engine::Text> TimerText;
    engine::Ref<engine::GameObject> LockImage;
    engine::Ref<engine::GameObject> Particle;
    // The countdown of the timed start, in seconds; 0 takes the location's timeout from the
    // stand file.
    std::int32_t time = 0;

    // A sparkle of particles stops emitting after this long (the last ones fade on).
    static constexpr float sparkleSeconds = 1.5f;

    static void Describe(engine::Fields<StandItemController>& f);
    void OnEnable() override;

    // The location of the row the reward sits in; empty outside a row.
    std::string LevelName() const;
    // Applies the lock and the earned look now (the panel does it a frame after opening).
    void Refresh();
    bool IsEarned() const;
    // The sparkle, once per reward object name for the life of the store.
    void TryShowParticles();

    void LoadLevel();
    void LoadLevelWithTimer();

private:
    engine::Routine RefreshNextFrame();
    engine::Routine StopSparkleLater();
    void ApplyLock(const std::string& levelName);
    void ShowEarned();
    engine::Image* Indicator() const;
    engine::SpriteRef CompletedIndicatorSprite() const;
    void ShowTimeLimit();
    // Starts the location again; false when a scene load is already under way.
    bool StartAgain(bool withTimer);
};

} // namespace game
