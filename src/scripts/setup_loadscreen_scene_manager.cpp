// Building a script: the file, its settings (veil, event name, design size) and its objects.
#include "scripts/setup_loadscreen_scene_manager.h"

#include "app/app_controller.h"
#include "app/client_event_type.h"
#include "app/content_report.h"
#include "app/debuger.h"
#include "app/event_manager.h"
#include "app/gui_parameters.h"
#include "app/help_functions.h"
#include "app/level_file.h"
#include "scripts/letterbox.h"
#include "scripts/load_scene_animation_controller.h"

#include "engine/core/fields.h"
#include "engine/core/game_object.h"
#include "engine/core/rect_transform.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/graphics/canvas_scaler.h"
#include "engine/graphics/image.h"
#include "engine/graphics/screen_size.h"
#include "engine/io/player_prefs.h"
#include "engine/io/resources.h"
#include "engine/io/xml.h"

namespace game {

using engine::PlayerPrefs;
using engine::xml::Attr;
using engine::xml::HasAttr;

// animationController, eventName, width and height are left out here because Start and
// ApplyScriptSettings fill them at run time.
void SetupLoadscreenSceneManager::Describe(engine::Fields<SetupLoadscreenSceneManager>& f) {
    f.field("backgroundPanel", &SetupLoadscreenSceneManager::backgroundPanel)
        .field("imageTemplate", &SetupLoadscreenSceneManager::imageTemplate)
        .field("textTemplate", &SetupLoadscreenSceneManager::textTemplate)
        .field("imageWithTextTemplate", &SetupLoadscreenSceneManager::imageWithTextTemplate)
        .field("nameImageTemplate", &SetupLoadscreenSceneManager::nameImageTemplate)
        .field("filepath", &SetupLoadscreenSceneManager::filepath)
        .field("folderName", &SetupLoadscreenSceneManager::folderName)
        .method("SetupLoadscreen", &SetupLoadscreenSceneManager::SetupLoadscreen);
}

// The controller is looked up before the build because Build hands its objects to it and starts
// it. A panel that already has a filepath is not built here; it waits for a call to
// SetupLoadscreen.
void SetupLoadscreenSceneManager::Start() {
    animationController = GetComponent<LoadSceneAnimationController>();
    if (filepath.empty()) SetupLoadscreen();
}

// Each call uses filepath up. Clearing it at the end, on success or failure, makes the next call
// choose afresh unless a new path was set in between.
void SetupLoadscreenSceneManager::SetupLoadscreen() {
    if (filepath.empty()) filepath = ChooseScript();
    if (!Build()) NoScript();
    filepath.clear();
}

// A script that is not there (or does not read) holds nothing up: play begins, and a loading
// screen goes on to what it was loading.
void SetupLoadscreenSceneManager::NoScript() {
    if (HelpFunctions::IsPlayLevel()) {
        AppController* app = AppController::Instance.Get();
        const std::string scene = engine::SceneManager::Get().GetActiveScene().name();
        if (app && app->GetLevelParameters(scene).ItemScore() > 0) HelpFunctions::IgnoreClicking(false);
        HelpFunctions::SetPrescriptEnd();
    }
    // The controller's end check takes over here, and the return keeps the loading screen's panel
    // shown. Without a controller a loading screen is hidden like any other panel.
    if (HelpFunctions::IsLoadingScreen() && animationController) {
        animationController->CheckForEndOfAllAnimations();
        return;
    }
    engine::GameObject* panel = gameObject()->parent();
    (panel ? panel : gameObject())->SetActive(false);
}

// False comes back only before any object is made: an empty path, no text, or text that does not
// parse. After that the result is true even with no objects or no controller, so NoScript never
// runs over a built scene.
bool SetupLoadscreenSceneManager::Build() {
    Debuger::Log("filepath to start script: " + filepath);
    if (filepath.empty()) return false;
    auto text = engine::Resources::LoadText(filepath);
    if (!text) return false;
    Debuger::Log("textAsset" + filepath + " is OK");
    auto doc = std::make_shared<engine::xml::Document>();
    if (!doc->Parse(*text, filepath)) {
        ContentReport::ParseError(*doc, filepath, ReportChannel::Engine);
        return false;
    }
    // pugi nodes are handles that do not own their tree, so this member keeps the document alive
    // after the method returns. It is assigned only after a successful parse, so a bad file leaves
    // the former document in place.
    script_ = doc;
    auto scripts = engine::xml::ElementsByTag(doc->root().parent(), "script");
    // Settings come before the objects, so the panel's box and the canvas scale are already set
    // when the first object is created.
    ApplyScriptSettings(scripts.empty() ? pugi::xml_node() : scripts.front());
    std::vector<engine::Ref<engine::GameObject>> made;
    int index = 0;
    for (pugi::xml_node node : engine::xml::ElementsByTag(doc->root().parent(), "object")) {
        const Kind kind = KindOf(node);
        // An object that makes nothing still takes up its number (its sound channel).
        if (kind != Kind::None)
            if (engine::GameObject* object = CreateNewImageAndText(node, kind, index))
                made.emplace_back(object);
        ++index;
    }
    AppController* app = AppController::Instance.Get();
    // Reached only after the script was read, so a step whose script is missing is not marked as
    // shown.
    if (HelpFunctions::IsMenu() && app) {
        PlayerPrefs::SetInt("ShowOnMapPrescript_" + app->CurrentStep(), 1);
        PlayerPrefs::Save();
    }
    Debuger::Log("AddRange newItems");
    if (!animationController) return true;
    auto& elements = animationController->activeElements;
    // Appended, not assigned: elements the controller already holds stay in its list.
    elements.insert(elements.end(), made.begin(), made.end());
    if (!eventName.empty()) animationController->scriptName = eventName;
    // In the pre-menu with the cross promo panel active, the objects are handed over but not
    // started, and StartAllAnimations has to be called from elsewhere.
    const bool promoShown =
        animationController->crossPromoPanel && animationController->crossPromoPanel->activeSelf();
    if (!(HelpFunctions::IsPreMenu() && promoShown)) animationController->StartAllAnimations();
    Debuger::Log("StartAllAnimations");
    return true;
}

void SetupLoadscreenSceneManager::ApplyScriptSettings(pugi::xml_node script) {
    const std::string blur = Attr(script, "blurStyle");
    auto* veil = backgroundPanel ? backgroundPanel->GetComponent<engine::Image>() : nullptr;
    // Both styles replace red, green and blue but keep the alpha. blurAlpha is applied afterwards
    // and works without a style; text that is not a number leaves the alpha alone.
    if (veil && blur == "dark") veil->color = engine::Color{0, 0, 0, veil->color.a};
    if (veil && blur == "light") veil->color = engine::Color{1, 1, 1, veil->color.a};
    if (veil && HasAttr(script, "blurAlpha"))
        if (auto a = engine::xml::ParseInvariantFloat(Attr(script, "blurAlpha"))) veil->color.a = *a;
    eventName = Attr(script, "eventName");
    const std::string cinematicValue = Attr(script, "cinematic");
    const bool cinematic = cinematicValue == "true" || cinematicValue == "yes";
    width =
        engine::xml::ParseInvariantFloat(HelpFunctions::GetVarFromGamemap(Attr(script, "width"))).value_or(0);
    height = engine::xml::ParseInvariantFloat(HelpFunctions::GetVarFromGamemap(Attr(script, "height")))
                 .value_or(0);
    // A size that is missing or does not parse has become 0, and then panel and canvas keep their
    // present size. The veil and eventName have already been applied.
    if (width == 0 || height == 0) return;
    const engine::ScreenSize& screen = engine::ScreenSize::Get();
    const float aspect = static_cast<float>(screen.width) / static_cast<float>(screen.height);
    if (!HelpFunctions::IsPreMenu() && !HelpFunctions::IsLoadingScreen()) {
        // Over a location a cinematic keeps its box between letterbox borders; any other
        // script fills the screen's width.
        if (cinematic && Letterbox::HasSizer(gameObject())) {
            Letterbox::Show(gameObject(), true);
        } else {
            // The file's height is replaced: on a 1600 by 800 screen the aspect is 2, so a width
            // of 1000 gives a height of 500. This must precede SetCanvasSize and sizeDelta, which
            // both read height.
            Letterbox::Show(gameObject(), false);
            height = width / aspect;
        }
    }
    SetCanvasSize();
    // The anchors sit at the parent's centre and the pivot is the panel's top left corner, so a
    // 1000 by 600 box is centred by placing that corner at (-500, 300).
    engine::RectTransform* panel = rectTransform();
    panel->anchorMin = panel->anchorMax = {0.5f, 0.5f};
    panel->pivot = {0, 1};
    panel->sizeDelta = {width, height};
    panel->anchoredPosition = {-width / 2, height / 2};
}

void SetupLoadscreenSceneManager::SetCanvasSize() {
    // The canvas the panel is drawn on scales it (the script canvas, or the splash's own).
    engine::GameObject* parent = gameObject()->parent();
    auto* scaler = parent ? parent->GetComponentInParent<engine::CanvasScaler>() : nullptr;
    // The zero check also protects the division by height below, since this method can be called
    // before any script has set a size.
    if (!scaler || width == 0 || height == 0) return;
    const engine::ScreenSize& screen = engine::ScreenSize::Get();
    // For a 1000 by 500 design, a 1200 by 800 screen has aspect 1.5, below 2, so the reference
    // width is 1000. A 1500 by 500 screen has aspect 3 and gets 500 * 3 = 1500, which leaves 250
    // on each side.
    const float aspect = static_cast<float>(screen.width) / static_cast<float>(screen.height);
    // Narrower than the design: the width fits; wider: the height fits and the sides show more.
    scaler->referenceWidth = aspect < width / height ? width : height * aspect;
}

// The event goes out before the long wait, the build after it. A filepath set during the wait is
// the one built; otherwise SetupLoadscreen chooses.
engine::Routine SetupLoadscreenSceneManager::FirstLaunchDelay() {
    co_await engine::Wait(0);
    EventManager::Instance().DispatchClientEvent(ClientEventType::HidenStartGameBtn);
    co_await engine::Wait(firstLaunchRebuildSeconds);
    SetupLoadscreen();
}

} // namespace game
