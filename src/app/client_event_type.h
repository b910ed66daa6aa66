#pragma once
// Events of the client event bus (EventManager).
#include <cstdint>
#include <string>

namespace game {

enum class ClientEventType : std::int32_t {
    ReturnGame = 0,
    StartGame = 1,
    HidenStartGameBtn = 2,
    UpdateHint = 3,
    ResetTimer = 4,
    CanClick = 5,
    OpenPrivacyPolicyPanel = 6,
    OpenUserAgreementPanel = 7,
};

// The member's name ("CanClick"); the number for a value outside the list.
std::string ToString(ClientEventType type);

} // namespace game
