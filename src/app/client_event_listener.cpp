/*
 * Derives a listener's log name from its runtime type, so a derived class gets its own name
 * without overriding anything.
 */
#include "app/client_event_listener.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>
#include <typeinfo>

namespace game {

std::string IClientEventListener::ListenerName() const {
    const char* raw = typeid(*this).name();
    int status = 0;
    // The demangler allocates its result with malloc, so free must release it.
    std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(raw, nullptr, nullptr, &status),
                                                    std::free);
    return status == 0 && readable ? std::string(readable.get()) : std::string(raw);
}

} // namespace game
