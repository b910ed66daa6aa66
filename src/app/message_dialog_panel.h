#pragma once
// The message dialog's component (on the message dialog template) fills in what
// AppController::DisplayDialog hands it.
#include <string>

namespace game {

class MessageDialogPanel {
public:
    virtual ~MessageDialogPanel() = default;
    virtual void SetDialog(const std::string& title, const std::string& info) = 0;
};

} // namespace game
