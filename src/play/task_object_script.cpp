/*
 * Keeps one task element in step with its flags and builds its counted text. Awake first resolves
 * component references from the template's objects, and the highlight code then works on those
 * references. The shown text comes from BaseText, Count and the current wording, and Update does
 * not refresh it: code that changes Count or BaseText has to call UpdateText afterwards. The
 * strike line needs no such call, since Update compares it with IsPicked. The wording is the
 * forced one if set, else it follows the active scene's location type.
 */
#include "play/task_object_script.h"

#include "app/app_controller.h"
#include "app/debuger.h"
#include "app/help_functions.h"
#include "engine/core/engine.h"
#include "engine/core/fields.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/graphics/image.h"
#include "engine/graphics/text.h"
#include "engine/widgets/button.h"
#include "play/find_hooks.h"

namespace game {

namespace {

// The small pattern gets its number before the translation is looked up, so each pair count has
// its own key, such as "3 pairs of %@". The large one is looked up as it stands and filled
// afterwards.
const std::string pairsPatternSmall = "{0} pairs of %@";
const std::string pairsPatternLarge = "%d pairs of %@";

// The wording a test or a scene forced for its run.
struct WordingOverride {
    // Empty means nothing is forced and the scene decides.
    std::optional<TaskObjectScript::CountWording> wording;
};

void ReplaceFirst(std::string& text, const std::string& what, const std::string& with) {
    const size_t at = text.find(what);
    if (at != std::string::npos) text.replace(at, what.size(), with);
}

} // namespace

void TaskObjectScript::Describe(engine::Fields<TaskObjectScript>& f) {
    f.field("TextObject", &TaskObjectScript::TextObject)
        .field("ButtonObject", &TaskObjectScript::ButtonObject)
        .field("HighlightObject", &TaskObjectScript::HighlightObject)
        .field("ImageScript", &TaskObjectScript::ImageScript)
        .field("SmallImageScript", &TaskObjectScript::SmallImageScript)
        .field("StrikeObject", &TaskObjectScript::StrikeObject)
        .field("ItemName", &TaskObjectScript::ItemName)
        .field("BaseText", &TaskObjectScript::BaseText)
        .field("Count", &TaskObjectScript::Count)
        .field("isImage", &TaskObjectScript::isImage)
        .method("TaskTextPressed", &TaskObjectScript::TaskTextPressed);
}

void TaskObjectScript::Awake() {
    TakeParts();
    if (ButtonScript) {
        ButtonScript->SetEnabled(true);
        ButtonScript->interactable = false;
    }
    // Needs the references TakeParts has just filled. A highlight set before Awake is kept in
    // _isHighlighted and takes effect here.
    ApplyHighlight();
}

void TaskObjectScript::Update() {
    // The find logic marks the word picked and fires its "Play" trigger; the strike line
    // follows the flag so that it shows whatever the template's animation does.
    if (!StrikeObject) return;
    if (StrikeObject->activeSelf() != IsPicked) StrikeObject->SetActive(IsPicked);
}

void TaskObjectScript::TakeParts() {
    if (TextObject) TextScript = TextObject->GetComponent<engine::Text>();
    if (ButtonObject) ButtonScript = ButtonObject->GetComponent<engine::Button>();
    // Clearing first keeps a second call from listing the images twice. Null entries and objects
    // without an Image are left out, so indexes need not match those of HighlightObject.
    HighlightImageScript.clear();
    for (const auto& o : HighlightObject) {
        if (!o) continue;
        if (auto* image = o->GetComponent<engine::Image>()) HighlightImageScript.emplace_back(image);
    }
}

void TaskObjectScript::ApplyHighlight() {
    for (const auto& image : HighlightImageScript)
        if (image) image->gameObject()->SetActive(_isHighlighted);
    if (ButtonScript) ButtonScript->interactable = _isHighlighted;
    if (!isImage) return;
    if (ImageScript) ImageScript->gameObject()->SetActive(!_isHighlighted);
    if (SmallImageScript) SmallImageScript->gameObject()->SetActive(_isHighlighted);
}

void TaskObjectScript::UpdateText() {
    if (!TextScript) return;
    TextScript->text = CountedText(BaseText, Count, CurrentWording());
}

void TaskObjectScript::SetHighlighted(bool isHighlighted) {
    _isHighlighted = isHighlighted;
    ApplyHighlight();
}

void TaskObjectScript::TaskTextPressed() {
    Debuger::Log("VORTANE TaskObjectScript : 任务文本点击 - " + ItemName);
    // The request goes out before the timer lookup, so it is made even in a scene without "Scope"
    // or "HintTimer".
    FindHooks::RequestHint(ItemName);
    auto* scope = engine::GameObject::Find("Scope");
    if (!scope) return;
    if (auto* timer = scope->FindChild("HintTimer")) timer->SetActive(true);
}

std::string TaskObjectScript::CountedText(const std::string& baseText, int count, CountWording wording) {
    if (wording == CountWording::Find) return count < 2 ? baseText : baseText + " x " + std::to_string(count);
    const int pairs = count / 2;
    std::string key = pairsPatternLarge;
    // Odd counts round down: 7 objects give 3 pairs and the key "3 pairs of %@". 12 objects use
    // the large key, whose %d is later filled with 6.
    if (count <= 9) {
        key = pairsPatternSmall;
        ReplaceFirst(key, "{0}", std::to_string(pairs));
    }
    std::string pattern = HelpFunctions::LocalizedText(key);
    const bool lacksWord = pattern.find("%@") == std::string::npos;
    const bool lacksNumber = pattern.find("%d") == std::string::npos;
    // A translation without %@ would lose the word, so the built-in pattern replaces it. Small
    // keys carry their number as text, so a missing %d is normal there. If 6 objects fall back to
    // the large pattern, its %d still becomes 3.
    if (lacksWord || (lacksNumber && count > 11)) pattern = pairsPatternLarge;
    return FillPairsPattern(pattern, pairs, baseText);
}

std::string TaskObjectScript::FillPairsPattern(const std::string& pattern, int pairs,
                                               const std::string& word) {
    // Replace from the back so that inserting one does not move the other's position.
    std::string out = pattern;
    // Both positions are found before anything is inserted, so a word that itself contains %d is
    // not filled again. In "%d pairs of %@" they are 0 and 12, so the word goes in first.
    const size_t number = out.find("%d");
    const size_t text = out.find("%@");
    const auto replaceNumber = [&] {
        if (number != std::string::npos) out.replace(number, 2, std::to_string(pairs));
    };
    const auto replaceText = [&] {
        if (text != std::string::npos) out.replace(text, 2, word);
    };
    if (number != std::string::npos && (text == std::string::npos || number > text)) {
        replaceNumber();
        replaceText();
    } else {
        replaceText();
        replaceNumber();
    }
    return out;
}

void TaskObjectScript::SetWordingOverride(std::optional<CountWording> wording) {
    engine::Run<WordingOverride>().wording = wording;
}

TaskObjectScript::CountWording TaskObjectScript::CurrentWording() {
    if (auto forced = engine::Run<WordingOverride>().wording) return *forced;
    if (!engine::Engine::Current()) return CountWording::Find;
    const std::string type =
        AppController::GetLocationType(engine::SceneManager::Get().GetActiveScene().name());
    return type == "pairs" || type == "2" ? CountWording::Pairs : CountWording::Find;
}

} // namespace game
