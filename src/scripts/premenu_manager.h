#pragma once
// The splash: the start screen for a moment, then the last played location. At the start it
// may show the cross-promotion instead (every few starts, when promotion is on); its continue
// button hands back with SetReadyToSkip(true). Otherwise taps are taken after two seconds and
// the location loads by itself after five.
//
// The start-script variant (startScript set: the script panel over the splash) lets the start
// script play instead: taps are still taken after two seconds and open the location at once,
// and without one the location opens when the script has played to its end. The script's
// player then keeps the count of starts for the cross-promotion.
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"

namespace engine {
class GameObject;
class Text;
template <class T> class Fields;
} // namespace engine

namespace game {

class LoadSceneAnimationController;

class PremenuManager : public engine::Behaviour {
public:
    static constexpr float secondsBeforeTaps = 2.0f;
    static constexpr float secondsBeforeLoad = 5.0f;
    // A moment for the activity indicator to be seen before the splash goes.
    static constexpr float indicatorSeconds = 0.1f;
    static constexpr const char* sessionsKey = "SessionsFromLastPromo";

    engine::Ref<engine::GameObject> activityIndicator;
    engine::Ref<engine::GameObject> frontImage;
    engine::Ref<engine::GameObject> frontBackground;
    // The "tap to continue" line; it shows once taps are taken.
    engine::Ref<engine::Text> storyText;
    engine::Ref<engine::GameObject> crossPromoPanel;
    // The start script's player, in the start-script variant.
    engine::Ref<LoadSceneAnimationController> startScript;
    float alpha = 1;
    float scale = 1;
    // The player tapped.
    bool press = false;
    // Taps are taken.
    bool readyToSkip = false;

    static void Describe(engine::Fields<PremenuManager>& f);
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // Taps are taken (or not) from now, and the wait before loading starts again.
    void SetReadyToSkip(bool value);

private:
    // Shows the cross-promotion when its turn has come; false when the splash goes on.
    bool ShowCrossPromoIfDue();
    void ShowTapNotice(bool shown);
    void StartLoadTimer();
    void LoadNextScene();
    engine::Routine AcceptTapsAfter(float seconds);
    engine::Routine LoadAfter(float seconds);
    engine::Routine LoadAfterScript();
    engine::Routine LoadNextSceneRoutine();

    engine::RoutineHandle loadTimer_;
    // The splash asked for the next scene: its end is a scene change, not the application's.
    bool leaving_ = false;
};

} // namespace game
