#pragma once
// The dialogs autoplay answers as a player would: the end dialog of a location is left with
// its Next (or OK, or Continue) button.
namespace engine {
class GameObject;
}

namespace game {

class AutoplayDialogs {
public:
    // Whether a location's end dialog is open now.
    static bool EndDialogOpen();
    // The button a player presses to go on from an open dialog: an active, interactable
    // button named, or labelled, Next, OK or Continue (Next first); null when there is none.
    static engine::GameObject* GoOnButton();
};

} // namespace game
