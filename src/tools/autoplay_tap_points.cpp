/*
 * Turns an object's picture into a screen position that a tap can use. Point takes candidate
 * positions in the picture's local space, drops those where the picture does not show, projects
 * the rest to the screen and keeps those whose topmost raycast hit belongs to the object. Nothing
 * is stored between calls, so a caller that wants another position asks again with a higher skip.
 */
#include "tools/autoplay_tap_points.h"

#include "engine/core/game_object.h"
#include "engine/core/rect_transform.h"
#include "engine/events/event_system.h"
#include "engine/graphics/image.h"
#include "engine/graphics/rect_transform_utility.h"
#include "engine/platform/screen.h"

#include <algorithm>

namespace game {

using engine::GameObject;
using engine::Vector2;

namespace {

const engine::Image* PictureOf(const GameObject* object) {
    auto* image = object ? object->GetComponent<engine::Image>() : nullptr;
    return image && image->enabled() ? image : nullptr;
}

// The upper bounds are exclusive: on a screen 800 wide, x = 799.5 passes and x = 800 does not.
bool OnScreen(Vector2 p) {
    return p.x >= 0 && p.y >= 0 && p.x < static_cast<float>(engine::Screen::width()) &&
           p.y < static_cast<float>(engine::Screen::height());
}

bool Shows(const engine::Image& image, Vector2 local) {
    if (!image.AlphaHitTestPasses(local)) return false;
    // Where no alpha can be had for the point, it counts as opaque, so the hit test alone decides.
    return image.AlphaAtLocalPoint(local).value_or(1.0f) >= AutoplayTapPoints::visibleAlpha;
}

bool IsSelfOrChild(const GameObject* object, const GameObject* hit) {
    // Climbs from the hit towards the root, so a hit on a child counts for the object and a hit on
    // its parent does not. A null hit gives false.
    for (const GameObject* o = hit; o; o = o->parent())
        if (o == object) return true;
    return false;
}

} // namespace

bool AutoplayTapPoints::Visible(const GameObject* object) {
    const engine::Image* image = PictureOf(object);
    // The image test has to come first: PictureOf gives null for a null object, which keeps object
    // from being dereferenced.
    return image && object->activeInHierarchy() && image->finalColor().a >= visibleAlpha;
}

bool AutoplayTapPoints::Reaches(const GameObject* object, Vector2 screen) {
    auto hits = engine::EventSystem::RaycastAll(screen);
    return !hits.empty() && IsSelfOrChild(object, hits.front().gameObject.Get());
}

std::optional<Vector2> AutoplayTapPoints::Point(const GameObject* object, int skip) {
    if (!Visible(object)) return std::nullopt;
    const engine::Image* image = PictureOf(object);
    const engine::Camera* camera = image->canvasCamera();
    for (Vector2 local : Samples(image->drawRect())) {
        if (!Shows(*image, local)) continue;
        const Vector2 world = object->rectTransform()->TransformPoint(local);
        const Vector2 screen = engine::RectTransformUtility::WorldToScreenPoint(camera, world);
        if (!OnScreen(screen) || !Reaches(object, screen)) continue;
        // Counts down on usable points alone: with skip = 2, two points that passed every test are
        // left out and the third is returned.
        if (skip-- == 0) return screen;
    }
    return std::nullopt;
}

std::vector<Vector2> AutoplayTapPoints::Samples(const engine::Rect& local) {
    std::vector<Vector2> points;
    if (local.width <= 0 || local.height <= 0) return points;
    const Vector2 middle = local.center();
    points.push_back(middle);
    // Samples sit at cell centres, not on the edge: a width of 90 from x = 0 gives 5, 15 and so on
    // up to 85.
    for (int i = 0; i < gridSteps; ++i)
        for (int j = 0; j < gridSteps; ++j)
            points.push_back({local.x + local.width * (static_cast<float>(i) + 0.5f) / gridSteps,
                              local.y + local.height * (static_cast<float>(j) + 0.5f) / gridSteps});
    // Starting at begin() + 1 holds the middle in front. The stable sort leaves points at equal
    // distance in grid order, so a given skip picks the same point for the same layout.
    std::stable_sort(points.begin() + 1, points.end(), [middle](Vector2 a, Vector2 b) {
        return Vector2::Distance(a, middle) < Vector2::Distance(b, middle);
    });
    return points;
}

} // namespace game
