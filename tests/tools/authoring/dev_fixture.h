#pragma once
// A development session on a copy of the demo: the Workshop loaded from a temporary content
// folder the test may edit, the dev tools installed, a mouse the test taps with.
#include "harness/engine_harness.h"

#include "engine/core/game_object.h"
#include "engine/events/input_state.h"
#include "engine/graphics/screen_size.h"
#include "tools/autoplay_tap_points.h"
#include "tools/dev_tools.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <sstream>

namespace tools_test {

class DevFixture : public ::testing::Test {
protected:
    testing_support::TempDir content;
    std::unique_ptr<testing_support::EngineHarness> h;

    DevFixture() {
        std::filesystem::copy(testing_support::DemoContent(), content.path(),
                              std::filesystem::copy_options::recursive);
        engine::ScreenSize::Set(1280, 720, 96);
        engine::InputState::Current() = engine::InputState{};
        h = std::make_unique<testing_support::EngineHarness>(content.path());
    }
    ~DevFixture() override { engine::InputState::Current() = engine::InputState{}; }

    // The Workshop with the dev tools, a few frames in.
    engine::GameObject* StartWorkshop() {
        EXPECT_TRUE(h->LoadScene("Workshop")) << h->Problems();
        engine::GameObject* tools = game::DevTools::Install();
        h->Step(5);
        return tools;
    }

    std::string Read(const std::string& relative) const {
        std::ifstream in(content.path() / relative);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // Replaces `from` by `to` in a content file and moves its modification time on, as an
    // editor's save does (a second later than the file said, whatever the clock's grain).
    void Edit(const std::string& relative, const std::string& from, const std::string& to) {
        std::string text = Read(relative);
        const size_t at = text.find(from);
        ASSERT_NE(at, std::string::npos) << relative << " has no \"" << from << "\"";
        text.replace(at, from.size(), to);
        const auto file = content.path() / relative;
        const auto before = std::filesystem::last_write_time(file);
        std::ofstream(file, std::ios::binary) << text;
        std::filesystem::last_write_time(file, before + std::chrono::seconds(1));
    }

    // A press and a release of the left mouse button on the object, where a player would tap it.
    void Tap(const char* path) {
        engine::GameObject* object = engine::GameObject::Find(path);
        ASSERT_NE(object, nullptr) << path;
        auto point = game::AutoplayTapPoints::Point(object);
        ASSERT_TRUE(point) << path << " shows no point to tap";
        auto& in = engine::InputState::Current();
        in.mousePosition = *point;
        in.mouseDown[0] = in.mouseHeld[0] = true;
        Frame();
        in.mouseUp[0] = true;
        in.mouseHeld[0] = false;
        Frame();
    }
    void PressKey(const char* key) {
        engine::InputState::Current().keysDown.insert(key);
        Frame();
    }
    void Frame() {
        h->Step();
        engine::InputState::Current().BeginFrame();
    }
};

} // namespace tools_test
