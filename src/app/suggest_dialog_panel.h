#pragma once
// The suggestion dialog's component (on the play scene's "SuggestDialog"): the scope button
// with no preview hint left, and the time jump without the Skip feature, open it for their
// reason.
#include "app/game_settings.h"

namespace game {

class SuggestDialogPanel {
public:
    virtual ~SuggestDialogPanel() = default;
    virtual void OpenDialog(GameSettings::DialogType type) = 0;
};

} // namespace game
