#pragma once
// The tools of a development run (--dev): hot reload (DevReloader), the content errors on
// screen (DevErrorPanel) and the overlay of findable objects and tap tolerance (DevOverlay),
// on one object kept across scene loads with a canvas drawn above everything else. A run
// without --dev has none of them.
namespace engine {
class GameObject;
class Host;
} // namespace engine

namespace game {

class DevTools {
public:
    static constexpr const char* objectName = "DevTools";
    // Above every canvas of the game.
    static constexpr int sortingOrder = 32000;

    // Makes the tools' object in the running engine and returns it; the one already made
    // when there is one.
    static engine::GameObject* Install();
    // Has the host install them before its first scene when its run is a development one.
    static void AttachTo(engine::Host& host);
};

} // namespace game
