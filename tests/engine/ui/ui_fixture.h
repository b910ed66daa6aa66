/*
 * Gives each test an engine with the shared screen size and input put back to a known state, and
 * clears the current texture, mask and font providers afterwards so none reaches the next test. A
 * test usually loads a scene, looks up objects by path and then drives the mouse. The mouse
 * helpers write the input first and then run a frame, so the engine sees the change in that same
 * frame.
 */
#pragma once
// A small interface world for the tests: an 800 x 600 screen, a scene from XML, and a
// mouse the test moves, presses and releases one frame at a time.
#include "engine/core/game_object.h"
#include "engine/core/rect_transform.h"
#include "engine/events/input_state.h"
#include "engine/graphics/alpha_mask.h"
#include "engine/graphics/font_metrics.h"
#include "engine/graphics/screen_size.h"
#include "engine/graphics/texture_info.h"
#include "harness/engine_harness.h"

#include <gtest/gtest.h>
#include <string>

namespace ui_test {

struct UiTest : ::testing::Test {
    testing_support::EngineHarness h;

    UiTest() {
        engine::ScreenSize::Set(800, 600, 96);
        engine::InputState::Current() = engine::InputState{};
    }
    ~UiTest() override {
        engine::TextureInfo::SetCurrent(nullptr);
        engine::AlphaMask::SetCurrent(nullptr);
        engine::FontMetrics::SetCurrent(nullptr);
        engine::InputState::Current() = engine::InputState{};
    }

    // A failed ASSERT leaves only this function; the calling test or SetUp carries on.
    void Load(const std::string& sceneXml) {
        h.WriteBuildList({"Main"});
        h.WriteContent("Scenes/Main.xml", sceneXml);
        ASSERT_TRUE(h.LoadScene("Main")) << h.Problems();
        ASSERT_EQ(h.Problems(), "");
    }

    // A wrong path is recorded as a failure and gives null, which Rt passes on.
    static engine::GameObject* Obj(const char* path) {
        auto* o = engine::GameObject::Find(path);
        EXPECT_NE(o, nullptr) << path;
        return o;
    }
    static engine::RectTransform* Rt(const char* path) {
        auto* o = Obj(path);
        return o ? o->rectTransform() : nullptr;
    }

    // The step must come first: it uses the input the test has just set, before BeginFrame
    // prepares the next frame.
    void Frame() {
        h.Step();
        engine::InputState::Current().BeginFrame();
    }
    void MoveMouse(engine::Vector2 p) {
        engine::InputState::Current().mousePosition = p;
        Frame();
    }
    void Press(engine::Vector2 p) {
        auto& in = engine::InputState::Current();
        in.mousePosition = p;
        in.mouseDown[0] = in.mouseHeld[0] = true;
        Frame();
    }
    void Release(engine::Vector2 p) {
        auto& in = engine::InputState::Current();
        in.mousePosition = p;
        in.mouseUp[0] = true;
        in.mouseHeld[0] = false;
        Frame();
    }
    void Tap(engine::Vector2 p) {
        Press(p);
        Release(p);
    }
};

} // namespace ui_test
