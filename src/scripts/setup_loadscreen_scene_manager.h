#pragma once
// Builds a script scene on its panel from a script XML file: pictures, texts, pictures with
// text and frame animations made from the panel's templates, placed in the script's design
// box and animated by keypoints from their own elements (objects/keypoint_reader.h); the
// player on the same panel (LoadSceneAnimationController) then plays them. Which script plays
// follows from where the panel is: the start script in the pre-menu (a one-time variant on the
// very first launch), the pre-location script of the location being loaded in the loading
// screen (the final script once the route has ended), the route step's script on the map, the
// location's own pre-script over a location. docs/scripts.md shows the XML.
#include "scripts/script_panel_loader.h"

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"

#include <memory>
#include <pugixml.hpp>
#include <string>
#include <vector>

namespace engine {
class GameObject;
template <class T> class Fields;
namespace xml {
class Document;
}
} // namespace engine

namespace game {

class LevelFile;
class LoadSceneAnimationController;

class SetupLoadscreenSceneManager : public engine::Behaviour, public ScriptPanelLoader {
public:
    static constexpr const char* startScriptPath = "Images/Map/StartScript";
    static constexpr const char* startScriptOnetimePath = "Images/Map/StartScript_onetime";
    static constexpr const char* finalScriptPath = "Images/Map/FinalScript";
    // The first launch builds the start script once more after this long.
    static constexpr float firstLaunchRebuildSeconds = 5;
    static constexpr int defaultFontSize = 24;

    enum class Kind { ImageWithText = 2, Image = 0, Text = 1, Animation = 4, None = -1 };

    // The veil behind the script.
    engine::Ref<engine::GameObject> backgroundPanel;
    engine::Ref<engine::GameObject> imageTemplate;
    engine::Ref<engine::GameObject> textTemplate;
    engine::Ref<engine::GameObject> imageWithTextTemplate;
    engine::Ref<engine::GameObject> nameImageTemplate;
    // The script to build next; chosen by where the panel is when empty, cleared after a build.
    std::string filepath;
    // The location's picture folder followed by "/".
    std::string folderName;
    std::string eventName;
    // A rule started the script.
    bool isScript = false;
    engine::Ref<LoadSceneAnimationController> animationController;
    float width = 0;
    float height = 0;

    static void Describe(engine::Fields<SetupLoadscreenSceneManager>& f);
    void Start() override;

    // Chooses a script when filepath is empty, builds it and starts it.
    void SetupLoadscreen() override;
    // The pre-location script of the location being loaded (or played); empty when it has none.
    std::string GetFilepathPrescriptInScene();
    std::string GetFilepathPrescriptInMap();
    // No pre-script: play begins at once.
    void EndPrescript();
    // Attribute `param` of the level file's `vars`, without ".png"/".jpg".
    std::string GetScriptVar(const std::string& param) const;
    // Makes the screen's scaling follow the width or the height of the design size.
    void SetCanvasSize();
    engine::GameObject* CreateNewImageAndText(pugi::xml_node node, Kind kind, int index);

    // The kind an `object` element makes.
    static Kind KindOf(pugi::xml_node node);
    static bool IsTitlePicture(const std::string& imageName);

private:
    std::string ChooseScript();
    std::string PrescriptPathFor(int levelNumber);
    // Builds the file at filepath; false when there was nothing to build.
    bool Build();
    void ApplyScriptSettings(pugi::xml_node script);
    void NoScript();
    engine::GameObject* TemplateFor(Kind kind, pugi::xml_node node) const;
    std::string ImagePath(const std::string& value) const;
    std::string TextKey(const std::string& value) const;
    void SetUpText(engine::GameObject* object, pugi::xml_node node, bool ownEdges);
    void SetUpPicture(engine::GameObject* object, pugi::xml_node node);
    bool SetUpFrames(engine::GameObject* object, pugi::xml_node node);
    void Place(engine::GameObject* object, pugi::xml_node node);
    engine::Routine FirstLaunchDelay();

    std::shared_ptr<engine::xml::Document> script_;
    // The level file read while looking for a pre-script (xmlDocScene).
    std::shared_ptr<LevelFile> xmlDocScene_;
};

} // namespace game
