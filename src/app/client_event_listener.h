#pragma once
// What listens on the client event bus. Listeners register when they are created and
// unregister when they are destroyed: the bus holds plain pointers.
#include "app/client_event_type.h"

#include <any>
#include <string>
#include <vector>

namespace game {

using ClientEventParams = std::vector<std::any>;

class IClientEventListener {
public:
    virtual ~IClientEventListener() = default;
    virtual void OnClientEventHandler(ClientEventType type, const ClientEventParams& param) = 0;
    // How the listener is named in log lines; its type name unless it says otherwise.
    virtual std::string ListenerName() const;
};

} // namespace game
