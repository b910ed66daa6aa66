#pragma once
// The suggestion dialog of a play scene ("SuggestDialog", the in-scene panel's DialogGO): a
// preview hint or a time jump was asked for and is not there. It offers a rewarded video
// (watched to the end: one preview hint, whatever the reason) or "later", which may offer a
// hint bonus once per installation.
#include "app/back_button_target.h"
#include "app/game_settings.h"
#include "app/suggest_dialog_panel.h"

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"

#include <string>

namespace engine {
class GameObject;
template <class T> class Fields;
} // namespace engine

namespace game {

class SuggestDialogManager : public engine::Behaviour, public SuggestDialogPanel, public BackButtonTarget {
public:
    engine::Ref<engine::GameObject> BackgroundImage;
    engine::Ref<engine::GameObject> Panel;
    engine::Ref<engine::GameObject> Text1; // the title
    engine::Ref<engine::GameObject> Text2; // the description
    engine::Ref<engine::GameObject> ButtonOk;
    engine::Ref<engine::GameObject> ButtonCancel;
    engine::Ref<engine::GameObject> ButtonWatchVideo;
    // The bonus dialogs "later" may offer; an empty one is not offered.
    std::string instantHintBonusDialogTemplate;
    std::string photoHintBonusDialogTemplate;
    GameSettings::DialogType currentType = GameSettings::DialogType::PreviewHint;
    // The product the reason stands for; empty for the energy reason.
    std::string IapItemId;

    static constexpr float closeSeconds = 0.8f;

    static void Describe(engine::Fields<SuggestDialogManager>& f);

    void OpenDialog(GameSettings::DialogType type) override;
    // Scene buttons: OpenDialog by the reason's number (0 fast hint, 1 preview, 2 skip, 3 energy).
    void OpenDialogOfType(int type);
    void ButtonOkPressed();
    void ButtonCancelPressed();
    void CloseDialog();
    void OnBackAction(BackAction) override { ButtonCancelPressed(); }

private:
    void SetUp(GameSettings::DialogType type);
    void OfferBonus();
    engine::Routine HideLater(int closing);
    // Counts the closings, so a dialog opened again before its hide stays.
    int closings_ = 0;
};

} // namespace game
