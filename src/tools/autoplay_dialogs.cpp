/*
 * Finds what autoplay has to tap by walking the scene trees down from their roots, and stops at
 * each inactive object because nothing below it shows. The button that goes on is the best ranked
 * of the active and the persistent scene, while the play button and the help tour are the first
 * match in tree order. The hint tour is not searched for but reached through GameButtonsPanel.
 * Nothing is kept between calls, so each answer holds for the moment it was asked.
 */
#include "tools/autoplay_dialogs.h"

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/graphics/text.h"
#include "engine/widgets/button.h"
#include "hints/game_buttons_panel.h"
#include "hints/hint_info_manager.h"
#include "play/find_hooks.h"
#include "play/pick_item.h"
#include "progress/info_panel_manager.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>
#include <vector>

namespace game {

using engine::GameObject;

namespace {

// The words of a button that goes on, best first.
constexpr std::array<const char*, 3> goOnWords = {"next", "ok", "continue"};

// The words of a name or label, lower case: "ButtonNext" and "OKButton" are two each,
// "Next >" one; "book" is one word and says no "ok".
std::vector<std::string> Words(const std::string& text) {
    // Starting with one empty word keeps words.back() valid. A separator opens a new word only
    // when the last one has letters, so the space and the sign in "Next >" leave a single empty
    // word, which is dropped at the end.
    std::vector<std::string> words(1);
    auto isUpper = [](char c) { return std::isupper(static_cast<unsigned char>(c)) != 0; };
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (!std::isalnum(static_cast<unsigned char>(c))) {
            if (!words.back().empty()) words.emplace_back();
            continue;
        }
        const bool afterLower = i > 0 && std::islower(static_cast<unsigned char>(text[i - 1]));
        // The last capital of a run belongs to the next word when a lower-case letter follows: in
        // "OKButton" the B stands between K and u, which gives "ok" and "button". Digits do not
        // split, so "Next2" is the one word "next2" and does not say "next".
        const bool endsCapitals = i > 0 && i + 1 < text.size() && isUpper(text[i - 1]) &&
                                  std::islower(static_cast<unsigned char>(text[i + 1]));
        if (isUpper(c) && (afterLower || endsCapitals) && !words.back().empty()) words.emplace_back();
        words.back() += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    if (words.back().empty()) words.pop_back();
    return words;
}

// Compares whole words, and `word` must be lower case because Words lowers everything it returns.
bool HasWord(const std::string& text, const std::string& word) {
    auto words = Words(text);
    return std::find(words.begin(), words.end(), word) != words.end();
}

// Whether the name or label says `word` ("ButtonNext", "Next >", "OK").
bool Says(const GameObject& object, const std::string& word) {
    if (HasWord(object.name(), word)) return true;
    auto* label = object.GetComponentInChildren<engine::Text>();
    return label && HasWord(label->text, word);
}

// The rank of the word the button says (lower is better); goOnWords.size() when none.
size_t Rank(const GameObject& object) {
    auto* button = object.GetComponent<engine::Button>();
    // A findable object's button is the room's, never a dialog's.
    if (object.GetComponent<PickItem>() || !button || !button->IsInteractable() ||
        !object.activeInHierarchy())
        return goOnWords.size();
    for (size_t i = 0; i < goOnWords.size(); ++i)
        if (Says(object, goOnWords[i])) return i;
    return goOnWords.size();
}

// Only a strictly lower rank replaces the best, so among equals the first in tree order stays. The
// caller starts bestRank at goOnWords.size(), which is also the rank of an object that says
// nothing, so such an object is not chosen.
void Best(GameObject* object, GameObject*& best, size_t& bestRank) {
    if (!object->activeInHierarchy()) return;
    const size_t rank = Rank(*object);
    if (rank < bestRank) {
        best = object;
        bestRank = rank;
    }
    for (auto& child : object->children())
        Best(child.get(), best, bestRank);
}

// Looks at the object before its children, so a parent that matches wins over anything inside it.
GameObject* PlayIn(GameObject* object) {
    if (!object->activeInHierarchy()) return nullptr;
    auto* button = object->GetComponent<engine::Button>();
    if (button && button->IsInteractable() && Says(*object, "play")) return object;
    for (auto& child : object->children())
        if (GameObject* play = PlayIn(child.get())) return play;
    return nullptr;
}

GameObject* ActiveTour(GameObject* object) {
    if (!object->activeInHierarchy()) return nullptr;
    if (object->GetComponent<InfoPanelManager>()) return object;
    for (auto& child : object->children())
        if (GameObject* tour = ActiveTour(child.get())) return tour;
    return nullptr;
}

} // namespace

bool AutoplayDialogs::EndDialogOpen() {
    return FindHooks::IsEndDialogOpen();
}

GameObject* AutoplayDialogs::GoOnButton() {
    GameObject* best = nullptr;
    size_t rank = goOnWords.size();
    auto& scenes = engine::SceneManager::Get();
    // Both scenes share one best and rank: a "next" in the persistent scene beats an "ok" in the
    // active one, and at equal rank the active scene wins.
    for (engine::Scene* scene : {&scenes.GetActiveScene(), &scenes.persistentScene()})
        for (auto& root : scene->roots())
            Best(root.get(), best, rank);
    return best;
}

GameObject* AutoplayDialogs::HelpTourPanel() {
    auto& scenes = engine::SceneManager::Get();
    for (engine::Scene* scene : {&scenes.GetActiveScene(), &scenes.persistentScene()})
        for (auto& root : scene->roots())
            if (GameObject* tour = ActiveTour(root.get())) return tour;
    return nullptr;
}

GameObject* AutoplayDialogs::PlayButton() {
    for (auto& root : engine::SceneManager::Get().GetActiveScene().roots())
        if (GameObject* play = PlayIn(root.get())) return play;
    return nullptr;
}

GameObject* AutoplayDialogs::HintTourPiece() {
    const GameButtonsPanel* panel = GameButtonsPanel::Instance.Get();
    const HintInfoManager* tour = panel ? panel->hintInfoScript.Get() : nullptr;
    // The tour's script can be set while the tour itself is hidden, so its object is tested as
    // well as the reference.
    if (!tour || !tour->gameObject()->activeInHierarchy()) return nullptr;
    // The photo hint's pieces are asked before the hint's, and empty references are skipped.
    for (const auto* pieces : {&tour->PhotoHintInfoBlockers, &tour->HintInfoBlockers})
        for (const auto& piece : *pieces)
            if (piece && piece->activeInHierarchy()) return piece.Get();
    return nullptr;
}

} // namespace game
