#pragma once
// The end of a location, on the scene object "GameController": when the location's game has
// nothing left to find it waits three seconds and ends the location once. An ordinary location
// opens its end screen (which scores, stores and advances the route); a bridge location stores
// three stars and moves straight on. The find game reaches it through EndScreenService.
#include "progress/end_screen_service.h"

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"

namespace engine {
class GameObject;
template <class T> class Fields;
} // namespace engine

namespace game {

class AppController;

class EndGame : public engine::Behaviour, public EndScreenService {
public:
    // The end-screen panel (inactive until the location ends).
    engine::Ref<engine::GameObject> dialog;
    // Cleared when a scene rule that handled the last find takes the end over.
    bool readyToShowEndscreen = true;
    // The end is scheduled.
    bool stop = false;
    // The end has run.
    bool levelEnded = false;

    static constexpr float winScreenDelay = 3;

    static void Describe(engine::Fields<EndGame>& f);
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    // Sets stop and runs DialogTrue three seconds later.
    void SheduleOpenWinScreen();
    // Ends the location; a second call does nothing.
    void DialogTrue() override;
    bool IsEndDialogOpen() const override;
    void CancelEndscreen() override { readyToShowEndscreen = false; }

private:
    engine::Routine DialogTrueLater(float seconds);
    void EndOrdinaryLocation(AppController* app);
    void CountAchievements(AppController* app);
    void EndBridgeLocation(AppController& app);
};

} // namespace game
