#pragma once
// A play scene with a rule dispatcher and animated objects on a canvas: each test writes the
// animation file and the objects, loads the scene and steps frames (one 0.015 s step of the
// animations a frame at 60 frames a second).
#include "app/debuger.h"
#include "engine/core/game_object.h"
#include "engine/core/rect_transform.h"
#include "engine/core/scene_manager.h"
#include "engine/graphics/image.h"
#include "engine/graphics/texture_info.h"
#include "harness/engine_harness.h"
#include "objects/animated_item_controller.h"
#include "rules/game_play_manager.h"

#include <gtest/gtest.h>
#include <string>

namespace objects_test {

struct KeypointFixture : ::testing::Test {
    engine::FakeTextureInfo textures;
    testing_support::EngineHarness h;

    KeypointFixture() {
        game::Debuger::EnableLog() = true;
        textures.sizes["Images/Scripts/first"] = {64, 64};
        textures.sizes["Images/Scripts/second"] = {64, 64};
        engine::TextureInfo::SetCurrent(&textures);
        h.WriteBuildList({"PreMenu", "MainMenu", "Street", "LoadScreen"});
        for (const char* name : {"PreMenu", "MainMenu", "LoadScreen"})
            h.WriteContent(std::string("Scenes/") + name + ".xml",
                           std::string("<scene name=\"") + name + "\"/>");
    }
    ~KeypointFixture() override { engine::TextureInfo::SetCurrent(nullptr); }

    // The animation file Images/Anim/walk with these `object` elements.
    void Animation(const std::string& objects) {
        h.WriteContent("Resources/Images/Anim/walk.xml", "<animation>" + objects + "</animation>");
    }
    // The scene Street: a dispatcher, and these objects on a canvas.
    void Street(const std::string& objects) {
        h.WriteContent("Scenes/Street.xml", R"(<scene name="Street">
  <object name="GameController"><GamePlayManager/></object>
  <object name="Canvas"><Canvas/>)" + objects + "</object></scene>");
    }
    // An object with a picture animated by object element `index` of the file.
    static std::string Animated(const std::string& name, const std::string& extra = "", int index = 0) {
        return "<object name=\"" + name + R"("><RectTransform sizeDelta="64 64"/>
  <Image sprite="Images/Scripts/first"/>
  <AnimatedItemController xmlPath="Images/Anim/walk" isLooped="false" objectIndex=")" +
               std::to_string(index) + "\" " + extra + "/></object>";
    }
    void Rules(const std::string& body) {
        h.WriteContent("Resources/Images/Map/gameplay.xml", "<gameplay>" + body + "</gameplay>");
    }
    void Load() { ASSERT_TRUE(h.LoadScene("Street")) << h.Problems(); }
    static engine::GameObject* Obj(const std::string& name) { return engine::GameObject::Find(name); }
    static game::AnimatedItemController& Anim(const std::string& name) {
        return *Obj(name)->GetComponent<game::AnimatedItemController>();
    }
    static engine::RectTransform& Rect(const std::string& name) { return *Obj(name)->rectTransform(); }
    static float Alpha(const std::string& name) { return Obj(name)->GetComponent<engine::Image>()->color.a; }
    static std::string SpriteName(const std::string& name) {
        auto& sprite = Obj(name)->GetComponent<engine::Image>()->sprite;
        return sprite ? sprite->texturePath : "";
    }
    static bool Flag(const std::string& name) { return game::GamePlayManager::Instance->isFlag(name); }
};

} // namespace objects_test
