/*
 * Lays out task elements by comparing their measured widths with the panel's width.
 * InitTextPanelWorker comes first, as it measures the spacing that the fit tests and the placing
 * share. TryAddWord builds and sizes an element and then keeps or destroys it, but sets no
 * position: ArrangeWords does that, so it has to follow an added or removed word. The order of
 * wordsList is the display order, and indexOfFirstWordOnSecondString splits it into lines. A
 * message hides the elements by deactivating them, and inactive elements add nothing to the
 * measured widths.
 */
#include "play/text_panel_worker.h"

#include "app/app_controller.h"
#include "app/debuger.h"
#include "app/game_settings.h"
#include "app/gui_parameters.h"
#include "app/help_functions.h"
#include "engine/base/console.h"
#include "engine/core/engine.h"
#include "engine/core/fields.h"
#include "engine/core/game_object.h"
#include "engine/core/rect_transform.h"
#include "engine/core/scene.h"
#include "engine/core/scene_builder.h"
#include "engine/core/scene_manager.h"
#include "engine/graphics/image.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/text.h"
#include "engine/io/resources.h"
#include "play/game_logic_find.h"
#include "play/task_object_script.h"

#include <algorithm>

namespace game {

namespace {

// The marked words of a message when the game map names no colour of its own.
const std::string defaultMarkedColor = "#FFD27A";

// Without a running engine there is no scene to ask, so the name is empty.
std::string ActiveSceneName() {
    if (!engine::Engine::Current()) return {};
    return engine::SceneManager::Get().GetActiveScene().name();
}

TextParameters CurrentTextParams() {
    if (GUIParameters::Instance) return GUIParameters::Instance->TextParams;
    return TextParameters::Phone();
}

// Elements sit by their left end on the line's centre.
void PinLeftMiddle(engine::RectTransform* rt) {
    rt->anchorMin = {0, 0};
    rt->anchorMax = {0, 0};
    rt->pivot = {0, 0.5f};
}

// Empty when the object has no Image or the Image has no sprite; ContourPathFor then falls back to
// a word.
std::string SpriteNameOf(engine::GameObject* item) {
    auto* image = item->GetComponent<engine::Image>();
    if (!image || !image->sprite) return {};
    return image->sprite->name;
}

} // namespace

// Only the templates and the folder are registered. The lists, sizes and line state are worked out
// at run time.
void TextPanelWorker::Describe(engine::Fields<TextPanelWorker>& f) {
    f.field("wordTemplate", &TextPanelWorker::wordTemplate)
        .field("pictureTemplate", &TextPanelWorker::pictureTemplate)
        .field("delimiterTemplate", &TextPanelWorker::delimiterTemplate)
        .field("levelFolderName", &TextPanelWorker::levelFolderName);
}

// --- where the panel is ---

bool TextPanelWorker::HasFindLogic() const {
    if (!GameLogicFind::Instance) return false;
    // The pairs and differences games keep their own instances (this one is empty in their
    // scenes); a plain find logic in a location the game map calls pairs or differences still
    // lays its panel out that location's way.
    const std::string type = AppController::GetLocationType(ActiveSceneName());
    // "2" is treated as another name for the pairs type, as in TaskObjectScript::CurrentWording,
    // so the two checks have to stay in step.
    return type != "pairs" && type != "2" && type != "differences";
}

bool TextPanelWorker::IsPictureMode() const {
    return HasFindLogic() && GameLogicFind::Instance->isFindImage;
}

int TextPanelWorker::LinesAllowed() const {
    // Two lines are the default when there are no screen parameters.
    if (!GUIParameters::Instance) return 2;
    return static_cast<int>(GUIParameters::Instance->stringsCount);
}

float TextPanelWorker::HorizontalSpacing() const {
    if (GUIParameters::Instance) return GUIParameters::Instance->textMinHorizontalSpacing;
    return horizontalSpacing_;
}

float TextPanelWorker::VerticalSpacing() const {
    if (GUIParameters::Instance) return GUIParameters::Instance->textMinVerticalSpacing;
    return verticalSpacing_;
}

engine::Text* TextPanelWorker::MessageText() const {
    return GetComponent<engine::Text>();
}

// Looks at the element's own active flag, the one SetElementsShown switches.
bool TextPanelWorker::IsShown(const TaskObjectScript* script) const {
    return script && script->gameObject()->activeSelf();
}

float TextPanelWorker::WidthOf(const TaskObjectScript* script) const {
    return script->gameObject()->rectTransform()->sizeDelta.x;
}

void TextPanelWorker::ReadPanelSize() {
    auto* parent = gameObject()->parent();
    // The size comes from the parent's rectangle when there is a parent, and from the panel's own
    // otherwise.
    auto* rt = parent ? parent->rectTransform() : rectTransform();
    textPanelSize = rt->size();
}

void TextPanelWorker::SetLineHeights() {
    // Heights are measured up from the panel's bottom edge, because PinLeftMiddle anchors elements
    // at the lower left corner. Each value is the centre of a line, not its base.
    ySingleLine = textPanelSize.y * 0.5f;
    yFirstLine = textPanelSize.y * GameSettings::centerOfFirstStringInPerncent;
    ySecondLine = textPanelSize.y * GameSettings::centerOfSecondStringInPerncent;
}

// --- measuring ---

void TextPanelWorker::InitTextPanelWorker() {
    const TextParameters params = CurrentTextParams();
    if (auto* message = MessageText()) {
        message->fontSize = params.TaskPanelTextSize;
        message->resizeTextForBestFit = true;
        message->resizeTextMinSize = 10;
        message->resizeTextMaxSize = params.TaskPanelTextSize;
        message->horizontalOverflow = engine::HorizontalWrapMode::Wrap;
        message->verticalOverflow = engine::VerticalWrapMode::Truncate;
    }
    // The order matters: MeasureSpacing and SetLineHeights both use textPanelSize, and ResizeText
    // at the end takes its heights from it. Run earlier, they would work with the previous size.
    ReadPanelSize();
    MeasureSpacing(params);
    SetLineHeights();
    // ContourPathFor builds its paths from this name, so in picture mode it replaces the value
    // given by the scene.
    if (IsPictureMode()) levelFolderName = AppController::GetFolderNameForLevel(ActiveSceneName());
    for (const auto& word : wordsList)
        if (word) ResizeText(word->gameObject(), word.Get());
}

void TextPanelWorker::MeasureSpacing(const TextParameters& params) {
    float sampleWidth = 0;
    float sampleHeight = 0;
    // A throwaway element is made from the word template because the text has to be measured in
    // the template's own font. It never enters wordsList, so the layout does not see it. Without a
    // template both sample sizes stay 0.
    if (auto* sample =
            wordTemplate.empty() ? nullptr : engine::InstantiateTemplate(wordTemplate, gameObject())) {
        auto* script = sample->GetComponent<TaskObjectScript>();
        engine::Text* text = script && script->TextScript
                                 ? script->TextScript.Get()
                                 : sample->GetComponentInChildren<engine::Text>(true);
        if (text) {
            text->fontSize = params.WordsTextSize;
            text->text = "WMW";
            sampleWidth = text->preferredWidth();
            sampleHeight = text->preferredHeight();
        }
        sample->SetActive(false);
        engine::Destroy(sample);
    }
    float horizontal = sampleWidth;
    if (HasFindLogic()) {
        const float multiplier = IsPictureMode() ? GameSettings::imageMinHorizontalSpacingMultiplier
                                                 : GameSettings::wordsMinHorizontalSpacingMultiplier;
        // With find logic the gap scales with the panel's height instead of the sample text. A
        // multiplier of 0.2 on a panel 100 high would give a gap of 20.
        horizontal = textPanelSize.y * multiplier;
    }
    horizontalSpacing_ = horizontal;
    verticalSpacing_ = sampleHeight * 0.5f;
    if (GUIParameters::Instance) {
        // HorizontalSpacing and VerticalSpacing read these shared values first, so the fresh
        // measurements have to be stored there as well as in the members.
        GUIParameters::Instance->SetTextMinHorizontalSpacing(horizontalSpacing_);
        GUIParameters::Instance->SetTextMinVerticalSpacing(verticalSpacing_);
    }
}

void TextPanelWorker::ResizeText(engine::GameObject* word, TaskObjectScript* script) {
    if (!word || !script) return;
    auto* rt = word->rectTransform();
    PinLeftMiddle(rt);
    const float h = textPanelSize.y;
    // A picture becomes a square, so on a panel 100 high it is 100 wide. Outside find logic an
    // element marked as an image is still sized by its text.
    if (script->isImage && HasFindLogic()) {
        if (script->TextObject) script->TextObject->SetActive(false);
        rt->sizeDelta = {h, h};
        return;
    }
    float width = 0;
    if (auto* text = script->TextScript.Get()) {
        // The font size is set before measuring, since the preferred width depends on it.
        text->fontSize = CurrentTextParams().WordsTextSize;
        width = text->preferredWidth();
    }
    rt->sizeDelta = {width, h * 0.5f};
}

float TextPanelWorker::GetWordsLength(int index1, int index2) const {
    // Out of range indexes are clamped, and an empty or reversed range gives 0. Gaps between
    // elements are not included; callers add the spacing themselves.
    const int from = std::max(0, index1);
    const int to = std::min(index2, WordsCount());
    float sum = 0;
    for (int i = from; i < to; ++i) {
        const auto* script = wordsList[static_cast<size_t>(i)].Get();
        if (IsShown(script)) sum += WidthOf(script);
    }
    return sum;
}

float TextPanelWorker::GetWordsLengthInList() const {
    return GetWordsLength(0, WordsCount());
}

// --- adding words ---

std::string TextPanelWorker::ContourPathFor(const std::string& itemName) const {
    // An empty result means the item is shown as a word, and CreateElement picks its template by
    // that. It happens outside picture mode, or when the object, its sprite or the contour
    // resource is missing. Folder "Attic" and sprite "vase" give "Images/Attic/vase_contour".
    if (!IsPictureMode()) return {};
    auto* item = engine::GameObject::Find(itemName);
    if (!item) return {};
    const std::string sprite = SpriteNameOf(item);
    if (sprite.empty()) return {};
    const std::string path = "Images/" + levelFolderName + "/" + sprite + "_contour";
    return engine::Resources::Exists(path) ? path : std::string{};
}

engine::GameObject* TextPanelWorker::CreateElement(const std::string& itemName, const std::string& contour) {
    const std::string& path = contour.empty() ? wordTemplate : pictureTemplate;
    if (path.empty()) {
        engine::Console::Error("TextPanelWorker : no " + std::string(contour.empty() ? "word" : "picture") +
                               " template on " + gameObject()->Path());
        return nullptr;
    }
    auto* element = engine::InstantiateTemplate(path, gameObject());
    if (!element) return nullptr;
    element->SetName(itemName);
    auto* script = element->GetComponent<TaskObjectScript>();
    // The rest of the panel works through this component, so an element without it is destroyed
    // here. TryAddWord then reports NoFreeSpace, the same answer as for a full panel.
    if (!script) {
        engine::Console::Error("TextPanelWorker : the template " + path + " has no TaskObjectScript");
        element->SetActive(false);
        engine::Destroy(element);
        return nullptr;
    }
    if (!contour.empty()) {
        script->isImage = true;
        const engine::SpriteRef sprite = engine::Sprite::Load(contour);
        if (script->ImageScript) script->ImageScript->sprite = sprite;
        if (script->SmallImageScript) script->SmallImageScript->sprite = sprite;
    }
    return element;
}

float TextPanelWorker::CandidateWidth(const TaskObjectScript* script) const {
    // A picture is counted at 0.7 of its real width when tested for room. On a panel 100 high it
    // counts as 70 though it is 100 wide, so the last picture may reach past the panel by up to
    // 30.
    if (script->isImage && HasFindLogic()) return textPanelSize.y * 0.7f;
    return script->TextScript ? script->TextScript->preferredWidth() : WidthOf(script);
}

void TextPanelWorker::Append(TaskObjectScript* script) {
    script->gameObject()->SetParent(gameObject());
    wordsList.emplace_back(script);
}

TextPanelWorker::AddWordResult TextPanelWorker::TryAddWord(const std::string& itemName,
                                                           const std::string& word, int count) {
    RecalculateParams();
    // Brings the words back if a message was up. PlaceNewElement needs them active, because
    // GetWordsLength skips hidden elements and the line would look emptier than it is.
    DisplayText(false, "");
    if (GetElementWithName(itemName, false)) return AddWordResult::Ignored;
    auto* element = CreateElement(itemName, ContourPathFor(itemName));
    if (!element) return AddWordResult::NoFreeSpace;
    auto* script = element->GetComponent<TaskObjectScript>();
    script->Count = count;
    script->BaseText = word;
    // UpdateText reads Count and BaseText, and ResizeText measures the text it writes. In another
    // order the width would belong to the template's text or lack the count.
    script->UpdateText();
    script->ItemName = itemName;
    script->SetHighlighted(wordsIsHighlighted);
    ResizeText(element, script);
    return PlaceNewElement(script);
}

TextPanelWorker::AddWordResult TextPanelWorker::PlaceNewElement(TaskObjectScript* script) {
    const float spacing = HorizontalSpacing();
    const float w = CandidateWidth(script);
    const int n = WordsCount();
    // The first element is accepted whatever its width. With a panel 400 wide, spacing 20 and
    // words of 150 and 150, a word of 100 needs 300 + 40 + 100 = 440 and fails here.
    const bool fitsOneLine =
        n == 0 || textPanelSize.x > GetWordsLengthInList() + spacing * static_cast<float>(n) + w;
    if (fitsOneLine) {
        Append(script);
        actualStringsCount = 1;
        return AddWordResult::WasAdded;
    }
    const bool twoLinesAllowed = LinesAllowed() == 2 && !(HasFindLogic() && script->isImage);
    // There is no second line yet, so the new element opens one without a width test. In the
    // example above it gets index 2, the number of elements before it.
    if (twoLinesAllowed && actualStringsCount != 2) {
        indexOfFirstWordOnSecondString = n;
        Append(script);
        actualStringsCount = 2;
        return AddWordResult::WasAdded;
    }
    if (twoLinesAllowed) {
        // Only the second line can grow, as new elements go to the end of the list. If it holds
        // one word of 100, a word of 200 needs 100 + 20 + 200 = 320 and fits in 400; a further
        // word of 80 would need 420 and is refused.
        const int k = std::clamp(indexOfFirstWordOnSecondString, 0, n);
        const float second = GetWordsLength(k, n) + spacing * static_cast<float>(n - k) + w;
        if (textPanelSize.x > second) {
            Append(script);
            return AddWordResult::WasAdded;
        }
    }
    script->gameObject()->SetActive(false);
    engine::Destroy(script->gameObject());
    return AddWordResult::NoFreeSpace;
}

// --- layout ---

void TextPanelWorker::RecalculateParams() {
    ReadPanelSize();
    SetLineHeights();
    const int n = WordsCount();
    bool anyShown = false;
    float run = 0;
    // The first element only starts the running width and is not tested, so a single wide word
    // cannot cause a break before itself.
    if (n > 0 && IsShown(wordsList[0].Get())) {
        run = WidthOf(wordsList[0].Get());
        anyShown = true;
    }
    const float spacing = HorizontalSpacing();
    for (int i = 1; i < n; ++i) {
        const auto* script = wordsList[static_cast<size_t>(i)].Get();
        if (!IsShown(script)) continue;
        anyShown = true;
        const float candidate = run + spacing + WidthOf(script);
        // An exact fit counts as too wide, matching the strict comparison in PlaceNewElement. With
        // widths 150, 150 and 100, spacing 20 and a panel of 400, the run goes 150, 320, 440, so
        // the second line starts at index 2.
        if (candidate >= textPanelSize.x) {
            actualStringsCount = 2;
            indexOfFirstWordOnSecondString = i;
            break;
        }
        actualStringsCount = 1;
        indexOfFirstWordOnSecondString = -1;
        run = candidate;
    }
    if (anyShown) return;
    // Reached when the list is empty or all elements are hidden, as they are during a message.
    // ArrangeWords then drops the delimiters and places nothing.
    actualStringsCount = 0;
    indexOfFirstWordOnSecondString = -1;
}

void TextPanelWorker::ArrangeWords() {
    RecalculateParams();
    // Old delimiters go before the lines are placed, because PlaceLine adds new ones to the same
    // list.
    RemoveAllDelimiters();
    if (actualStringsCount == 0) return;
    // Pictures stay on one line even when two were counted, since they were admitted at 0.7 of
    // their width. On a 300 by 100 panel with spacing 10, a third picture passes at 200 + 20 + 70
    // = 290, yet the full widths come to 320.
    if (actualStringsCount == 2 && !IsPictureMode()) {
        ArrangeTwoLines();
        return;
    }
    ArrangeOneLine();
}

float TextPanelWorker::PlaceLine(int from, int to, float x, float y, bool delimiters) {
    const float spacing = HorizontalSpacing();
    int lastShown = -1;
    // The last shown element is found first so that no delimiter trails behind it when hidden
    // elements follow.
    for (int i = from; i < to; ++i)
        if (IsShown(wordsList[static_cast<size_t>(i)].Get())) lastShown = i;
    for (int i = from; i < to; ++i) {
        auto* script = wordsList[static_cast<size_t>(i)].Get();
        if (!IsShown(script)) continue;
        const float w = WidthOf(script);
        PlaceElement(script, {x, y});
        // The delimiter is centred in the gap. From x = 50 with widths 100 and 80 and spacing 20,
        // the elements go to 50 and 170, the delimiter to 160, and the result is 270, where a next
        // element would start.
        if (delimiters && i != lastShown) AddDelimiter({x + w + spacing * 0.5f, y});
        x += w + spacing;
    }
    return x;
}

float TextPanelWorker::LineLength(int from, int to) const {
    const int n = to - from;
    if (n <= 0) return 0;
    return GetWordsLength(from, to) + HorizontalSpacing() * static_cast<float>(n - 1);
}

void TextPanelWorker::ArrangeTwoLines() {
    const int n = WordsCount();
    // The clamp keeps both ranges inside the list: [0, k) is the first line and [k, n) the second.
    const int k = std::clamp(indexOfFirstWordOnSecondString, 0, n);
    const float width = textPanelSize.x;
    PlaceLine(0, k, (width - LineLength(0, k)) * 0.5f, yFirstLine, true);
    int end = n;
    // Elements are dropped from the end until the line fits, but one is kept even if it is too
    // wide. With widths 200, 150 and 100, spacing 20 and a panel of 400, the length falls from 490
    // to 370 and the last one waits.
    while (end - k >= 2 && LineLength(k, end) >= width)
        --end;
    float x = PlaceLine(k, end, (width - LineLength(k, end)) * 0.5f, ySecondLine, true);
    // What fits on neither line waits below the panel until a struck word leaves room.
    for (int i = end; i < n; ++i) {
        // Waiting elements share one spot below the panel. They stay active and in the list, so
        // the next ArrangeWords considers them again.
        auto* script = wordsList[static_cast<size_t>(i)].Get();
        if (script) PlaceElement(script, {x, -textPanelSize.y});
    }
}

void TextPanelWorker::ArrangeOneLine() {
    const bool pictures = IsPictureMode();
    const float spacing = HorizontalSpacing();
    const int n = WordsCount();
    const float length = GetWordsLengthInList() + spacing * static_cast<float>(n - 1);
    // Centred on the panel. Pictures are not pushed on by another half spacing: with a line
    // that the fit test lets grow to 0.3 of a picture past the panel, that shift put the last
    // contour on the panel's frame.
    const float x = (textPanelSize.x - length) * 0.5f;
    PlaceLine(0, n, x, ySingleLine, !pictures);
}

void TextPanelWorker::PlaceElement(TaskObjectScript* script, engine::Vector2 position) {
    auto* rt = script->gameObject()->rectTransform();
    PinLeftMiddle(rt);
    rt->anchoredPosition = position;
}

void TextPanelWorker::AddDelimiter(engine::Vector2 position) {
    if (delimiterTemplate.empty()) return;
    auto* delimiter = engine::InstantiateTemplate(delimiterTemplate, gameObject());
    if (!delimiter) return;
    auto* rt = delimiter->rectTransform();
    rt->anchorMin = {0, 0};
    rt->anchorMax = {0, 0};
    // The pivot is the centre, unlike that of the elements, because PlaceLine passes the middle of
    // the gap.
    rt->pivot = {0.5f, 0.5f};
    float width = 0;
    if (auto* text = delimiter->GetComponentInChildren<engine::Text>(true)) width = text->preferredWidth();
    rt->sizeDelta = {width, textPanelSize.y * 0.5f};
    rt->anchoredPosition = position;
    delimitersList.emplace_back(delimiter);
}

void TextPanelWorker::RemoveAllDelimiters() {
    for (const auto& delimiter : delimitersList) {
        if (!delimiter) continue;
        delimiter->SetActive(false);
        engine::Destroy(delimiter.Get());
    }
    delimitersList.clear();
}

// --- elements ---

void TextPanelWorker::RemoveComponent(TaskObjectScript* component) {
    if (!component) return;
    const auto at = std::find_if(wordsList.begin(), wordsList.end(),
                                 [component](const auto& w) { return w.Get() == component; });
    if (at == wordsList.end()) return;
    // The element leaves the list before it is destroyed, so later measuring does not meet it. The
    // others keep their places until ArrangeWords runs.
    wordsList.erase(at);
    component->gameObject()->SetActive(false);
    engine::Destroy(component->gameObject());
}

TaskObjectScript* TextPanelWorker::GetElementWithName(const std::string& itemName,
                                                      bool ignorePickedItems) const {
    for (const auto& word : wordsList) {
        if (!word || word->ItemName != itemName) continue;
        if (ignorePickedItems && word->IsPicked) continue;
        return word.Get();
    }
    return nullptr;
}

void TextPanelWorker::DisplayText(bool enable, const std::string& text) {
    if (enable) Debuger::Log("KIVO TextPanelWorker : DisplayText - " + text);
    if (auto* message = MessageText()) {
        message->SetEnabled(enable);
        // Hiding leaves the old text in place and only disables the component. The elements are
        // switched even when the panel has no message text.
        if (enable) {
            const std::string color = MarkedColor();
            message->text = HelpFunctions::GetText(text, color);
            // A key without a translation shows as written rather than as nothing.
            if (message->text.empty()) message->text = HelpFunctions::ApplyColorMarkers(text, color);
        }
    }
    SetElementsShown(!enable);
}

void TextPanelWorker::DisplayMessage(const std::string& shown) {
    Debuger::Log("KIVO TextPanelWorker : DisplayText - " + shown);
    if (auto* message = MessageText()) {
        message->SetEnabled(true);
        // The colour markers are applied directly, without the translation lookup DisplayText
        // does.
        message->text = HelpFunctions::ApplyColorMarkers(shown, MarkedColor());
    }
    SetElementsShown(false);
}

std::string TextPanelWorker::MarkedColor() {
    std::string color = HelpFunctions::GetVarFromGamemap("#markedTextColor");
    // A result that still contains the variable's name is taken to mean the game map has no such
    // value.
    if (color.find("markedTextColor") != std::string::npos) color = defaultMarkedColor;
    return color;
}

void TextPanelWorker::SetElementsShown(bool shown) {
    for (const auto& word : wordsList)
        if (word) word->gameObject()->SetActive(shown);
    for (const auto& delimiter : delimitersList)
        if (delimiter) delimiter->SetActive(shown);
}

void TextPanelWorker::HighlightWords(bool isHighlighted) {
    // The flag is kept so that TryAddWord can give later elements the same state.
    wordsIsHighlighted = isHighlighted;
    for (const auto& word : wordsList)
        if (IsShown(word.Get())) word->SetHighlighted(isHighlighted);
}

} // namespace game
