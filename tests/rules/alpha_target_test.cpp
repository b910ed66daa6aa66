// What a rule fade changes on each kind of object: a picture with a sprite, a canvas group,
// a text; a picture without a sprite is read but left as it is.
#include "engine/core/game_object.h"
#include "engine/graphics/canvas_group.h"
#include "engine/graphics/graphic.h"
#include "engine/graphics/image.h"
#include "harness/engine_harness.h"
#include "rules/alpha_target.h"

#include <gtest/gtest.h>

namespace {

using engine::GameObject;

// Every object carries a different mix of components, so each assertion shows which component a
// read or a write reached.
TEST(AlphaTarget, PictureGroupAndGraphic) {
    testing_support::EngineHarness h;
    auto* picture = GameObject::Create("picture");
    auto* image = picture->AddComponent<engine::Image>();
    image->sprite = engine::Sprite::Create("Images/Test/cup", engine::Rect(0, 0, 8, 8));
    image->color.a = 0.75f;

    // This object has both an image without a sprite and a canvas group, which separates the two
    // directions: Read still returns the image's 0.5, while Write skips the image and puts 0.1 on
    // the group. The image's alpha is checked after the write because a true result alone doesn't
    // say where the value went.
    auto* bare = GameObject::Create("bare");
    auto* bareImage = bare->AddComponent<engine::Image>();
    bareImage->color.a = 0.5f;
    auto* bareGroup = bare->AddComponent<engine::CanvasGroup>();

    auto* panel = GameObject::Create("panel");
    auto* group = panel->AddComponent<engine::CanvasGroup>();

    auto* label = GameObject::Create("label");
    auto* text = label->AddComponent<engine::Graphic>();

    // With no component that holds an alpha, Read falls back to 0 and Write reports false, so a
    // caller can tell that nothing was changed.
    auto* empty = GameObject::Create("empty");

    EXPECT_FLOAT_EQ(game::AlphaTarget(picture).Read(), 0.75f);
    EXPECT_TRUE(game::AlphaTarget(picture).Write(0.25f));
    EXPECT_FLOAT_EQ(image->color.a, 0.25f);

    EXPECT_FLOAT_EQ(game::AlphaTarget(bare).Read(), 0.5f) << "the picture is read even without a sprite";
    EXPECT_TRUE(game::AlphaTarget(bare).Write(0.1f));
    EXPECT_FLOAT_EQ(bareImage->color.a, 0.5f) << "but not faded";
    EXPECT_FLOAT_EQ(bareGroup->alpha, 0.1f);

    EXPECT_TRUE(game::AlphaTarget(panel).Write(0.3f));
    EXPECT_FLOAT_EQ(group->alpha, 0.3f);
    EXPECT_TRUE(game::AlphaTarget(label).Write(0.6f));
    EXPECT_FLOAT_EQ(text->color.a, 0.6f);

    EXPECT_FLOAT_EQ(game::AlphaTarget(empty).Read(), 0);
    EXPECT_FALSE(game::AlphaTarget(empty).Write(1));
}

} // namespace
