#pragma once
// Steps the dialogs of this folder share: their buttons' sound, the fade switches of their
// panel, the first text below a button, the active scene's name and position for analytics.
#include "app/analytics_manager.h"

#include <string>

namespace engine {
class GameObject;
class Text;
} // namespace engine

namespace game {

class DialogSteps {
public:
    static void PlayMenuSound();
    static void PlayClickSound();
    // Shows `panel` and starts its fade-in from its own opacities.
    static void Open(engine::GameObject* panel);
    // Starts the fade-out; the panel stays shown until its owner hides it.
    static void StartHiding(engine::GameObject* panel);
    // The text on `owner` or the first one below it; null when there is none.
    static engine::Text* TextOf(engine::GameObject* owner);
    // Writes the translation of `key` into `owner`'s text, when it has one.
    static void SetText(engine::GameObject* owner, const std::string& key);
    // "LevelName" and "LevelIndex" (build index − 1) of the active scene.
    static AnalyticsParameters LevelParameters();
    static bool InternetReachable();
};

} // namespace game
