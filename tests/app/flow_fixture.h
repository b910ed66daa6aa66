#pragma once
// The scene flow's game: six locations A..F (level numbers 2..7) between the menu and the
// loading screen (8), nine scenes in all, each with a level file whose folder is its name.
#include "app_fixture.h"
#include "flow_fakes.h"

#include "app/tags_manager.h"

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/events/input_state.h"

#include <string>
#include <vector>

namespace app_test {

struct FlowFixture : AppFixture {
    static inline const std::vector<std::string> locations{"A", "B", "C", "D", "E", "F"};

    void SetUp() override {
        AppFixture::SetUp();
        Scenes(locations);
        std::string map = R"(<gamemap><map skip_map="false"/>)";
        for (auto& name : locations)
            map += "<location name=\"" + name + "\"/>";
        GameMap(map + "</gamemap>");
        for (auto& name : locations)
            SceneLevel(name, R"(game_type="list")");
    }
    void TearDown() override {
        engine::InputState::Current().BeginFrame();
        AppFixture::TearDown();
    }

    // Replaces the scene file of `name` with these objects.
    void Scene(const std::string& name, const std::string& objects) {
        h.WriteContent("Scenes/" + name + ".xml", "<scene name=\"" + name + "\">" + objects + "</scene>");
    }
    static game::AppController& App() { return *game::AppController::Instance.Get(); }
    void Request(int level, const std::string& location = "", bool skipPromo = false) {
        App().MoveToLevel(level, false, location, skipPromo);
    }
    // Past the moment the load waits for its indicator, and the load itself.
    void Settle() { h.StepSeconds(0.3); }
    std::string ActiveScene() { return h.engine().scenes().GetActiveScene().name(); }

    // Gives a feature tag another value (the tags answer their defaults only).
    static void SetTag(const std::string& key, const std::string& value) {
        auto* tags = App().GetTAGsManager();
        tags->FillDefaultValues();
        for (auto& [k, v] : tags->defaultValues)
            if (k == key) v = value;
    }

    template <class T> static T* Find(const char* path) {
        auto* object = engine::GameObject::Find(path);
        return object ? object->GetComponent<T>() : nullptr;
    }
};

} // namespace app_test
