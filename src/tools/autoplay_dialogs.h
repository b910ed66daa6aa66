#pragma once
// The dialogs autoplay answers as a player would: the end dialog of a location is left with
// its Next (or OK, or Continue) button, the first-time hint tour with a tap on its dark
// pieces, and the end screen's help tour with a tap on its panel.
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
    // A dark piece of the hint tour that is up now (a tap on it skips the tour's step once the
    // step may be skipped); null while the tour shows none.
    static engine::GameObject* HintTourPiece();
    // The panel of the end screen's help tour while it is up (it covers the end screen's
    // buttons; a tap anywhere moves it on); null when no tour shows.
    static engine::GameObject* HelpTourPanel();
    // The menu's button that starts the game: an active, interactable button named, or
    // labelled, Play; null when the menu shows none.
    static engine::GameObject* PlayButton();
};

} // namespace game
