/*
 * Connects rule actions to what they move: keypoint animations first, script objects next and, for
 * a start without an actor object, the scene's script panel. Install puts the static handlers and
 * a fade participant into the table, which calls them with a context. Start and Stop go on to
 * ScriptController only when KeypointActions did not take the actor. StartSceneScript gets a path
 * from ScriptForActor and the panel from ScenePanel, fills the panel's fields and then has it
 * build the script.
 */
#include "scripts/script_actions.h"

#include "app/app_controller.h"
#include "app/help_functions.h"
#include "app/level_file.h"
#include "objects/keypoint_actions.h"
#include "play/scene_controls_service.h"
#include "rules/action_context.h"
#include "rules/action_handlers.h"
#include "rules/fade_participant.h"
#include "scripts/load_scene_animation_controller.h"
#include "scripts/script_controller.h"
#include "scripts/setup_loadscreen_scene_manager.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/io/resources.h"
#include "engine/io/xml.h"

#include <memory>

namespace game {

using T = GPAction::ActType;
using engine::xml::Attr;

namespace {
// An item that is null or has no ScriptController is passed over, so fades of other kinds of
// object are left untouched here.
class ScriptFade : public FadeParticipant {
public:
    void OnSetAlpha(engine::GameObject* item, float alpha, float duration) override {
        if (auto* script = item ? item->GetComponent<ScriptController>() : nullptr)
            script->SetAlpha(alpha, duration);
    }
};

std::string WithoutXml(std::string value) {
    if (value.ends_with(".xml")) value.resize(value.size() - 4);
    return value;
}
} // namespace

void ScriptActions::Install(ActionHandlers& table) {
    table.Register(T::AT_Start, &Start);
    table.Register(T::AT_Stop, &Stop);
    table.Register(T::AT_ScriptingMode, &ScriptingMode);
    table.AddFadeParticipant(std::make_unique<ScriptFade>());
}

void ScriptActions::Start(const ActionContext& context) {
    // Only an actor id without an object leads to the level file. An object that has neither a
    // keypoint animation nor a ScriptController does nothing, even if an `items` entry bears its
    // name.
    if (!context.actor) {
        StartSceneScript(context.actorId);
        return;
    }
    if (KeypointActions::StartOn(context.actor)) return;
    if (auto* script = context.actor->GetComponent<ScriptController>()) script->StartAnimation();
}

void ScriptActions::Stop(const ActionContext& context) {
    if (KeypointActions::StopOn(context.actor)) return;
    // The null check is needed because, unlike in Start, no earlier branch has taken a null actor
    // out.
    if (auto* script = context.actor ? context.actor->GetComponent<ScriptController>() : nullptr)
        script->StopAnimation();
}

void ScriptActions::ScriptingMode(const ActionContext&) {
    // Only a location with its in-scene controls goes into scripting mode.
    if (!engine::FindService<SceneControlsService>()) return;
    SetupLoadscreenSceneManager* panel = ScenePanel();
    auto* player = panel ? panel->GetComponent<LoadSceneAnimationController>() : nullptr;
    if (!player) return;
    // The elements are destroyed before the list is cleared, since the list holds the references
    // used to reach them.
    for (const auto& element : player->activeElements)
        if (element) engine::Destroy(element.Get());
    player->activeElements.clear();
    player->scriptName.clear();
    // ScenePanel also finds a hidden panel, and one inactive parent is enough to keep it hidden,
    // so the whole chain up to the root is turned on.
    for (engine::GameObject* o = panel->gameObject(); o; o = o->parent())
        o->SetActive(true);
    HelpFunctions::PauseGame(true);
}

// `folder` is filled as soon as the level file loads, even if no script is found; when the load
// fails it keeps the caller's value.
std::string ScriptActions::ScriptForActor(const std::string& actorId, std::string& folder) {
    const std::string scene = engine::SceneManager::Get().GetActiveScene().name();
    LevelFile level;
    if (!level.Load(scene, ReportChannel::Engine)) return "";
    folder = AppController::GetFolderNameForLevel(scene);
    pugi::xml_node items =
        level.scene().find_child([](pugi::xml_node n) { return std::string(n.name()) == "items"; });
    if (!items) items = level.FirstElement("items");
    std::vector<pugi::xml_node> entries;
    // Elements without children are left out. If no `items` element was found, the null node has
    // no first child and the list stays empty.
    for (pugi::xml_node child = items.first_child(); child; child = child.next_sibling())
        if (child.type() == pugi::node_element && child.first_child()) entries.push_back(child);
    // The last entry for the actor counts.
    for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
        // XML attribute names are case-sensitive, so both spellings are read; actionId wins when
        // an entry has both.
        const std::string id =
            engine::xml::HasAttr(*it, "actionId") ? Attr(*it, "actionId") : Attr(*it, "actionid");
        if (id != actorId) continue;
        auto images = engine::xml::ElementsByTag(*it, "image");
        const std::string path = WithoutXml(images.empty() ? "" : Attr(images.front(), "path"));
        // The first existing candidate wins. "a/b.xml" with folder F is tried as a/b, Images/a/b,
        // Images/F/a/b and then under the two RouteScripts folders. An empty path matches none of
        // them.
        for (const std::string& candidate :
             {path, "Images/" + path, "Images/" + folder + "/" + path, "Images/RouteScripts/" + path,
              "Images/Map/RouteScripts/" + path})
            if (!path.empty() && engine::Resources::Exists(candidate)) return candidate;
        // The matching entry decides even when its file is not found: earlier entries for the same
        // actor are not tried.
        return "";
    }
    return "";
}

SetupLoadscreenSceneManager* ScriptActions::ScenePanel() {
    for (const auto& root : engine::SceneManager::Get().GetActiveScene().roots())
        if (auto* panel = root->GetComponentInChildren<SetupLoadscreenSceneManager>(true)) return panel;
    return nullptr;
}

void ScriptActions::StartSceneScript(const std::string& actorId) {
    std::string folder;
    const std::string path = ScriptForActor(actorId, folder);
    SetupLoadscreenSceneManager* panel = ScenePanel();
    if (!panel || path.empty()) return;
    for (engine::GameObject* o = panel->gameObject(); o; o = o->parent())
        o->SetActive(true);
    // These fields are set before SetupLoadscreen so that the build finds them. folderName needs
    // its closing slash because picture paths are made by joining it directly to a name.
    panel->filepath = path;
    panel->folderName = folder + "/";
    panel->isScript = true;
    panel->SetupLoadscreen();
    if (auto* player = panel->GetComponent<LoadSceneAnimationController>()) player->scriptName = actorId;
}

} // namespace game
