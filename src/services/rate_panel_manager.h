#pragma once
// The rating dialog ("RateDialog", made by AppController::CheckRateDialog after the locations
// the tags name): rate the game in the store, or later. Following the link stops the dialog
// for good ("PlayerRatedGame").
#include "app/back_button_target.h"
#include "app/rate_dialog_panel.h"

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"

#include <string>

namespace engine {
class GameObject;
template <class T> class Fields;
} // namespace engine

namespace game {

class RatePanelManager : public engine::Behaviour, public RateDialogPanel, public BackButtonTarget {
public:
    engine::Ref<engine::GameObject> Panel;
    engine::Ref<engine::GameObject> TextRate;
    engine::Ref<engine::GameObject> ButtonRate;
    engine::Ref<engine::GameObject> ButtonRateLater;
    // This game's page in the store; empty: the rate button only closes the dialog.
    std::string rateUrl;

    static constexpr float closeSeconds = 0.5f;

    static void Describe(engine::Fields<RatePanelManager>& f);
    void OpenRateDialog() override;
    void Rate();
    // "Later".
    void CloseDialog();
    void OnBackAction(BackAction) override { CloseDialog(); }

private:
    void Close();
    engine::Routine HideLater(int closing);
    int closings_ = 0;
};

} // namespace game
