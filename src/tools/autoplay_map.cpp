/*
 * Finds the next object to tap on the way to a location, by searching the active scene. NextTap
 * looks up the location's button and answers with it when it is active, or else with the bunch
 * whose list holds it.
 */
#include "tools/autoplay_map.h"

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "progress/bunch_button_manager.h"
#include "progress/select_level.h"

namespace game {

using engine::GameObject;

namespace {

SelectLevel* ButtonOf(const std::string& location) {
    // Passing true takes in inactive objects, so a button that does not show yet is still found
    // and its bunch can be looked up.
    for (auto& root : engine::SceneManager::Get().GetActiveScene().roots())
        for (auto* button : root->GetComponentsInChildren<SelectLevel>(true))
            if (button->LocationName() == location) return button;
    return nullptr;
}

GameObject* BunchListing(const GameObject* button) {
    for (auto& root : engine::SceneManager::Get().GetActiveScene().roots())
        for (auto* bunch : root->GetComponentsInChildren<BunchButtonManager>())
            for (const auto& item : bunch->itemsButtonsList)
                if (item.Get() == button) return bunch->gameObject();
    return nullptr;
}

} // namespace

GameObject* AutoplayMap::NextTap(const std::string& location) {
    SelectLevel* button = ButtonOf(location);
    // A locked button only says so; the location is not reached that way.
    if (!button || button->levelIsClosed) return nullptr;
    if (button->gameObject()->activeInHierarchy()) return button->gameObject();
    // An inactive button leads on to a bunch only when it belongs to one and is not hidden.
    if (!button->levelInBunch || button->levelIsHidden) return nullptr;
    return BunchListing(button->gameObject());
}

} // namespace game
