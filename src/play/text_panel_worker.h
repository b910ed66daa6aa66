#pragma once
// The task panel: one element per item name (a word, or in picture mode a contour picture),
// laid out centred on one line or, where the device allows, two, with delimiters between words.
// A word that does not fit is refused, and its object waits until a struck word leaves room.
// The same panel can show a one-line message ("Well done!") instead of the words.
#include "engine/base/math_types.h"
#include "engine/base/resource_path.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"

#include <string>
#include <vector>

namespace engine {
class GameObject;
class Text;
template <class T> class Fields;
} // namespace engine

namespace game {

class TaskObjectScript;
struct TextParameters;

class TextPanelWorker : public engine::Behaviour {
public:
    enum class AddWordResult { Ignored = 0, WasAdded = 1, NoFreeSpace = -1 };

    // --- templates from the scene (template resource paths, "Templates/Hud/TaskWord") ---
    std::string wordTemplate;
    std::string pictureTemplate;
    std::string delimiterTemplate;

    std::vector<engine::Ref<TaskObjectScript>> wordsList;
    std::vector<engine::Ref<engine::GameObject>> delimitersList;
    engine::Vector2 textPanelSize{};
    int actualStringsCount = 0;
    int indexOfFirstWordOnSecondString = -1;
    bool wordsIsHighlighted = false;
    float ySingleLine = 0;
    float yFirstLine = 0;
    float ySecondLine = 0;
    std::string levelFolderName;

    static void Describe(engine::Fields<TextPanelWorker>& f);

    // Measures the panel and the spacing and sizes every element (the panel resizer calls it
    // before the game logic starts).
    void InitTextPanelWorker();
    // Adds the word for itemName: Ignored when the name is already there (struck or not),
    // NoFreeSpace (and the panel unchanged) when neither line has room.
    AddWordResult TryAddWord(const std::string& itemName, const std::string& word, int count);
    // Places every element and the delimiters between them.
    void ArrangeWords();
    // Decides one or two lines from the current widths.
    void RecalculateParams();
    // Sizes one element: a picture to a square of the panel height, a word to its text.
    void ResizeText(engine::GameObject* word, TaskObjectScript* script);
    // Takes the element off the panel and destroys it; unknown elements are ignored.
    void RemoveComponent(TaskObjectScript* component);
    // The first element with that item name (skipping struck ones when asked); null when none.
    TaskObjectScript* GetElementWithName(const std::string& itemName, bool ignorePickedItems) const;
    int WordsCount() const { return static_cast<int>(wordsList.size()); }
    // Shows the localised message (with its coloured markers) instead of the words, or the
    // words again when enable is false.
    void DisplayText(bool enable, const std::string& text);
    // Shows a message already in the player's language (no key to look up) instead of the words.
    void DisplayMessage(const std::string& shown);
    void HighlightWords(bool isHighlighted);
    // Sum of the widths of the shown elements in [index1, index2).
    float GetWordsLength(int index1, int index2) const;
    float GetWordsLengthInList() const;
    // A delimiter at this panel position; none when the scene gives no template.
    void AddDelimiter(engine::Vector2 position);
    void RemoveAllDelimiters();

    // The spacing kept between elements (stored with the screen parameters).
    float HorizontalSpacing() const;
    float VerticalSpacing() const;
    // The panel's own message text; null when the panel object has none.
    engine::Text* MessageText() const;

private:
    // The colour of the marked parts of messages: the game map's, else the panel's own.
    static std::string MarkedColor();
    void MeasureSpacing(const TextParameters& params);
    float LineLength(int from, int to) const;
    bool HasFindLogic() const;
    bool IsPictureMode() const;
    bool IsShown(const TaskObjectScript* script) const;
    float WidthOf(const TaskObjectScript* script) const;
    int LinesAllowed() const;
    float CandidateWidth(const TaskObjectScript* script) const;
    std::string ContourPathFor(const std::string& itemName) const;
    engine::GameObject* CreateElement(const std::string& itemName, const std::string& contour);
    AddWordResult PlaceNewElement(TaskObjectScript* script);
    void Append(TaskObjectScript* script);
    void ReadPanelSize();
    void SetLineHeights();
    float PlaceLine(int from, int to, float x, float y, bool delimiters);
    void ArrangeTwoLines();
    void ArrangeOneLine();
    void SetElementsShown(bool shown);
    void PlaceElement(TaskObjectScript* script, engine::Vector2 position);

    // Kept here when the application object has no screen parameters (tests, tools).
    float horizontalSpacing_ = 0;
    float verticalSpacing_ = 0;
};

} // namespace game
