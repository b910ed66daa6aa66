#pragma once
// A plain loading screen: the story text of the location being loaded, and after twenty
// seconds (or a tap, taken after two) that location, or the map when the level to load is the
// loading screen itself. For a game that shows a text instead of a pre-location script.
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"

#include <string>

namespace engine {
class GameObject;
class Text;
template <class T> class Fields;
} // namespace engine

namespace game {

class LoadScreenController : public engine::Behaviour {
public:
    static constexpr float secondsBeforeTaps = 2;
    static constexpr float secondsBeforeLoad = 20;
    // The busy indicator shows this long before the load.
    static constexpr float indicatorSeconds = 0.1f;

    engine::Ref<engine::GameObject> image;
    engine::Ref<engine::GameObject> storyText;
    engine::Ref<engine::GameObject> activityIndicator;
    engine::Ref<engine::Text> textScript;
    bool press = false;
    bool readyToSkip = false;

    static void Describe(engine::Fields<LoadScreenController>& f);
    void Start() override;
    void Update() override;

    // "Level" + (L - 2) + "text" for a location L, "common_message_end" past the last one.
    static std::string StoryKey(int levelToLoad, int sceneCount);

private:
    engine::Routine AcceptTapsAfter(float seconds);
    engine::Routine OpenAfter(float seconds);
    void LoadTarget();
    void ShowIndicator();

    engine::RoutineHandle skipTimer_;
    engine::RoutineHandle openTimer_;
};

} // namespace game
