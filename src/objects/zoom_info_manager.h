#pragma once
// The one-time zoom notice of a panorama ("ZoomInfoPanel"): the first time it is set up it
// shows how to zoom (the wheel with a mouse, a pinch on a touch screen), then, with the scroll
// page on, how to drag the street, and closes by itself; taps wait while it shows.
// "zoomInfoPanelWasShown" remembers that it was shown: later visits hide it at once. It is set
// up when the panel first shows (the opening script's end sets waitBeforeSetup when there is
// one; a scene without one sets it up at once).
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/graphics/sprite.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
template <class T> class Fields;
} // namespace engine

namespace game {

class ZoomInfoManager : public engine::Behaviour {
public:
    static constexpr const char* shownKey = "zoomInfoPanelWasShown";
    static constexpr const char* scrollTextKey = "This is a 360 panorama, you can scroll it";
    static constexpr const char* closeTrigger = "closeZoomInfoPanel";

    engine::SpriteRef wheelZoom, touchZoom, mouseScroll, touchScroll, controllerZoom, controllerScroll;
    bool waitBeforeSetup = false;
    bool readyToClose = false;
    bool isClosing = false;
    // With the second page, which shows how to drag the street.
    bool showScrollPage = true;
    engine::Ref<engine::Image> zoomImage;
    engine::Ref<engine::Text> zoomText;
    engine::Ref<engine::Image> scrollImage;
    engine::Ref<engine::Button> nextButton;
    engine::Ref<engine::Button> closeButton;

    static void Describe(engine::Fields<ZoomInfoManager>& f);
    void Start() override;
    void Update() override;

    void SetupInfoPanel();
    void NextButton();
    void CloseButton();

private:
    void IgnoreClicking(bool value);
    static bool WithMouse();
    engine::Routine FirstPage();
    engine::Routine CloseCountdown();
    engine::Routine CloseLater();
    bool setUp_ = false;
};

} // namespace game
