#pragma once
// One element of the task panel: a word (with its count, " x 3") or, in picture mode, a contour
// picture. While the panel is highlighted (a hint is ready) the element glows and a tap on it
// asks the in-scene controls for a hint on this item (SceneControlsService).
#include "engine/core/component.h"
#include "engine/core/ref.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
template <class T> class Fields;
} // namespace engine

namespace game {

class TaskObjectScript : public engine::Behaviour {
public:
    // Which game the element counts for: find and differences show " x n", pairs "n pairs of".
    enum class CountWording { Find, Pairs };

    // --- from the template ---
    engine::Ref<engine::GameObject> TextObject;
    engine::Ref<engine::GameObject> ButtonObject;
    std::vector<engine::Ref<engine::GameObject>> HighlightObject;
    engine::Ref<engine::Image> ImageScript;      // large picture (picture elements only)
    engine::Ref<engine::Image> SmallImageScript; // small picture shown while highlighted
    // The line drawn through a struck word; shown while IsPicked (optional).
    engine::Ref<engine::GameObject> StrikeObject;

    // --- taken from the above when the element is created ---
    engine::Ref<engine::Text> TextScript;
    engine::Ref<engine::Button> ButtonScript;
    std::vector<engine::Ref<engine::Image>> HighlightImageScript;

    std::string ItemName;
    std::string BaseText;
    // Objects of this name still to find (pairs game: objects, two per pair).
    int Count = 1;
    bool IsPicked = false;
    bool isImage = false;
    bool _isHighlighted = false;

    // Forces the wording for the rest of the run (tests, and scenes whose game type the
    // registry does not know); nullopt goes back to the scene's own.
    static void SetWordingOverride(std::optional<CountWording> wording);

    static void Describe(engine::Fields<TaskObjectScript>& f);
    void Awake() override;
    void Update() override;

    // Shows BaseText with its count in the element's text; nothing without a text.
    void UpdateText();
    // Glow on and the button interactable exactly while highlighted; pictures swap large/small.
    void SetHighlighted(bool isHighlighted);
    // Bound to the element's button: ask the in-scene controls for a hint on this item.
    void TaskTextPressed();

    // The text UpdateText shows for this count, BaseText and wording (localising pairs keys).
    static std::string CountedText(const std::string& baseText, int count, CountWording wording);
    // Fills a pairs pattern: "%d" takes the pairs, "%@" the word, in whichever order they occur.
    static std::string FillPairsPattern(const std::string& pattern, int pairs, const std::string& word);
    // The wording of the current scene: pairs when the scene runs the pairs game.
    static CountWording CurrentWording();

private:
    void TakeParts();
    void ApplyHighlight();
};

} // namespace game
