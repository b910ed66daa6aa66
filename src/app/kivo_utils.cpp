/*
 * Forwards a message to the engine console after the build check, so the view is copied into a
 * string only when it will be shown.
 */
#include "app/kivo_utils.h"

#include "app/app_controller.h"

#include "engine/base/console.h"

#include <string>

namespace game {

void KivoUtils::KivoDebugError(std::string_view message) {
    if (!AppController::isDebugBuild()) return;
    engine::Console::Error(std::string(message));
}

void KivoUtils::KivoDebugWarning(std::string_view message) {
    if (!AppController::isDebugBuild()) return;
    engine::Console::Warning(std::string(message));
}

} // namespace game
