#pragma once
// What the find game and the task panel ask of the in-scene controls (hint button, scope and
// item counter): the controls provide it while they live.
#include <string>

namespace game {

class SceneControlsService {
public:
    virtual ~SceneControlsService() = default;
    // Lights or unlights the task-panel words for a preview choice.
    virtual void LightItem(bool on) = 0;
    // The player's preview-hint count.
    virtual int PreviewHintCount() const = 0;
    // Sets the item-count panel's text; false when it has none (or it is hidden).
    virtual bool SetItemCountText(const std::string& text) = 0;
    // A highlighted task-panel word was tapped: a hint on this item (and the preview-hint
    // recharge starts over).
    virtual void RequestHint(const std::string& itemName) = 0;
};

} // namespace game
