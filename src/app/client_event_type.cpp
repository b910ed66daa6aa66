/*
 * Turns an event type into text by listing each enumerator in a switch, so a new enumerator needs
 * a case here to be shown by name.
 */
#include "app/client_event_type.h"

namespace game {

std::string ToString(ClientEventType type) {
    switch (type) {
    case ClientEventType::ReturnGame:
        return "ReturnGame";
    case ClientEventType::StartGame:
        return "StartGame";
    case ClientEventType::HidenStartGameBtn:
        return "HidenStartGameBtn";
    case ClientEventType::UpdateHint:
        return "UpdateHint";
    case ClientEventType::ResetTimer:
        return "ResetTimer";
    case ClientEventType::CanClick:
        return "CanClick";
    case ClientEventType::OpenPrivacyPolicyPanel:
        return "OpenPrivacyPolicyPanel";
    case ClientEventType::OpenUserAgreementPanel:
        return "OpenUserAgreementPanel";
    }
    // Reached when no case matched: a value of 42 cast to the enum gives "42".
    return std::to_string(static_cast<std::int32_t>(type));
}

} // namespace game
