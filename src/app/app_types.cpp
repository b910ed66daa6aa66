/*
 * Enters the application's component classes in the engine's component registry, each under a text
 * name equal to its class name. The registry comes from the caller and nothing is kept here. A
 * name is the link between a class and whatever refers to it as text, so renaming a class in code
 * must leave its string alone unless those texts change too.
 */
#include "app/app_types.h"

#include "app/ads_manager.h"
#include "app/app_controller.h"
#include "app/audio_manager.h"
#include "app/debug_manager.h"
#include "app/gui_parameters.h"
#include "app/kivo_player.h"
#include "app/kivo_purchasing.h"
#include "app/language_controller.h"
#include "app/language_panel_manager.h"
#include "app/load_route_script.h"
#include "app/localize_images_script.h"
#include "app/sdk_manager.h"
#include "app/tags_manager.h"
#include "engine/core/fields.h"

namespace game {

void RegisterAppTypes(engine::ComponentRegistry& registry) {
    engine::RegisterComponent<ADsManager>(registry, "ADsManager");
    engine::RegisterComponent<SDKManager>(registry, "SDKManager");
    engine::RegisterComponent<AppController>(registry, "AppController");
    engine::RegisterComponent<AudioManager>(registry, "AudioManager");
    engine::RegisterComponent<DebugManager>(registry, "DebugManager");
    engine::RegisterComponent<GUIParameters>(registry, "GUIParameters");
    engine::RegisterComponent<KivoPlayer>(registry, "KivoPlayer");
    engine::RegisterComponent<KivoPurchasing>(registry, "KivoPurchasing");
    engine::RegisterComponent<LanguageController>(registry, "LanguageController");
    // This class has no header of its own name among the includes; its declaration comes in
    // through one of the others.
    engine::RegisterComponent<ChangeLanguageScript>(registry, "ChangeLanguageScript");
    engine::RegisterComponent<LanguagePanelManager>(registry, "LanguagePanelManager");
    engine::RegisterComponent<LocalizeImagesScript>(registry, "LocalizeImagesScript");
    engine::RegisterComponent<LoadRouteScript>(registry, "LoadRouteScript");
    engine::RegisterComponent<TAGsManager>(registry, "TAGsManager");
}

} // namespace game
