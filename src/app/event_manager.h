#pragma once
// The client event bus: listeners per event type, called most recently registered first.
#include "app/client_event_listener.h"
#include "app/global_object.h"

#include <map>
#include <vector>

namespace game {

class EventManager : public GlobalObject<EventManager> {
public:
    // Appends `listener` to the type's list; a second registration of the same listener is
    // refused with a log line.
    void RegisterClientEventListener(ClientEventType type, IClientEventListener* listener);
    // Removes the first entry that is `listener`; nothing when it is not registered.
    void UnRegisterClientEventListener(ClientEventType type, IClientEventListener* listener);
    // Calls the type's listeners from the last registered to the first. A listener may
    // unregister itself (or any other) while it is called.
    void DispatchClientEvent(ClientEventType type, const ClientEventParams& param = {});

    size_t ListenerCount(ClientEventType type) const;

private:
    std::map<ClientEventType, std::vector<IClientEventListener*>> _clientEventListener;
};

} // namespace game
