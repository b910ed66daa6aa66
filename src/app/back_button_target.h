#pragma once
// What the back button (Escape, the pad's B) asks of a dialog or panel: the action of the
// dialog's own button it stands for. The component of the dialog answers it; a dialog
// without one is hidden instead.
namespace game {

enum class BackAction {
    Ok,     // the message dialog's OK
    Cancel, // the suggestion dialog's cancel
    No,     // a bonus offer's "no" over the end screen
    Close,  // every other dialog's and panel's close
};

class BackButtonTarget {
public:
    virtual ~BackButtonTarget() = default;
    virtual void OnBackAction(BackAction action) = 0;
};

} // namespace game
