#pragma once
// The script player on every script panel (the pre-menu's "AnimationPanel", the loading
// screen, the map's script canvas, a panel over a location): it starts the objects its
// builder made (SetupLoadscreenSceneManager), lets taps skip ahead once two seconds have
// passed, releases every wait point when one object ends a timed pause, and when every
// object has ended decides what comes next: the location being loaded, the map, or play in
// the location under the panel (didScriptFinished with the script's name).
#include "app/client_event_listener.h"
#include "objects/keypoint_animation_owner.h"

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

class LoadSceneAnimationController : public engine::Behaviour,
                                     public IClientEventListener,
                                     public KeypointScriptPanel {
public:
    // Seconds after the start (and one frame) before a tap skips ahead.
    static constexpr float skipDelaySeconds = 2;
    static constexpr const char* sessionsKey = "SessionsFromLastPromo";
    // Who a script without an event name ends as.
    static constexpr const char* defaultScriptName = "_preScript";

    engine::Ref<engine::GameObject> activityIndicator;
    engine::Ref<engine::GameObject> crossPromoPanel;
    std::vector<engine::Ref<engine::GameObject>> activeElements;
    std::string scriptName;
    // A skip request from code, handled like a tap.
    bool moveNext = false;
    bool isAnimationEnded = false;
    bool isSkipable = false;
    bool loadSceneInProgress = false;

    static void Describe(engine::Fields<LoadSceneAnimationController>& f);
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // Starts the skip delay and plays every object from its current keypoint.
    void StartAllAnimations();
    void StopAllWaitings() override;
    // Starts the end once every object's animation has ended (an empty list has).
    void CheckForEndOfAllAnimations() override;
    void OnClientEventHandler(ClientEventType type, const ClientEventParams& param) override;

private:
    void CheckStartCrossPromo();
    bool AllEnded() const;
    engine::Routine SkipDelay();
    engine::Routine EndRoutine();
    void EndInPreMenu();
    void EndOverScene(bool playScene);
    void EndInLoadingScreen();
    void RaiseScriptFinished();
    void HidePanel();
    void LoadAsync(int sceneIndex);

    engine::RoutineHandle skipDelay_;
    bool listening_ = false;
};

} // namespace game
