/*
 * Builds one persistent object that carries the development tools, with its own canvas above the
 * game. AttachTo adds a start hook to the host, and the hook calls Install only when the engine's
 * configuration is a development one.
 */
#include "tools/dev_tools.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/rect_transform.h"
#include "engine/core/registry.h"
#include "engine/graphics/canvas.h"
#include "engine/graphics/text.h"
#include "engine/host/host.h"
#include "tools/dev_error_panel.h"
#include "tools/dev_outline_graphic.h"
#include "tools/dev_overlay.h"
#include "tools/dev_reloader.h"
#include "tools/tools_types.h"

namespace game {

using engine::GameObject;

namespace {

GameObject* Child(GameObject* parent, const char* name) {
    GameObject* child = GameObject::Create(name, parent);
    child->rectTransform()->Stretch();
    return child;
}

void MakeErrorPanel(GameObject* root) {
    GameObject* errors = GameObject::Create("Errors", root);
    engine::RectTransform* rt = errors->rectTransform();
    // The upper-left corner, across most of the width.
    rt->anchorMin = {0, 1};
    // The anchors span 0 to 0.8 of the width and sizeDelta adds nothing to it, so a parent 1000
    // wide gives a text 800 wide.
    rt->anchorMax = {0.8f, 1};
    rt->pivot = {0, 1};
    rt->sizeDelta = {0, 160};
    rt->anchoredPosition = {8, -8};
    auto* text = errors->AddComponent<engine::Text>();
    text->fontSize = 13;
    text->color = {1, 0.4f, 0.35f, 1};
    text->raycastTarget = false;
    errors->SetActive(false);
    // The panel sits on the root, not on the text's object: it switches that object off when empty
    // and must itself keep running.
    root->AddComponent<DevErrorPanel>()->text = text;
}

void MakeOverlay(GameObject* root) {
    auto* overlay = root->AddComponent<DevOverlay>();
    overlay->outlines = Child(root, "Outlines")->AddComponent<DevOutlineGraphic>();
    overlay->labels = Child(root, "Labels");
    overlay->SetShown(false);
}

} // namespace

GameObject* DevTools::Install() {
    // Looked up by name, so a second call returns the first object instead of adding a second set
    // of tools.
    if (GameObject* existing = GameObject::Find(objectName)) return existing;
    // The tools' component types are registered before any of them is added below.
    RegisterToolsTypes(engine::ComponentRegistry::Get());
    GameObject* root = GameObject::Create(objectName);
    engine::DontDestroyOnLoad(root);
    root->AddComponent<engine::Canvas>()->sortingOrder = sortingOrder;
    MakeErrorPanel(root);
    MakeOverlay(root);
    root->AddComponent<DevReloader>();
    return root;
}

void DevTools::AttachTo(engine::Host& host) {
    host.AddStartHook([](engine::Engine& engine) {
        if (engine.config().development) Install();
    });
}

} // namespace game
