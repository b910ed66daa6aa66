#pragma once
// The demo's Workshop as a player meets it on a phone-sized screen: frames stepped one at a time
// and taps through the event system on an object's middle.
#include "engine/core/game_object.h"
#include "engine/core/rect_transform.h"
#include "engine/events/input_state.h"
#include "engine/graphics/screen_size.h"
#include "harness/engine_harness.h"

#include <gtest/gtest.h>
#include <string>

namespace ui_test {

class WorkshopFixture : public ::testing::Test {
public:
    testing_support::EngineHarness h{testing_support::DemoContent()};

    WorkshopFixture() {
        engine::ScreenSize::Set(2340, 1080, 400);
        engine::InputState::Current() = engine::InputState{};
    }
    ~WorkshopFixture() override {
        engine::ScreenSize::Set(800, 600, 96);
        engine::InputState::Current() = engine::InputState{};
    }

    void Frame() {
        h.Step();
        engine::InputState::Current().BeginFrame();
    }
    // A press and a release of the left mouse button on the object's middle, a frame each.
    void Tap(const engine::GameObject* object) {
        const engine::Rect r = object->rectTransform()->WorldBounds();
        auto& in = engine::InputState::Current();
        in.mousePosition = r.center();
        in.mouseDown[0] = in.mouseHeld[0] = true;
        Frame();
        in.mouseUp[0] = true;
        in.mouseHeld[0] = false;
        Frame();
    }
    static engine::GameObject* Hud(const std::string& path) {
        return engine::GameObject::Find("GUIPanelCanvas/GuiPanel/" + path);
    }
};

} // namespace ui_test
