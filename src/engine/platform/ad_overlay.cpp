/*
 * Puts a captioned full-screen panel on its own canvas and reports back when its time is up. Show
 * creates the object, hands it the callback and the duration, and has Build make the canvas, panel
 * and text. From then on Update watches the real-time clock until it removes the object and runs
 * the callback.
 */
#include "engine/platform/ad_overlay.h"

#include "engine/base/time.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/rect_transform.h"
#include "engine/graphics/canvas.h"
#include "engine/graphics/canvas_scaler.h"
#include "engine/graphics/image.h"
#include "engine/graphics/text.h"

namespace engine {

namespace {
constexpr int kOverlayOrder = 30000; // above every canvas of the game
} // namespace

void AdOverlay::Show(const std::string& caption, float seconds, std::function<void()> done) {
    if (!Engine::Current()) {
        if (done) done();
        return;
    }
    GameObject* root = GameObject::Create("AdOverlay");
    DontDestroyOnLoad(root);
    auto* overlay = root->AddComponent<AdOverlay>();
    overlay->done_ = std::move(done);
    overlay->seconds_ = seconds;
    overlay->Build(caption);
}

void AdOverlay::Build(const std::string& caption) {
    auto* canvas = gameObject()->AddComponent<Canvas>();
    canvas->sortingOrder = kOverlayOrder;
    gameObject()->AddComponent<CanvasScaler>();
    GameObject* panel = GameObject::Create("Panel", gameObject());
    panel->rectTransform()->Stretch();
    // The panel catches every tap while the advert is up.
    panel->AddComponent<Image>()->color = Color(0.16f, 0.11f, 0.07f, 0.92f);
    GameObject* label = GameObject::Create("Caption", panel);
    label->rectTransform()->Stretch();
    auto* text = label->AddComponent<Text>();
    text->text = caption + "\n(stand-in)";
    text->fontSize = 28;
    text->alignment = TextAnchor::MiddleCenter;
    text->color = Color(0.94f, 0.86f, 0.66f, 1);
    // The label lets taps through to the panel behind it.
    text->raycastTarget = false;
}

void AdOverlay::Update() {
    const double now = Time::realtimeSinceStartup();
    // Negative means not timed yet: the countdown starts at the first Update, not in Show.
    if (shownAt_ < 0) shownAt_ = now;
    if (now - shownAt_ < seconds_) return;
    // The callback moves to a local and the member is emptied, so it can run only once and doesn't
    // depend on this component after Destroy.
    auto done = std::move(done_);
    done_ = nullptr;
    Destroy(gameObject());
    if (done) done();
}

} // namespace engine
