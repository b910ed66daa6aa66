#pragma once
// Messages only a development build shows: content errors and notices for the people making
// the game. A release build says nothing here.
#include <string_view>

namespace game {

class KivoUtils {
public:
    // An error line on the console when AppController::isDebugBuild() is set; otherwise nothing.
    static void KivoDebugError(std::string_view message);
    // The same as a warning.
    static void KivoDebugWarning(std::string_view message);
};

} // namespace game
