/*
 * Turns a comma-separated list of names into map buttons once, in Awake, and works from those
 * buttons afterwards. Start uses them to decide whether the pointer shows. OpenBunch centres the
 * map, collects the buttons that are not hidden with their map rectangles, wraps these in one box,
 * stretches the box to its own aspect and hands buttons, sprite, size and centre to
 * BunchPanelManager.
 */
#include "progress/bunch_button_manager.h"

#include "app/app_controller.h"
#include "app/debuger.h"
#include "app/route.h"
#include "progress/bunch_panel_manager.h"
#include "progress/map_zoom.h"
#include "progress/select_level.h"

#include "engine/core/fields.h"
#include "engine/core/game_object.h"
#include "engine/core/rect_transform.h"
#include "engine/graphics/image.h"

#include <algorithm>
#include <sstream>

namespace game {

using engine::GameObject;

namespace {
// A descendant of `root` (itself included) by name, active or not.
GameObject* FindInTree(GameObject* root, const std::string& name) {
    if (!root) return nullptr;
    // The search goes depth first and the object itself is tested before its children, so with
    // duplicate names the first one met wins.
    if (root->name() == name) return root;
    for (const auto& child : root->children())
        if (GameObject* found = FindInTree(child.get(), name)) return found;
    return nullptr;
}
// Needs a non-null object; one without a parent is returned itself.
GameObject* TopOf(GameObject* object) {
    while (object->parent())
        object = object->parent();
    return object;
}
std::string Trim(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\n");
    // Must come before substr, which throws when it starts past the end. For " hall " the first
    // kept character is at 1 and the last at 4, so four characters are copied.
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(" \t\n") - first + 1);
}
} // namespace

void BunchButtonManager::Describe(engine::Fields<BunchButtonManager>& f) {
    f.field("itemsList", &BunchButtonManager::itemsList)
        .field("bunchPanel", &BunchButtonManager::bunchPanel)
        .field("currentLocationPointer", &BunchButtonManager::currentLocationPointer)
        .field("parent", &BunchButtonManager::parent)
        .method("OpenBunch", &BunchButtonManager::OpenBunch);
}

std::vector<std::string> BunchButtonManager::Names(const std::string& list) {
    std::vector<std::string> names;
    std::istringstream in(list);
    // "a, b ,,c" gives a, b and c: the piece between the two commas trims to nothing and is
    // dropped.
    for (std::string name; std::getline(in, name, ',');)
        if (name = Trim(name); !name.empty()) names.push_back(name);
    return names;
}

void BunchButtonManager::Awake() {
    // Collected before the buttons hide themselves (they do when they start).
    GameObject* root = parent ? parent.Get() : TopOf(gameObject());
    itemsButtonsList.clear();
    for (const std::string& name : Names(itemsList)) {
        if (GameObject* button = FindInTree(root, name))
            itemsButtonsList.emplace_back(button);
        else
            Debuger::LogWarning("VORTANE BunchButtonManager : " + gameObject()->name() + " names \"" + name +
                                "\", which is not on the map");
    }
}

void BunchButtonManager::Start() {
    ShowPointer();
}

bool BunchButtonManager::HoldsLocation(const std::string& location) const {
    // An empty string is found in any text, so without this test every bunch would claim it.
    if (location.empty()) return false;
    if (itemsList.find(location) != std::string::npos) return true;
    // A button's location name may differ from its object name, so the SelectLevel components are
    // asked too. A button that is gone or has no SelectLevel does not match.
    return std::any_of(itemsButtonsList.begin(), itemsButtonsList.end(), [&](const auto& button) {
        auto* level = button ? button->template GetComponent<SelectLevel>() : nullptr;
        return level && level->LocationName() == location;
    });
}

void BunchButtonManager::ShowPointer() {
    if (!currentLocationPointer) return;
    auto* app = AppController::Instance.Get();
    const std::string step = app && app->hasRoute ? app->CurrentStep() : "";
    // The step is non-empty only when there is an app with a route, so app is not null where it is
    // used here. In the other cases point stays null and the pointer is switched off.
    const Route* point = step.empty() || step == Route::routeEnded ? nullptr : app->GetRouteByStep(step);
    currentLocationPointer->SetActive(point && HoldsLocation(point->location()));
}

engine::Vector2 BunchButtonManager::PanelSize(engine::Rect box, float aspect) {
    // Guards the divisions below; a flat box or an unusable aspect gives the box's own size.
    if (box.height <= 0 || aspect <= 0) return box.size();
    // The box only ever grows. One of 200 by 100 has the aspect 2: asked for 3 it becomes 300 by
    // 100, asked for 1 it becomes 200 by 200.
    if (aspect > box.width / box.height) return {aspect * box.height, box.height};
    return {box.width, box.width / aspect};
}

engine::Rect BunchButtonManager::BoxAround(const std::vector<engine::Rect>& rects, float margin) {
    if (rects.empty()) return {};
    float left = rects[0].xMin(), bottom = rects[0].yMin(), right = rects[0].xMax(), top = rects[0].yMax();
    for (const auto& r : rects) {
        left = std::min(left, r.xMin());
        bottom = std::min(bottom, r.yMin());
        right = std::max(right, r.xMax());
        top = std::max(top, r.yMax());
    }
    // The margin counts twice in width and height. Corners (0, 0) to (30, 15) with margin 2 give
    // the origin (-2, -2) and the size 34 by 19.
    return {left - margin, bottom - margin, right - left + 2 * margin, top - bottom + 2 * margin};
}

void BunchButtonManager::OpenBunch() {
    auto* zoom = parent ? parent->GetComponent<MapZoom>() : gameObject()->GetComponentInParent<MapZoom>();
    auto* panel = bunchPanel ? bunchPanel->GetComponent<BunchPanelManager>() : nullptr;
    if (!zoom || !panel) {
        Debuger::LogWarning("VORTANE BunchButtonManager : " + gameObject()->name() +
                            " needs a map (MapZoom) and a bunch panel (BunchPanelManager)");
        return;
    }
    auto* own = gameObject()->rectTransform();
    // The current scale is passed on, so only the map's position is asked to change. This happens
    // even when no button turns out to be visible and the panel stays shut.
    zoom->CentreOn(zoom->MapPoint(*own), zoom->currentScale);
    std::vector<GameObject*> shown;
    std::vector<engine::Rect> rects;
    for (auto& button : itemsButtonsList) {
        auto* level = button ? button->GetComponent<SelectLevel>() : nullptr;
        // A button without a SelectLevel counts as visible. Hidden ones are left out here so that
        // the box does not stretch to places where nothing will appear.
        if (!button || (level && level->levelIsHidden)) continue;
        shown.push_back(button.Get());
        rects.push_back(zoom->MapRect(*button->rectTransform()));
    }
    // The margin below is taken from the first rectangle, so at least one is needed.
    if (shown.empty()) return;
    // A first button 80 units wide leaves 20 units free on each side.
    const engine::Rect box = BoxAround(rects, rects.front().width / 4);
    const engine::Rect ownRect = own->rect();
    const engine::Vector2 size = PanelSize(box, ownRect.height > 0 ? ownRect.width / ownRect.height : 1);
    const engine::Vector2 centre = box.center();
    auto* picture = gameObject()->GetComponent<engine::Image>();
    // The panel is switched on before SetBunch starts its fade routines on it.
    bunchPanel->SetActive(true);
    panel->SetBunch(shown, picture ? picture->sprite : nullptr, size.x, size.y, centre.x, centre.y);
}

} // namespace game
