#include "rules/alpha_target.h"

#include "engine/base/run_state.h"
#include "engine/core/game_object.h"
#include "engine/graphics/canvas_group.h"
#include "engine/graphics/graphic.h"
#include "engine/graphics/image.h"

#include <algorithm>

namespace game {

namespace {
// A picture is read even without a sprite, but only a picture with one is faded; the
// particle emitter's backend is added by the emitter's part of the game.
AlphaTarget::Backend PictureBackend() {
    return {"picture",
            [](engine::GameObject* o) -> std::optional<float> {
                auto* image = o->GetComponent<engine::Image>();
                return image ? std::optional<float>(image->color.a) : std::nullopt;
            },
            [](engine::GameObject* o, float a) {
                auto* image = o->GetComponent<engine::Image>();
                if (!image || !image->sprite) return false;
                image->color.a = a;
                return true;
            },
            {}};
}

// Objects without a picture: a canvas group fades a whole panel, a text its letters.
AlphaTarget::Backend CanvasGroupBackend() {
    return {"canvas group",
            [](engine::GameObject* o) -> std::optional<float> {
                auto* group = o->GetComponent<engine::CanvasGroup>();
                return group ? std::optional<float>(group->alpha) : std::nullopt;
            },
            [](engine::GameObject* o, float a) {
                auto* group = o->GetComponent<engine::CanvasGroup>();
                if (!group) return false;
                group->alpha = a;
                return true;
            },
            {}};
}

engine::Graphic* NonPictureGraphic(engine::GameObject* o) {
    for (auto* g : o->GetComponents<engine::Graphic>())
        if (!dynamic_cast<engine::Image*>(g)) return g;
    return nullptr;
}

AlphaTarget::Backend GraphicBackend() {
    return {"graphic",
            [](engine::GameObject* o) -> std::optional<float> {
                auto* g = NonPictureGraphic(o);
                return g ? std::optional<float>(g->color.a) : std::nullopt;
            },
            [](engine::GameObject* o, float a) {
                auto* g = NonPictureGraphic(o);
                if (!g) return false;
                g->color.a = a;
                return true;
            },
            {}};
}

// Each run starts with the picture, canvas group and graphic backends; what a part adds ends
// with its run.
struct RunBackends {
    std::vector<AlphaTarget::Backend> list{PictureBackend(), CanvasGroupBackend(), GraphicBackend()};
};

std::vector<AlphaTarget::Backend>& Backends() {
    return engine::Run<RunBackends>().list;
}
} // namespace

float AlphaTarget::Read() const {
    if (!item_) return 0;
    for (const auto& b : Backends())
        if (b.read)
            if (auto a = b.read(item_)) return *a;
    return 0;
}

bool AlphaTarget::Write(float alpha) const {
    if (!item_) return false;
    for (const auto& b : Backends())
        if (b.write && b.write(item_, alpha)) return true;
    return false;
}

void AlphaTarget::Enable(bool on) const {
    if (!item_) return;
    for (const auto& b : Backends())
        if (b.enable) b.enable(item_, on);
}

void AlphaTarget::AddBackend(Backend backend) {
    RemoveBackend(backend.name);
    auto& list = Backends();
    // New kinds (the particle emitter) rank after the picture and before groups and texts.
    auto at = list.begin();
    if (at != list.end() && at->name == "picture") ++at;
    list.insert(at, std::move(backend));
}

void AlphaTarget::RemoveBackend(const std::string& name) {
    auto& list = Backends();
    list.erase(std::remove_if(list.begin(), list.end(), [&](const Backend& b) { return b.name == name; }),
               list.end());
}

} // namespace game
