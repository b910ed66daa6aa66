/*
 * Builds a small scene around one TextPanelWorker and leaves it initialised, ready for a test to
 * add words. Build writes the templates, the level and the scene into the harness's content, loads
 * the scene, sets the screen parameters and sprites on the live objects, and only then starts the
 * panel. A test then works on the panel directly, changes its width with Resize, and reads the
 * layout back through Element, Position and DelimiterXs. Build has to come first, since the panel
 * pointer is null until then.
 */
#pragma once
// A task panel of a chosen size on its own: word, picture and delimiter templates, the screen
// parameters (words at size 20, so that with the fixed test font every letter is 10 wide and
// "WMW" 30), and optionally a find logic and findable objects with contour pictures.
#include "app/gui_parameters.h"
#include "engine/core/game_object.h"
#include "engine/core/rect_transform.h"
#include "engine/graphics/image.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/text.h"
#include "engine/widgets/button.h"
#include "harness/engine_harness.h"
#include "play/task_object_script.h"
#include "play/text_panel_worker.h"
#include "stand_ins.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace play_test {

struct PanelScene {
    float width = 400;
    float height = 40;
    bool findLogic = false;
    // Takes effect only together with findLogic, because Build writes it as an attribute of the
    // logic object.
    bool pictures = false;
    // Copied into GUIParameters as stringsCount, the number of lines the panel may fill.
    std::uint32_t lines = 2;
    // Findable objects on the scene (their sprites are named after them).
    std::vector<std::string> items;
    // Items whose "_contour" picture exists.
    std::vector<std::string> contours;
};

class TextPanelFixture : public ::testing::Test {
public:
    testing_support::EngineHarness h;
    game::TextPanelWorker* panel = nullptr;

    void Build(const PanelScene& s) {
        h.WriteBuildList({"Panel"});
        // The scene name given here is also the picture folder, so the contours below are written
        // under Images/Shed to match it.
        h.WriteContent("Resources/Levels/Panel.xml", R"(<scene name="Shed" game_type="list"/>)");
        // The font size of 14 does not decide the widths: the tests measure four letters as 40,
        // the width at size 20.
        h.WriteContent("Templates/Word.xml", R"(<object name="Word">
  <TaskObjectScript TextObject="@Text" ButtonObject="@." HighlightObject="@Glow" StrikeObject="@Strike"/>
  <Button onClick=".:TaskObjectScript.TaskTextPressed"/>
  <object name="Glow" active="false"><Image/></object>
  <object name="Text"><RectTransform anchorMin="0 0" anchorMax="1 1" sizeDelta="0 0"/><Text fontSize="14"/></object>
  <object name="Strike" active="false"><Image/></object>
</object>)");
        h.WriteContent("Templates/Picture.xml", R"(<object name="Picture">
  <TaskObjectScript TextObject="@Text" ButtonObject="@." ImageScript="@Large:Image" SmallImageScript="@Small:Image"/>
  <Button/>
  <object name="Text"><Text/></object>
  <object name="Large"><Image/></object>
  <object name="Small" active="false"><Image/></object>
</object>)");
        h.WriteContent("Templates/Delimiter.xml",
                       R"(<object name="Delimiter"><Text text="*" fontSize="20"/></object>)");
        // The file's presence is enough for an item to be shown as a picture, so its content need
        // not decode.
        for (const auto& c : s.contours)
            h.WriteContent("Resources/Images/Shed/" + c + "_contour.png", "not a real picture");
        std::string items;
        for (const auto& i : s.items)
            items += "<object name=\"" + i + "\" tag=\"Items\"><Image/></object>";
        const std::string logic =
            s.findLogic ? std::string("<object name=\"GameController\"><GameLogicFind isFindImage=\"") +
                              (s.pictures ? "true" : "false") + "\"/></object>"
                        : "";
        // TaskPanel's anchors meet in one point, so its sizeDelta is its size; TextPanel's anchors
        // stretch over the parent, so it follows a change of the parent's width.
        h.WriteContent("Scenes/Panel.xml", R"(<scene name="Panel">
  <object name="Screen"><GUIParameters/></object>)" +
                                               logic +
                                               R"(
  <object name="Art">)" + items + R"(</object>
  <object name="TaskPanel"><RectTransform anchorMin="0 0" anchorMax="0 0" pivot="0 0" sizeDelta=")" +
                                               std::to_string(s.width) + " " + std::to_string(s.height) +
                                               R"("/>
    <object name="TextPanel"><RectTransform anchorMin="0 0" anchorMax="1 1" sizeDelta="0 0"/>
      <TextPanelWorker wordTemplate="Templates/Word" pictureTemplate="Templates/Picture" delimiterTemplate="Templates/Delimiter"/>
      <Text/>
    </object>
  </object>
</scene>)");
        ASSERT_TRUE(h.LoadScene("Panel")) << h.Problems();
        auto* params = game::GUIParameters::Instance.Get();
        ASSERT_NE(params, nullptr);
        // Set before InitTextPanelWorker, which measures with them: size 20 gives the vertical
        // spacing of 12 that the tests expect.
        params->TextParams.WordsTextSize = 20;
        params->TextParams.TaskPanelTextSize = 24;
        params->stringsCount = s.lines;
        for (const auto& i : s.items) {
            // A sprite with a name and no picture, enough to link the object to its contour: "cup"
            // goes with cup_contour.png.
            auto sprite = std::make_shared<engine::Sprite>();
            sprite->name = i;
            engine::GameObject::Find("Art/" + i)->GetComponent<engine::Image>()->sprite = sprite;
        }
        panel = engine::GameObject::Find("TaskPanel/TextPanel")->GetComponent<game::TextPanelWorker>();
        ASSERT_NE(panel, nullptr);
        panel->InitTextPanelWorker();
    }

    // Changes only the parent's width; the stretched panel takes it over, and ArrangeWords then
    // places the words anew.
    void Resize(float width) {
        engine::GameObject::Find("TaskPanel")->rectTransform()->sizeDelta.x = width;
        panel->ArrangeWords();
    }

    // Passing false also finds words already picked; an unknown name gives null.
    game::TaskObjectScript* Element(const std::string& name) const {
        return panel->GetElementWithName(name, false);
    }

    // The name must already be on the panel, as a null element would be dereferenced here.
    engine::Vector2 Position(const std::string& name) const {
        return Element(name)->gameObject()->rectTransform()->anchoredPosition;
    }

    // Keeps the list's order and leaves out empty entries, so the result can be shorter than
    // delimitersList.
    std::vector<float> DelimiterXs() const {
        std::vector<float> xs;
        for (const auto& d : panel->delimitersList)
            if (d) xs.push_back(d->rectTransform()->anchoredPosition.x);
        return xs;
    }
};

} // namespace play_test
