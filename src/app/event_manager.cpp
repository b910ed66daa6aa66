/*
 * Keeps a list of listeners for each event type and calls them on dispatch. Registration refuses
 * duplicates, so removing a single entry is enough to silence a listener for that type. The bus
 * does not own the pointers, so a listener must be unregistered from each of its types before it
 * is destroyed.
 */
#include "app/event_manager.h"

#include "app/debuger.h"

#include <algorithm>

namespace game {

void EventManager::RegisterClientEventListener(ClientEventType type, IClientEventListener* listener) {
    auto& list = _clientEventListener[type];
    if (std::find(list.begin(), list.end(), listener) != list.end()) {
        Debuger::Log(Debuger::Format("The listener({0}) has been registered for Client Event({1}).",
                                     {listener->ListenerName(), ToString(type)}));
        return;
    }
    list.push_back(listener);
}

void EventManager::UnRegisterClientEventListener(ClientEventType type, IClientEventListener* listener) {
    auto found = _clientEventListener.find(type);
    if (found == _clientEventListener.end()) return;
    auto& list = found->second;
    auto it = std::find(list.begin(), list.end(), listener);
    if (it != list.end()) list.erase(it);
}

void EventManager::DispatchClientEvent(ClientEventType type, const ClientEventParams& param) {
    auto found = _clientEventListener.find(type);
    if (found == _clientEventListener.end()) return;
    // Backwards over the listeners of the moment; one that was removed meanwhile (a handler
    // may unregister itself or others) is no longer called.
    const auto snapshot = found->second;
    for (size_t i = snapshot.size(); i-- > 0;) {
        // This is a reference to the current list, so it shows removals made by handlers already
        // called. With A, B and C registered, C runs first; if it removes A, only B follows.
        // Listeners added meanwhile wait for the next dispatch.
        const auto& live = found->second;
        if (std::find(live.begin(), live.end(), snapshot[i]) == live.end()) continue;
        snapshot[i]->OnClientEventHandler(type, param);
    }
}

size_t EventManager::ListenerCount(ClientEventType type) const {
    auto found = _clientEventListener.find(type);
    return found == _clientEventListener.end() ? 0 : found->second.size();
}

} // namespace game
