#pragma once
// The application's message dialog ("Dialog" under "DialogCanvas", made by
// AppController::DisplayDialog): a title and a text, each a localisation key or plain text,
// and an OK button that closes it. Its watch-video button (shown only for the title named by
// `watchAdFor`, the locked-location notice) lets the player try that location after a
// rewarded video watched to the end.
#include "app/back_button_target.h"
#include "app/message_dialog_panel.h"

#include "engine/core/component.h"
#include "engine/core/ref.h"

#include <string>

namespace engine {
class GameObject;
class Text;
template <class T> class Fields;
} // namespace engine

namespace game {

class MessageDialog : public engine::Behaviour, public MessageDialogPanel, public BackButtonTarget {
public:
    engine::Ref<engine::Text> title;
    engine::Ref<engine::Text> info;
    engine::Ref<engine::GameObject> watchAdButton;
    // The title key whose dialog offers the trial; empty: never.
    std::string watchAdFor;

    static void Describe(engine::Fields<MessageDialog>& f);
    void SetDialog(const std::string& titleKey, const std::string& infoKey) override;
    // The OK button: the dialog goes away.
    void Close();
    // The watch-video button: a rewarded video, then the location the map remembered, on trial.
    void WatchAdButton();
    // The back key is the OK button.
    void OnBackAction(BackAction) override { Close(); }
};

} // namespace game
