// AUDIO SEAM. The music of a scene request (the menu's, a location's, the final script's, and
// keeping a clip that already plays) belongs to AudioManager and its music choice, which the
// audio work brings with its own AppController::ChangeMusicForLevel. Until it lands a request
// changes no music. When it lands, delete this file: MoveToLevel already calls the real one.
#include "app/app_controller.h"

namespace game {

void AppController::ChangeMusicForLevel(int /*levelNum*/) {}

} // namespace game
