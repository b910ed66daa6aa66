#pragma once
// A find location for the tests of background taps: the play fixture's Kitchen with objects
// placed in screen pixels (an 800 x 600 screen, the level canvas 1:1 with it), real pictures
// decoded by the renderer's texture cache, an event system, and a mouse the test taps with.
// Pictures, each 40 x 40 pixels:
//   "corner": opaque except its upper-right 12 x 12 pixels, which are transparent;
//   "solid":  opaque everywhere.
#include "play_fixture.h"

#include "engine/events/input_state.h"
#include "engine/graphics/screen_size.h"
#include "engine/render/texture_cache.h"
#include "play/back_catcher.h"

#include <SDL.h>
#include <SDL_image.h>
#include <memory>

namespace play_test {

struct TapItem {
    std::string name;
    engine::Rect place; // lower-left corner and size in screen pixels
    // "corner" or "solid"; "" for a picture without an alpha hit test (no raycast mask).
    std::string picture = "corner";
};

class TapFixture : public PlayFixture {
public:
    static constexpr int pictureSize = 40;
    static constexpr int cornerSize = 12;

    std::unique_ptr<engine::TextureCache> textures;
    // Components the "EventSystem" object carries besides its EventSystem.
    std::string eventSystemExtras;

    TapFixture() {
        engine::ScreenSize::Set(800, 600, 320);
        engine::InputState::Current() = engine::InputState{};
    }
    ~TapFixture() override {
        textures.reset();
        engine::ScreenSize::Set(800, 600, 96);
        engine::InputState::Current() = engine::InputState{};
    }

    // Enters the location with these objects (all chosen for this play unless `spare`, which
    // are in the scene but not asked for) and builds the play.
    game::GameLogicFind& PlayTaps(const std::vector<TapItem>& items, const std::vector<TapItem>& spare = {},
                                  const std::string& extraObjects = "") {
        Location loc;
        loc.items = {};
        std::string chosen;
        for (const auto& item : items)
            chosen += (chosen.empty() ? "" : " ") + item.name;
        loc.logic = "firstElements=\"" + Refs(chosen) + "\"";
        loc.level = "itemScore=\"100\" items_to_find=\"" + std::to_string(items.size()) + "\"";
        Write(loc);
        WritePicture("corner", true);
        WritePicture("solid", false);
        std::string objects;
        for (const auto& item : items)
            objects += ItemXml(item);
        for (const auto& item : spare)
            objects += ItemXml(item);
        h.WriteContent("Scenes/Kitchen.xml", WithObjects(KitchenScene(loc), objects, extraObjects));
        textures = std::make_unique<engine::TextureCache>();

        EXPECT_TRUE(h.LoadScene("PreMenu")) << h.Problems();
        h.Step();
        game::Debuger::EnableLog() = true;
        EXPECT_TRUE(h.LoadScene("Kitchen")) << h.Problems();
        auto* logic = game::GameLogicFind::Instance.Get();
        if (!logic) throw std::runtime_error("no find logic: " + h.Problems());
        logic->InitGameLogic();
        h.Step();
        return *logic;
    }

    // A press and a release of the left mouse button at a screen point, a frame each.
    void Tap(engine::Vector2 screen) {
        auto& in = engine::InputState::Current();
        in.mousePosition = screen;
        in.mouseDown[0] = in.mouseHeld[0] = true;
        Frame();
        in.mouseUp[0] = true;
        in.mouseHeld[0] = false;
        Frame();
    }
    void MoveMouse(engine::Vector2 screen) {
        engine::InputState::Current().mousePosition = screen;
        Frame();
    }
    void Frame() {
        h.Step();
        engine::InputState::Current().BeginFrame();
    }

    // Log lines (warnings included) that contain `text`.
    int LogCount(const std::string& text) {
        int n = 0;
        for (auto& line : h.log().Lines())
            if (line.text.find(text) != std::string::npos) ++n;
        return n;
    }

private:
    static std::string ItemXml(const TapItem& item) {
        std::ostringstream o;
        const auto& p = item.place;
        // Anchored at the lower-left corner with the pivot in the middle, so the catcher's
        // measures go through the pivot.
        o << "      <object name=\"" << item.name << "\" tag=\"Items\"><RectTransform anchorMin=\"0 0\" "
          << "anchorMax=\"0 0\" anchoredPosition=\"" << p.x + p.width / 2 << " " << p.y + p.height / 2
          << "\" sizeDelta=\"" << p.width << " " << p.height << "\"/><Image";
        if (!item.picture.empty())
            o << " sprite=\"Images/Kitchen/" << item.picture << "\" alphaHitTestMinimumThreshold=\"0.1\"";
        o << "/><Button transition=\"None\" onClick=\"LevelCanvas/BackgroundArt/" << item.name
          << ":PickItem.Pick\"/><PickItem itemName=\"" << item.name << "\" type=\"active\"/></object>\n";
        return o.str();
    }

    // The play fixture's Kitchen with these objects on the background and more at the root.
    std::string WithObjects(std::string scene, const std::string& items, const std::string& roots) const {
        const std::string art = "<object name=\"BackgroundArt\">";
        size_t at = scene.find('\n', scene.find(art));
        size_t end = scene.rfind("</scene>");
        if (scene.find(art) == std::string::npos || at == std::string::npos || end == std::string::npos)
            throw std::runtime_error("the play fixture's Kitchen changed its shape");
        scene.insert(end, "  <object name=\"EventSystem\"><EventSystem/>" + eventSystemExtras +
                              "</object>\n" + roots);
        scene.insert(at + 1, items);
        return scene;
    }

    void WritePicture(const std::string& name, bool transparentCorner) const {
        SDL_Surface* s =
            SDL_CreateRGBSurfaceWithFormat(0, pictureSize, pictureSize, 32, SDL_PIXELFORMAT_RGBA32);
        ASSERT_NE(s, nullptr) << SDL_GetError();
        for (int row = 0; row < pictureSize; ++row) {
            auto* pixels = static_cast<Uint8*>(s->pixels) + row * s->pitch;
            for (int x = 0; x < pictureSize; ++x) {
                // Rows run from the top: the upper-right corner is the first rows' last columns.
                const bool clear = transparentCorner && row < cornerSize && x >= pictureSize - cornerSize;
                Uint8* px = pixels + x * 4;
                px[0] = 200;
                px[1] = 120;
                px[2] = 40;
                px[3] = clear ? 0 : 255;
            }
        }
        const auto file = h.contentDir() / "Resources/Images/Kitchen" / (name + ".png");
        std::filesystem::create_directories(file.parent_path());
        EXPECT_EQ(IMG_SavePNG(s, file.string().c_str()), 0) << IMG_GetError();
        SDL_FreeSurface(s);
    }
};

} // namespace play_test
