// The back button (Escape, the pad's B): it closes the topmost dialog, one per press. The main
// menu keeps its dialogs and panels anywhere in the scene; the other scenes keep theirs under
// "DialogCanvas", with the stand and the cross-promotion panels beside it.
#include "app/back_button_target.h"
#include "app/debuger.h"
#include "app/help_functions.h"

#include "engine/core/game_object.h"
#include "engine/widgets/button.h"

namespace game {

using engine::GameObject;

namespace {

bool Active(const GameObject* object) {
    return object && object->activeInHierarchy();
}

// Does what the dialog's own button for `action` does; a dialog whose component does not
// answer (or that has none yet) is hidden, which is what each of those buttons does too.
bool Act(GameObject* dialog, BackAction action) {
    if (auto* target = dialog->GetComponent<BackButtonTarget>()) {
        target->OnBackAction(action);
        return true;
    }
    Debuger::Log("HelpFunctions : CloseDialogsIfNeeded - " + dialog->name() + " has no back action; hidden");
    dialog->SetActive(false);
    return true;
}

bool Hide(GameObject* panel) {
    panel->SetActive(false);
    return true;
}

// Presses the button at that path (as a tap would); false when there is none.
bool Press(const char* path) {
    GameObject* object = GameObject::Find(path);
    auto* button = object ? object->GetComponent<engine::Button>() : nullptr;
    if (!button) return false;
    button->Press();
    return true;
}

GameObject* Child(GameObject* parent, const char* name) {
    return parent ? parent->FindChild(name) : nullptr;
}

bool CloseCrossPromo() {
    GameObject* promo = GameObject::Find("NewCrossPromoPanel");
    if (!Active(promo) || !Active(promo->FindChild("CloseButton"))) return false;
    return Act(promo, BackAction::Close);
}

bool CloseOnMenu() {
    if (GameObject* dialog = GameObject::Find("Dialog")) return Act(dialog, BackAction::Ok);
    if (GameObject* shop = GameObject::Find("Shop")) return Act(shop, BackAction::Close);
    GameObject* offer = GameObject::Find("InstantHintBonusDialog");
    if (!offer) offer = GameObject::Find("PhotoHintBonusDialog");
    if (offer) return Act(offer, BackAction::Close);
    if (GameObject* box = GameObject::Find("OptionsBox")) return Hide(box);
    if (GameObject::Find("Options") && Press("OptionsPanel/BackButton")) return true;
    if (GameObject* story = GameObject::Find("StoryDialog")) return Hide(story);
    if (CloseCrossPromo()) return true;
    if (GameObject* stand = GameObject::Find("MainStandPanel")) return Hide(stand);
    return false;
}

bool CloseUnderDialogCanvas(GameObject* canvas) {
    if (GameObject* dialog = Child(canvas, "Dialog"); Active(dialog)) return Act(dialog, BackAction::Ok);
    if (GameObject* suggest = Child(canvas, "SuggestDialog"); Active(suggest))
        return Act(suggest, BackAction::Cancel);
    GameObject* offer = Child(canvas, "InstantHintBonusDialog");
    if (!Active(offer)) offer = Child(canvas, "PhotoHintBonusDialog");
    // Over the end screen the offer's "no" also lets the end screen go on.
    if (Active(offer)) return Act(offer, GameObject::Find("EndScreen") ? BackAction::No : BackAction::Close);
    if (GameObject* last = Child(canvas, "LastDialog"); Active(last)) return Act(last, BackAction::Close);
    if (GameObject* shop = Child(canvas, "Shop"); Active(shop)) return Act(shop, BackAction::Close);
    if (GameObject* rate = Child(canvas, "RateDialog"); Active(rate)) return Act(rate, BackAction::Close);
    if (GameObject::Find("MainStandPanel")) {
        Press("MainStandPanel/Panel/CloseButton");
        return true;
    }
    if (GameObject* info = GameObject::Find("InfoPanel")) return Hide(info);
    return false;
}

} // namespace

void HelpFunctions::CloseDialogsIfNeeded() {
    if (IsMenu()) {
        CloseOnMenu();
        return;
    }
    if (GameObject* canvas = GameObject::Find("DialogCanvas"); canvas && CloseUnderDialogCanvas(canvas))
        return;
    CloseCrossPromo();
}

} // namespace game
